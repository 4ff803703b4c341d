// A parsed JSON text, read through light views of its values. Integers keep all 64 bits: they are never read
// through a double. The text is bounded in size and nesting before it is parsed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform::json {

/// A text that is no JSON, or that does not fit the record it is mapped onto.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct JsonLimits {
  std::size_t maxBytes = 4 << 20;
  /// Objects and arrays inside one another.
  int maxDepth = 64;
};

/// One value of a document; valid while the document lives.
class JsonValue {
 public:
  enum class Kind { Null, Boolean, Integer, Unsigned, Real, String, Array, Object };

  Kind GetKind() const;
  /// The readers expect the matching kind.
  bool Boolean() const;
  std::int64_t Integer() const;
  std::uint64_t Unsigned() const;
  const std::string& String() const;
  /// The elements of an array.
  std::size_t Size() const;
  JsonValue Element(std::size_t index) const;
  /// The member of an object with exactly that name; when a key is given twice, the later value.
  std::optional<JsonValue> Member(std::string_view name) const;

 private:
  friend class JsonDocument;
  explicit JsonValue(const void* node) : node(node) {}

  const void* node;
};

class JsonDocument {
 public:
  /// Throws a `JsonError` for a text that is too long, too deep or no JSON.
  explicit JsonDocument(std::string_view text, const JsonLimits& limits = {});
  ~JsonDocument();
  JsonDocument(JsonDocument&&) noexcept;

  JsonValue Root() const;

 private:
  struct Tree;
  std::unique_ptr<Tree> tree;
};

/// A kind as a reader would name it: "a string", "an array".
std::string_view KindName(JsonValue::Kind kind);

}  // namespace platform::json
