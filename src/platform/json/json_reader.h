// Maps a JSON text onto a FIELDS record by member name, exactly and case-sensitively. Keys without a member are
// skipped, whatever they hold; members without a key keep their value. Kinds are strict: a string where a number
// belongs, a fraction or an out-of-range number for an integer, or null for a number or flag fails the whole
// text, and a failed text changes nothing. `std::optional` members tell an absent text, list or record (missing or
// null) from an empty one.
#pragma once

#include <fmt/core.h>

#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/fields.h"
#include "platform/json/json_document.h"

namespace platform::json {
namespace detail {

[[noreturn]] void FailKind(const std::string& path, std::string_view wanted, const JsonValue& value);
[[noreturn]] void FailRange(const std::string& path, std::string_view number);
std::string MemberPath(const std::string& path, std::string_view name);
std::string ElementPath(const std::string& path, std::size_t index);

template <class T>
void Map(const JsonValue& value, T& target, const std::string& path);

template <std::integral T>
T MapInteger(const JsonValue& value, const std::string& path) {
  if (value.GetKind() == JsonValue::Kind::Integer) {
    const std::int64_t number = value.Integer();
    if (std::in_range<T>(number)) return static_cast<T>(number);
    FailRange(path, fmt::format("{}", number));
  }
  if (value.GetKind() == JsonValue::Kind::Unsigned) {
    const std::uint64_t number = value.Unsigned();
    if (std::in_range<T>(number)) return static_cast<T>(number);
    FailRange(path, fmt::format("{}", number));
  }
  FailKind(path, "a whole number", value);
}

template <engine::HasFields Record>
void MapRecord(const JsonValue& value, Record& record, const std::string& path) {
  if (value.GetKind() != JsonValue::Kind::Object) FailKind(path, "an object", value);
  engine::ForEachField(record, [&](std::string_view name, auto& member) {
    if (const std::optional<JsonValue> field = value.Member(name)) Map(*field, member, MemberPath(path, name));
  });
}

template <class T>
void Map(const JsonValue& value, T& target, const std::string& path) {
  const bool null = value.GetKind() == JsonValue::Kind::Null;
  if constexpr (engine::kIsOptional<T>) {
    if (null) {
      target.reset();
      return;
    }
    typename T::value_type present{};
    Map(value, present, path);
    target = std::move(present);
  } else if constexpr (std::same_as<T, bool>) {
    if (value.GetKind() != JsonValue::Kind::Boolean) FailKind(path, "true or false", value);
    target = value.Boolean();
  } else if constexpr (std::integral<T>) {
    target = MapInteger<T>(value, path);
  } else if constexpr (std::same_as<T, std::string>) {
    // A member that cannot be absent reads null as empty.
    if (null) return void(target = {});
    if (value.GetKind() != JsonValue::Kind::String) FailKind(path, "a string", value);
    target = value.String();
  } else if constexpr (engine::kIsVector<T>) {
    if (null) return void(target = {});
    if (value.GetKind() != JsonValue::Kind::Array) FailKind(path, "an array", value);
    T elements(value.Size());
    for (std::size_t i = 0; i < elements.size(); ++i) Map(value.Element(i), elements[i], ElementPath(path, i));
    target = std::move(elements);
  } else if constexpr (engine::HasFields<T>) {
    T record{};
    if (!null) MapRecord(value, record, path);
    target = std::move(record);
  } else {
    static_assert(sizeof(T) == 0, "a record member must be a whole number, a flag, a text, a list or a record");
  }
}

}  // namespace detail

/// The record that the text maps onto, or nothing, with the reason in `fault`. The text is one JSON object.
template <engine::HasFields Record>
std::optional<Record> ReadJson(std::string_view text, std::string* fault = nullptr, const JsonLimits& limits = {}) {
  try {
    const JsonDocument document(text, limits);
    Record record{};
    detail::MapRecord(document.Root(), record, "");
    return record;
  } catch (const JsonError& error) {
    if (fault) *fault = error.what();
    return std::nullopt;
  }
}

/// All or nothing: `target` is replaced only when the whole text maps.
template <engine::HasFields Record>
bool ReadJsonInto(std::string_view text, Record& target, std::string* fault = nullptr, const JsonLimits& limits = {}) {
  std::optional<Record> record = ReadJson<Record>(text, fault, limits);
  if (!record) return false;
  target = std::move(*record);
  return true;
}

}  // namespace platform::json
