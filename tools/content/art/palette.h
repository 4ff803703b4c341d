// The named colours of content/art/Palettes/*.yaml. An SVG writes one as a token, "$Base.outline", where it would
// write the colour itself; the compiler puts the colour in its place.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "content/stage.h"

namespace content {

class Palette {
 public:
  /// Reads every palette file. Each fault goes to the stage; the colours of a faulty file stay unknown.
  void Load(Stage& stage);

  /// The text with every token replaced. Throws a content error with the line of an unknown colour.
  std::string Fill(std::string_view text, std::string_view file) const;

 private:
  /// "Base.outline" gives "#2b2340".
  std::map<std::string, std::string, std::less<>> colours;
};

}  // namespace content
