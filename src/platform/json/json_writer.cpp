#include "platform/json/json_writer.h"

#include <fmt/core.h>

namespace platform::json {
namespace {

constexpr std::string_view kReplacement = "\xef\xbf\xbd";

/// The length of the well-formed UTF-8 sequence at the front of `text`, or 0.
std::size_t SequenceLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead < 0x80                    ? 1
                             : lead >= 0xc2 && lead <= 0xdf ? 2
                             : lead >= 0xe0 && lead <= 0xef ? 3
                             : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                            : 0;
  if (length == 0 || length > text.size()) return 0;
  std::uint32_t code = length == 1 ? lead : lead & (0x7f >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xc0) != 0x80) return 0;
    code = code << 6 | (next & 0x3f);
  }
  constexpr std::uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool valid = code >= kShortest[length] && !(code >= 0xd800 && code <= 0xdfff) && code <= 0x10ffff;
  return valid ? length : 0;
}

void AppendEscaped(std::string_view value, std::string& out) {
  for (std::size_t at = 0; at < value.size();) {
    const char c = value[at];
    const std::size_t length = SequenceLength(value.substr(at));
    if (length == 0) {
      out += kReplacement;
      ++at;
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
          out += value.substr(at, length);
        }
    }
    at += length;
  }
}

}  // namespace

void JsonWriter::Integer(std::int64_t value) { Value(fmt::format("{}", value)); }

void JsonWriter::Unsigned(std::uint64_t value) { Value(fmt::format("{}", value)); }

void JsonWriter::String(std::string_view value) {
  BeforeValue();
  text += '"';
  AppendEscaped(value, text);
  text += '"';
}

void JsonWriter::BeginObject() {
  BeforeValue();
  text += '{';
  filled.push_back(false);
}

void JsonWriter::Key(std::string_view name) {
  if (filled.back()) text += ',';
  filled.back() = true;
  text += '"';
  AppendEscaped(name, text);
  text += "\":";
  afterKey = true;
}

void JsonWriter::EndObject() {
  text += '}';
  filled.pop_back();
}

void JsonWriter::BeginArray() {
  BeforeValue();
  text += '[';
  filled.push_back(false);
}

void JsonWriter::EndArray() {
  text += ']';
  filled.pop_back();
}

void JsonWriter::Value(std::string_view literal) {
  BeforeValue();
  text += literal;
}

void JsonWriter::BeforeValue() {
  // A member's value follows its key; an array's elements are parted by commas.
  if (afterKey) {
    afterKey = false;
    return;
  }
  if (filled.empty()) return;
  if (filled.back()) text += ',';
  filled.back() = true;
}

}  // namespace platform::json
