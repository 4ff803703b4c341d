// Makes a sprite's SVG self-contained: palette colours filled in and the parts that it uses from other files
// inlined, since the rasteriser reads no file but the text it is given. A part is any element with an id in another
// SVG of content/art, used as "../Parts/eyes.svg#eye" wherever an SVG takes a reference (href, url(...)).
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/art/palette.h"
#include "content/art/xml_scan.h"
#include "content/stage.h"

namespace content {

class SvgComposer {
 public:
  SvgComposer(const Stage& stage, const Palette& palette) : stage(stage), palette(palette) {}

  /// A source such as "art/Monsters/Slime.svg" as one SVG text, whose lines up to its root's closing tag are those
  /// of the source. Throws a content error, "file:line: reason".
  std::string Compose(const std::string& source);

 private:
  /// A source with its colours filled in, and its tags.
  struct Scanned {
    std::string text;
    std::vector<XmlTag> tags;
    std::set<std::string, std::less<>> ids;
  };
  /// A part file's content as it goes into a sprite: its ids and references renamed apart from the sprite's own.
  struct Part {
    std::string body;
    /// The part files that this one uses in turn.
    std::vector<std::string> uses;
  };
  struct Edit {
    std::size_t at;
    std::size_t size;
    std::string text;
  };

  static std::string Apply(std::string_view text, std::size_t begin, std::size_t end, const std::vector<Edit>& edits);

  const Scanned& Scan(const std::string& source);
  const Part& LoadPart(const std::string& source);
  /// The edits that rename references to parts and, with a prefix, this file's own ids and references.
  std::vector<Edit> Rename(const std::string& source, const Scanned& scanned, std::string_view prefix,
                           std::vector<std::string>& uses);
  void RenameReference(const std::string& source, const Scanned& scanned, std::size_t at, std::string_view target,
                       std::string_view prefix, std::vector<std::string>& uses, std::vector<Edit>& edits);

  const Stage& stage;
  const Palette& palette;
  std::map<std::string, Scanned, std::less<>> scanned;
  std::map<std::string, Part, std::less<>> parts;
};

}  // namespace content
