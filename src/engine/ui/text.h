// A text on an interface rectangle: laid out the moment it is set, so its line count and preferred size can be read
// at once; drawn outlined in the game's type.
#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text/cached_layout.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/text_style.h"

namespace engine::ui {

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  /// The fill colour is the graphic's `color`; the style's own is not used.
  TextStyle style;

  // The style's settings are the text's own in content: `text: {text: Start, size: 64, weight: black}`.
  template <class Visitor>
  void VisitFields(Visitor&& visitor) {
    Graphic::VisitFields(visitor);
    visitor(std::string_view("text"), text);
    style.VisitFields(visitor);
  }

  void SetText(std::string value);
  const std::string& GetText() const { return text; }
  /// Laid out for the rectangle as it is now.
  const TextLayout& Layout();
  int LineCount() { return Layout().LineCount(); }
  Vec2 PreferredSize() { return Layout().PreferredSize(); }

  void Draw(render::DrawList& list) override;

 private:
  CachedLayout layout;
};

}  // namespace engine::ui
