// What the interface draws: a graphic fills its rectangle and can be touched; an image does so with a sprite.
#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/tween/fadable.h"

namespace engine::render {
struct Sprite;
bool ReadEnum(std::string_view name, Material& material);
}  // namespace engine::render

namespace engine::ui {

class Graphic : public render::Drawable, public Fadable {
 public:
  Color color{};
  /// Touches stop here, even where it is transparent.
  bool raycastTarget = true;
  render::Material material = render::Material::Normal;
  FIELDS(color, raycastTarget, material)
  /// Set by a button on its own graphic while it cannot be pressed: the graphic is then drawn grey over whatever
  /// material the game gave it, which comes back unchanged when the button can be pressed again.
  bool disabledLook = false;

  /// The material it is drawn with.
  render::Material ShownMaterial() const { return disabledLook ? render::Material::Grey : material; }

  /// The rectangle in its own space.
  Rect Area() const;
  /// Whether a point of the canvas falls on it, and so whether a touch there stops here. A graphic with a hole
  /// lets the touches inside the hole through.
  virtual bool Contains(Vec2 canvasPoint) const;
  float Alpha() const override { return color.a; }
  void SetAlpha(float alpha) override { color.a = alpha; }
};

enum class ImageType { Simple, Sliced, Filled };

bool ReadEnum(std::string_view name, ImageType& type);

class Image : public Graphic {
 public:
  std::string sprite;
  ImageType type = ImageType::Simple;
  /// For a filled image: how much shows, from the left.
  float fillAmount = 1.f;
  /// Keeps the sprite's shape inside the rectangle.
  bool preserveAspect = false;
  /// Canvas units a pixel of the sprite's nine-slice border takes.
  float borderScale = 1.f;
  FIELDS_FROM(Graphic, sprite, type, fillAmount, preserveAspect, borderScale)

  void Draw(render::DrawList& list) override;
  /// Clamped to 0..1.
  void SetFill(float amount);
  float Fill() const { return fillAmount; }
  void SetSprite(std::string name) { sprite = std::move(name); }
  /// The rectangle takes the sprite's own size.
  void SetNativeSize();
  void CheckContent(const Node& fields) const;

 private:
  const render::Sprite* Picture() const;
};

}  // namespace engine::ui
