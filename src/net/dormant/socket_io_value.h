// One value of a socket.io message: JSON's kinds plus binary data, which travels as a separate attachment.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace net::dormant {

struct SocketIOValue {
  enum class Kind : std::uint8_t { Null, Bool, Integer, Real, Text, Binary, Array, Object };

  SocketIOValue() = default;
  SocketIOValue(bool value) : kind(Kind::Bool), boolean(value) {}
  SocketIOValue(int value) : kind(Kind::Integer), integer(value) {}
  SocketIOValue(std::int64_t value) : kind(Kind::Integer), integer(value) {}
  SocketIOValue(double value) : kind(Kind::Real), real(value) {}
  SocketIOValue(std::string value) : kind(Kind::Text), text(std::move(value)) {}
  SocketIOValue(const char* value) : kind(Kind::Text), text(value) {}

  static SocketIOValue Binary(std::string bytes) {
    SocketIOValue value(std::move(bytes));
    value.kind = Kind::Binary;
    return value;
  }
  static SocketIOValue Array(std::vector<SocketIOValue> items) {
    SocketIOValue value;
    value.kind = Kind::Array;
    value.items = std::move(items);
    return value;
  }
  static SocketIOValue Object(std::initializer_list<std::pair<std::string, SocketIOValue>> members) {
    SocketIOValue value;
    value.kind = Kind::Object;
    for (const auto& [key, member] : members) {
      value.keys.push_back(key);
      value.items.push_back(member);
    }
    return value;
  }

  /// An object's member, or null.
  const SocketIOValue* Find(std::string_view key) const {
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (keys[i] == key) return &items[i];
    }
    return nullptr;
  }

  /// JSON text; binary data shows as its length, so that no payload reaches a log line whole.
  std::string Dump() const;

  bool operator==(const SocketIOValue&) const = default;

  Kind kind = Kind::Null;
  bool boolean = false;
  std::int64_t integer = 0;
  double real = 0;
  /// A text, or binary bytes.
  std::string text;
  /// An array's items, or an object's values (with `keys` beside them, in order).
  std::vector<SocketIOValue> items;
  std::vector<std::string> keys;
};

}  // namespace net::dormant
