// A layout that is made again only when its text, style or box changes: what a widget keeps between frames.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/field_io.h"
#include "engine/ui/text/text_layout.h"

namespace engine::ui {

class CachedLayout {
 public:
  const TextLayout& For(std::string_view text, const TextStyle& style, Vec2 box) {
    if (!laid || text != laidText || box != laidBox || !SameFields(style, laidStyle)) {
      layout = TextLayout(text, style, box);
      laidText = text;
      laidStyle = style;
      laidBox = box;
      laid = true;
    }
    return layout;
  }

 private:
  TextLayout layout;
  std::string laidText;
  TextStyle laidStyle;
  Vec2 laidBox{};
  bool laid = false;
};

}  // namespace engine::ui
