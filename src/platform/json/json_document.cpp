#include "platform/json/json_document.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

namespace platform::json {
namespace {

using Json = nlohmann::json;

const Json& NodeOf(const void* node) { return *static_cast<const Json*>(node); }

/// How deep objects and arrays nest, counted without parsing, so that a hostile text is refused before it
/// costs anything.
int NestingOf(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (inString) {
      if (c == '\\') {
        ++at;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > limit) return depth;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return 0;
}

}  // namespace

struct JsonDocument::Tree {
  Json root;
};

JsonDocument::JsonDocument(std::string_view text, const JsonLimits& limits) : tree(std::make_unique<Tree>()) {
  if (text.size() > limits.maxBytes) {
    throw JsonError(fmt::format("a text of {} bytes is longer than {}", text.size(), limits.maxBytes));
  }
  if (NestingOf(text, limits.maxDepth) > limits.maxDepth) {
    throw JsonError(fmt::format("the text nests deeper than {}", limits.maxDepth));
  }
  try {
    tree->root = Json::parse(text);
  } catch (const Json::exception& error) {
    throw JsonError(fmt::format("the text is no JSON: {}", error.what()));
  }
}

JsonDocument::~JsonDocument() = default;
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;

JsonValue JsonDocument::Root() const { return JsonValue(&tree->root); }

JsonValue::Kind JsonValue::GetKind() const {
  switch (NodeOf(node).type()) {
    case Json::value_t::boolean: return Kind::Boolean;
    case Json::value_t::number_integer: return Kind::Integer;
    case Json::value_t::number_unsigned: return Kind::Unsigned;
    case Json::value_t::number_float: return Kind::Real;
    case Json::value_t::string: return Kind::String;
    case Json::value_t::array: return Kind::Array;
    case Json::value_t::object: return Kind::Object;
    default: return Kind::Null;
  }
}

bool JsonValue::Boolean() const { return NodeOf(node).get<bool>(); }

std::int64_t JsonValue::Integer() const { return NodeOf(node).get<std::int64_t>(); }

std::uint64_t JsonValue::Unsigned() const { return NodeOf(node).get<std::uint64_t>(); }

const std::string& JsonValue::String() const { return NodeOf(node).get_ref<const std::string&>(); }

std::size_t JsonValue::Size() const { return NodeOf(node).size(); }

JsonValue JsonValue::Element(std::size_t index) const { return JsonValue(&NodeOf(node).at(index)); }

std::optional<JsonValue> JsonValue::Member(std::string_view name) const {
  const Json& object = NodeOf(node);
  const auto member = object.find(std::string(name));
  if (member == object.end()) return std::nullopt;
  return JsonValue(&*member);
}

std::string_view KindName(JsonValue::Kind kind) {
  switch (kind) {
    case JsonValue::Kind::Null: return "null";
    case JsonValue::Kind::Boolean: return "true or false";
    case JsonValue::Kind::Integer:
    case JsonValue::Kind::Unsigned: return "a whole number";
    case JsonValue::Kind::Real: return "a number with a fraction or an exponent";
    case JsonValue::Kind::String: return "a string";
    case JsonValue::Kind::Array: return "an array";
    case JsonValue::Kind::Object: return "an object";
  }
  return "a value";
}

}  // namespace platform::json
