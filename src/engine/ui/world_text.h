// A text in the battle's world, such as a name over a boss or a number that floats up: set like an interface text,
// drawn among the world's sprites at `pixelsPerUnit` canvas units a world unit.
#pragma once

#include <string>

#include "engine/render/drawable.h"
#include "engine/tween/fadable.h"
#include "engine/ui/text/cached_layout.h"

namespace engine::ui {

class WorldText : public render::Drawable, public Fadable {
 public:
  std::string text;
  TextStyle style;
  /// The box the text is set in, in canvas units, centred on the object.
  Vec2 box{400.f, 100.f};
  float pixelsPerUnit = 100.f;
  /// Higher layers cover lower ones, as for sprites.
  int layer = 0;

  template <class Visitor>
  void VisitFields(Visitor&& visitor) {
    visitor(std::string_view("text"), text);
    visitor(std::string_view("box"), box);
    visitor(std::string_view("pixelsPerUnit"), pixelsPerUnit);
    visitor(std::string_view("layer"), layer);
    style.VisitFields(visitor);
  }

  void SetText(std::string value) { text = std::move(value); }
  /// The world camera's zoom, which the frame sets, so that world text is rasterised as sharp as it shows.
  static void SetCanvasUnitsPerWorldUnit(float units);
  float Alpha() const override { return alpha; }
  void SetAlpha(float value) override { alpha = value; }
  void Draw(render::DrawList& list) override;

 private:
  CachedLayout layout;
  float alpha = 1.f;
};

}  // namespace engine::ui
