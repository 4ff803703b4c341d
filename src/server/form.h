// The fields of one request, read strictly: whatever is missing, malformed or out of range refuses the request
// before it changes anything.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

class Form {
 public:
  /// A field named twice is refused: which of the two was meant is anyone's guess.
  explicit Form(std::vector<std::pair<std::string, std::string>> fields);

  bool Has(std::string_view name) const;
  /// Decimal digits with an optional leading "-", within `min` and `max`.
  std::int64_t Int64(std::string_view name, std::int64_t min, std::int64_t max) const;
  int Int(std::string_view name, int min, int max) const;
  /// Valid UTF-8 of 1 to `maxBytes` bytes, no control characters.
  const std::string& Text(std::string_view name, std::size_t maxBytes) const;

 private:
  const std::string& Value(std::string_view name) const;

  std::vector<std::pair<std::string, std::string>> fields;
};

}  // namespace server
