// Finds the tags of an XML text and where each piece of them stands, so that a source can be checked and rewritten
// in place with its line numbers intact.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace content {

struct XmlAttribute {
  std::string_view name;
  /// As written: entities are not expanded.
  std::string_view value;
  /// Where the value starts in the text.
  std::size_t valueAt = 0;
};

struct XmlTag {
  enum class Kind { Open, Close, Empty };

  Kind kind = Kind::Open;
  std::string_view name;
  std::vector<XmlAttribute> attributes;
  /// From its '<' to just past its '>'.
  std::size_t begin = 0;
  std::size_t end = 0;
  int line = 0;

  const XmlAttribute* Find(std::string_view attribute) const;
};

/// The tags in text order. The first is the root's opening tag and the last its closing one (or the root itself,
/// when empty). Throws a content error, "file:line: reason", for text that is not well-formed XML.
std::vector<XmlTag> ScanXml(std::string_view text, std::string_view file);

/// The line, from 1, of a place in a text.
int LineAt(std::string_view text, std::size_t offset);

}  // namespace content
