#include "platform/json/json_reader.h"

namespace platform::json::detail {

void FailKind(const std::string& path, std::string_view wanted, const JsonValue& value) {
  throw JsonError(
      fmt::format("{}: {} where {} belongs", path.empty() ? "the text" : path, KindName(value.GetKind()), wanted));
}

void FailRange(const std::string& path, std::string_view number) {
  throw JsonError(fmt::format("{}: {} is out of range", path, number));
}

std::string MemberPath(const std::string& path, std::string_view name) {
  return path.empty() ? std::string(name) : fmt::format("{}.{}", path, name);
}

std::string ElementPath(const std::string& path, std::size_t index) { return fmt::format("{}[{}]", path, index); }

}  // namespace platform::json::detail
