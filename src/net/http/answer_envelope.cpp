/*
 * Decides whether an answer is a success before its content is used. CheckEnvelope bounds the
 * nesting with NestingDepth, parses the text, then looks for an integer code in the header and
 * compares it with the success code. The first check that fails determines the failure returned.
 */
#include "net/http/answer_envelope.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace net::http {

// Counts without checking that brackets match, which is left to the parser. {"a":[1]} gives 2, and
// a text without brackets gives 0.
int NestingDepth(std::string_view json) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : json) {
    if (inString) {
      // The flag covers exactly one character, so an escaped quote does not end the string, while
      // a quote after an escaped backslash does.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"': inString = true; break;
      case '[':
      case '{': deepest = std::max(deepest, ++depth); break;
      case ']':
      case '}': --depth; break;
      default: break;
    }
  }
  return deepest;
}

std::optional<RequestFailure> CheckEnvelope(std::string_view answer, int successCode, int maxNesting) {
  // The depth is measured first: the parser would otherwise build whatever depth the server sends.
  if (NestingDepth(answer) > maxNesting) {
    return RequestFailure{.kind = FailureKind::TooLarge, .detail = "the answer nests too deeply"};
  }
  // The last argument turns exceptions off: bad JSON comes back as a discarded value.
  const nlohmann::json document = nlohmann::json::parse(answer, nullptr, false);
  const auto notEnvelope = [](std::string detail) {
    return RequestFailure{.kind = FailureKind::NotAnEnvelope, .detail = std::move(detail)};
  };
  if (document.is_discarded()) return notEnvelope("the answer is no JSON");
  if (!document.is_object()) return notEnvelope("the answer is no JSON object");
  const auto header = document.find("header");
  if (header == document.end() || !header->is_object()) return notEnvelope("the answer has no header");
  const auto code = header->find("code");
  if (code == header->end() || !code->is_number_integer()) return notEnvelope("the answer's header has no code");
  const auto value = code->get<std::int64_t>();
  // Compared at 64 bits, before the clamp below, so an oversized code is not narrowed into the
  // success code.
  if (value == successCode) return std::nullopt;
  const auto message = header->find("msg");
  return RequestFailure{
      .kind = FailureKind::Refused,
      .code = static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX)),
      .detail = message != header->end() && message->is_string() ? message->get<std::string>() : "",
  };
}

}  // namespace net::http
