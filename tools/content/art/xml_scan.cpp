/*
 * Walks the text once from front to back and collects its tags as views into that text, which must
 * therefore outlive them. ScanAll picks a reader by what stands at the current offset, and the
 * reader moves the offset past what it read. ScanTag hands a finished tag to Place, which checks
 * nesting against the stack of open elements. Faults go through Refuse, which throws, so the
 * readers return no failure codes.
 */
#include "content/art/xml_scan.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "engine/core/node.h"

namespace content {
namespace {

// Bytes from 0x80 up belong to multi-byte UTF-8 characters and are accepted without being decoded.
bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
         c == '.' || c == ':' || static_cast<unsigned char>(c) >= 0x80;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

class XmlScanner {
 public:
  XmlScanner(std::string_view text, std::string_view file) : text(text), file(file) {}

  std::vector<XmlTag> ScanAll() {
    // The special forms are tested before ScanTag, which would refuse their '!' or '?' as a
    // missing tag name.
    while (at < text.size()) {
      if (text[at] != '<') {
        ScanText();
      } else if (Ahead("<!--")) {
        SkipPast("-->", "a comment is not closed");
      } else if (Ahead("<![CDATA[")) {
        SkipPast("]]>", "a CDATA section is not closed");
      } else if (Ahead("<?")) {
        SkipPast("?>", "a processing instruction is not closed");
      } else if (Ahead("<!DOCTYPE")) {
        SkipDoctype();
      } else {
        ScanTag();
      }
    }
    if (tags.empty()) Refuse(at, "there is no root element");
    // The innermost open element is the one reported: "<a><b>" gives "<b> is not closed".
    if (!open.empty()) Refuse(tags[open.back()].begin, fmt::format("<{}> is not closed", tags[open.back()].name));
    // A member is not moved implicitly on return, so without the move the whole list would be
    // copied. It leaves the scanner empty, which is fine for one that scans once.
    return std::move(tags);
  }

 private:
  void ScanText() {
    const std::size_t begin = at;
    at = std::min(text.find('<', at), text.size());
    const bool blank = std::ranges::all_of(text.substr(begin, at - begin), IsSpace);
    // Whitespace may stand before and after the root; other text needs an open element around it.
    if (!blank && open.empty()) Refuse(begin, "text outside the root element");
  }

  void ScanTag() {
    XmlTag tag{.begin = at, .line = LineOf(at)};
    ++at;
    if (Skip('/')) tag.kind = XmlTag::Kind::Close;
    tag.name = ReadName("a tag name");
    while (true) {
      // Remembers whether whitespace came before the next piece, since attributes must be set
      // apart: <a b="1"c="2"> is refused at the c, while '>' and "/>" need no space before them.
      const bool spaced = SkipSpace();
      if (at >= text.size()) Refuse(tag.begin, fmt::format("<{}> is not closed with '>'", tag.name));
      if (Skip('>')) break;
      // Only an opening tag can turn into an empty one; "</a/>" falls through to the refusal
      // below.
      if (tag.kind == XmlTag::Kind::Open && Ahead("/>")) {
        at += 2;
        tag.kind = XmlTag::Kind::Empty;
        break;
      }
      if (tag.kind == XmlTag::Kind::Close || !spaced) {
        Refuse(at, fmt::format("unexpected '{}' in <{}>", text[at], tag.name));
      }
      ReadAttribute(tag);
    }
    tag.end = at;
    Place(std::move(tag));
  }

  void ReadAttribute(XmlTag& tag) {
    const std::size_t begin = at;
    XmlAttribute attribute{.name = ReadName("an attribute name")};
    SkipSpace();
    if (!Skip('=')) Refuse(at, fmt::format("the attribute {} has no value", attribute.name));
    SkipSpace();
    // At the end of the text the '\0' stands in for a character, so the quote test fails without
    // reading out of bounds.
    const char quote = at < text.size() ? text[at] : '\0';
    if (quote != '"' && quote != '\'') Refuse(at, fmt::format("the value of {} is not quoted", attribute.name));
    // With id="eye" starting at offset 10, valueAt becomes 14 and the closing quote is found at
    // 17, so the value is 3 characters long and scanning goes on at 18.
    attribute.valueAt = ++at;
    at = text.find(quote, at);
    // The offset is npos by now, so the fault is placed at the attribute's start.
    if (at == text.npos) Refuse(begin, fmt::format("the value of {} is not closed", attribute.name));
    attribute.value = text.substr(attribute.valueAt, at - attribute.valueAt);
    if (attribute.value.find('<') != attribute.value.npos) Refuse(begin, "'<' inside an attribute value");
    ++at;
    // Must come before push_back, or the attribute would find itself.
    if (tag.Find(attribute.name)) Refuse(begin, fmt::format("the attribute {} is given twice", attribute.name));
    tag.attributes.push_back(attribute);
  }

  void Place(XmlTag tag) {
    // Tags without an open element mean that the root is complete. A stray closing tag after the
    // root is refused here too, so "closes nothing" below is left for a text that begins with a
    // closing tag.
    const bool rootDone = !tags.empty() && open.empty();
    if (rootDone) Refuse(tag.begin, "a second root element");
    if (tag.kind == XmlTag::Kind::Close) {
      if (open.empty() || tags[open.back()].name != tag.name) {
        Refuse(tag.begin, open.empty() ? fmt::format("</{}> closes nothing", tag.name)
                                       : fmt::format("</{}> where </{}> belongs", tag.name, tags[open.back()].name));
      }
      open.pop_back();
    } else if (tag.kind == XmlTag::Kind::Open) {
      // This is the index that the tag gets from the push_back below. Indices stay valid when the
      // vector grows, which pointers would not.
      open.push_back(tags.size());
    }
    tags.push_back(std::move(tag));
  }

  void SkipDoctype() {
    // An internal subset could declare entities, which the sources have no use for.
    const std::size_t begin = at;
    const std::size_t close = text.find('>', at);
    if (close == text.npos) Refuse(begin, "a DOCTYPE is not closed");
    if (text.substr(at, close - at).find('[') != text.npos) Refuse(begin, "a DOCTYPE with declarations");
    at = close + 1;
  }

  std::string_view ReadName(std::string_view what) {
    const std::size_t begin = at;
    while (at < text.size() && IsNameChar(text[at])) ++at;
    if (at == begin) Refuse(at, fmt::format("expected {}", what));
    return text.substr(begin, at - begin);
  }

  void SkipPast(std::string_view end, std::string_view fault) {
    const std::size_t found = text.find(end, at);
    if (found == text.npos) Refuse(at, fault);
    at = found + end.size();
  }

  bool SkipSpace() {
    const std::size_t begin = at;
    while (at < text.size() && IsSpace(text[at])) ++at;
    return at > begin;
  }

  bool Skip(char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
  }

  /// Tags come in text order, so the lines are counted on from the last tag.
  int LineOf(std::size_t where) {
    // Counts only the newlines since the last call, which keeps a whole scan linear. The offset
    // must never go backwards, or the unsigned subtraction would wrap.
    line += static_cast<int>(std::ranges::count(text.substr(counted, where - counted), '\n'));
    counted = where;
    return line;
  }

  bool Ahead(std::string_view prefix) const { return text.substr(at).starts_with(prefix); }

  // Counts lines afresh through LineAt, because a fault may lie before the last counted tag. The
  // full count runs once at most, since this throws.
  [[noreturn]] void Refuse(std::size_t where, std::string_view reason) const {
    throw engine::ContentError(fmt::format("{}:{}: {}", file, LineAt(text, where), reason));
  }

  std::string_view text;
  std::string_view file;
  std::size_t at = 0;
  std::size_t counted = 0;
  int line = 1;
  std::vector<XmlTag> tags;
  /// Indices of the tags still open, innermost last.
  std::vector<std::size_t> open;
};

}  // namespace

const XmlAttribute* XmlTag::Find(std::string_view attribute) const {
  // Names are compared whole, prefix included, so "href" does not find "xlink:href". The pointer
  // leads into attributes and lasts until that vector changes.
  const auto found = std::ranges::find(attributes, attribute, &XmlAttribute::name);
  return found == attributes.end() ? nullptr : &*found;
}

std::vector<XmlTag> ScanXml(std::string_view text, std::string_view file) { return XmlScanner(text, file).ScanAll(); }

int LineAt(std::string_view text, std::size_t offset) {
  // A newline counts towards the line that it ends, so an offset standing on one still gives that
  // line. An offset past the end counts the whole text.
  return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

}  // namespace content
