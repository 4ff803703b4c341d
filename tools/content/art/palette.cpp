/*
 * Loads the named colours from the palette files and puts them into SVG text. Load keys each
 * colour by "file.entry"; Fill looks for '$' tokens and swaps each for the text of its colour.
 * Load has to come first, as Fill refuses a token whose colour it does not know.
 */
#include "content/art/palette.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "content/art/xml_scan.h"
#include "content/yaml.h"

namespace content {
namespace {

bool IsWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsWord(std::string_view text) { return !text.empty() && std::ranges::all_of(text, IsWordChar); }

std::size_t WordEnd(std::string_view text, std::size_t at) {
  while (at < text.size() && IsWordChar(text[at])) ++at;
  return at;
}

}  // namespace

void Palette::Load(Stage& stage) {
  for (const std::string& source : stage.Sources("art/Palettes", ".yaml")) {
    stage.Try([&] {
      const engine::Node document = ReadYaml(stage, source);
      const std::string name = std::filesystem::path(source).stem();
      // Fill ends a name at the first character that is not a word character, so a name with a '-'
      // could never be found.
      if (!IsWord(name)) document.Refuse("a palette's file name is a word of letters, digits and '_'");
      std::map<std::string, std::string, std::less<>> found;
      for (const engine::Node& entry : document.AsMap()) {
        if (!IsWord(entry.key)) entry.Refuse("a colour's name is a word of letters, digits and '_'");
        if (!entry.IsScalar()) entry.Refuse("expected a colour such as \"#ffb627\"");
        // Only checks the colour; the text is kept as written, since that is what goes into the
        // SVG.
        entry.AsColor();
        found.emplace(fmt::format("{}.{}", name, entry.key), entry.text);
      }
      // Reached only when every entry of the file passed, so a faulty file adds none of its
      // colours.
      colours.merge(found);
    });
  }
}

std::string Palette::Fill(std::string_view text, std::string_view file) const {
  std::string filled;
  std::size_t copied = 0;
  for (std::size_t at = text.find('$'); at != text.npos; at = text.find('$', at + 1)) {
    const std::size_t nameEnd = WordEnd(text, at + 1);
    // A '$' with no word after it is ordinary text and stays.
    if (nameEnd == at + 1) continue;
    // In "$Base.outline" nameEnd is at the dot and `end` after "outline". "$Base" and "$Base." end
    // at or just past nameEnd, which is how the fault below tells a malformed token from an
    // unknown colour.
    const std::size_t end = nameEnd < text.size() && text[nameEnd] == '.' ? WordEnd(text, nameEnd + 1) : nameEnd;
    const std::string_view token = text.substr(at + 1, end - at - 1);
    const auto colour = colours.find(token);
    if (colour == colours.end()) {
      const bool wellFormed = end > nameEnd + 1;
      throw engine::ContentError(fmt::format("{}:{}: {}", file, LineAt(text, at),
                                             wellFormed ? fmt::format("there is no palette colour ${}", token)
                                                        : fmt::format("a palette colour is written $Palette.name, "
                                                                      "not ${}",
                                                                      token)));
    }
    filled.append(text.substr(copied, at - copied)).append(colour->second);
    copied = end;
  }
  return filled.append(text.substr(copied));
}

}  // namespace content
