// Writes FIELDS records as JSON objects, members in their listed order. An absent optional member is left out,
// which reads back as absent; integers keep all 64 bits, and a text that is not UTF-8 has its bad bytes replaced.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace platform::json {

/// Builds a JSON text value by value; commas go in by themselves.
class JsonWriter {
 public:
  void Null() { Value("null"); }
  void Boolean(bool value) { Value(value ? "true" : "false"); }
  void Integer(std::int64_t value);
  void Unsigned(std::uint64_t value);
  void String(std::string_view value);
  void BeginObject();
  void Key(std::string_view name);
  void EndObject();
  void BeginArray();
  void EndArray();

  const std::string& Text() const { return text; }

 private:
  void Value(std::string_view literal);
  void BeforeValue();

  std::string text;
  // For each open object or array, whether it holds an element yet.
  std::vector<bool> filled;
  bool afterKey = false;
};

template <class T>
void WriteValue(JsonWriter& out, const T& value) {
  if constexpr (engine::kIsOptional<T>) {
    value ? WriteValue(out, *value) : out.Null();
  } else if constexpr (std::same_as<T, bool>) {
    out.Boolean(value);
  } else if constexpr (std::signed_integral<T>) {
    out.Integer(value);
  } else if constexpr (std::unsigned_integral<T>) {
    out.Unsigned(value);
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    out.String(value);
  } else if constexpr (engine::kIsVector<T>) {
    out.BeginArray();
    for (const auto& element : value) WriteValue(out, element);
    out.EndArray();
  } else if constexpr (engine::HasFields<T>) {
    out.BeginObject();
    engine::ForEachField(value, [&out](std::string_view name, const auto& member) {
      if constexpr (engine::kIsOptional<std::remove_cvref_t<decltype(member)>>) {
        if (!member) return;
      }
      out.Key(name);
      WriteValue(out, member);
    });
    out.EndObject();
  } else {
    static_assert(sizeof(T) == 0, "a record member must be a whole number, a flag, a text, a list or a record");
  }
}

template <engine::HasFields Record>
std::string WriteJson(const Record& record) {
  JsonWriter out;
  WriteValue(out, record);
  return out.Text();
}

}  // namespace platform::json
