/*
 * Draws an image into the list and decides whether a point hits a graphic. Draw starts from the
 * sprite's quad, or a default one without a sprite, then fits or cuts it by image type before
 * adding it plain or as nine slices. Group fading and mask clipping are put on afterwards by the
 * canvas walk.
 */
#include "engine/ui/graphic.h"

#include "engine/core/node.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/field_io.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace engine::render {

bool ReadEnum(std::string_view name, Material& material) {
  const std::optional<Material> found = FindMaterial(name);
  if (found) material = *found;
  return found.has_value();
}

}  // namespace engine::render

namespace engine::ui {

REGISTER_BEHAVIOUR(Image);

bool ReadEnum(std::string_view name, ImageType& type) {
  static constexpr std::pair<std::string_view, ImageType> kTypes[] = {
      {"simple", ImageType::Simple}, {"sliced", ImageType::Sliced}, {"filled", ImageType::Filled}};
  return ReadNamed(name, type, kTypes);
}

Rect Graphic::Area() const { return transform().LocalRect(); }

bool Graphic::Contains(Vec2 canvasPoint) const {
  const Affine toWorld = transform().LocalToWorld();
  // An object scaled to nothing has no inverse transform, so it cannot be hit.
  if (toWorld.Determinant() == 0.f) return false;
  // The shape is tested in the object's own space, which follows its rotation, and the clip in
  // canvas space.
  return Area().Contains(toWorld.Inverse().Point(canvasPoint)) && ClipOf(object()).Contains(canvasPoint);
}

const render::Sprite* Image::Picture() const { return sprite.empty() ? nullptr : render::FindSprite(sprite); }

void Image::CheckContent(const Node& fields) const {
  if (const Node* name = fields.Find("sprite")) render::CheckSpriteName(*name);
}

void Image::SetFill(float amount) { fillAmount = Clamp01(amount); }

void Image::SetNativeSize() {
  if (const render::Sprite* picture = Picture()) transform().SetSize(picture->CellSize());
}

void Image::Draw(render::DrawList& list) {
  const render::Sprite* picture = Picture();
  render::Quad quad = picture ? render::Quad::Of(*picture) : render::Quad{};
  quad.placement = transform().LocalToWorld();
  quad.local = Area();
  quad.color = color;
  quad.material = ShownMaterial();
  if (picture && preserveAspect && type == ImageType::Simple) {
    const Vec2 size = quad.local.Size();
    // The smaller ratio keeps the whole picture inside: 200 by 100 in an area of 300 by 300 gives
    // 1.5, so 300 by 150 in the middle.
    const float scale = std::min(Fraction(size.x, picture->size.x), Fraction(size.y, picture->size.y));
    const Vec2 shown = picture->size * scale;
    const Vec2 middle = quad.local.Center();
    quad.local = {middle - shown * 0.5f, middle + shown * 0.5f};
  }
  const bool sliced = picture && picture->IsSliced() && type != ImageType::Simple;
  if (type == ImageType::Filled) {
    // A sliced bar keeps its rounded ends and shortens; a plain one is cut.
    const float fill = Clamp01(fillAmount);
    if (fill <= 0.f) return;
    quad.local.max.x = Lerp(quad.local.min.x, quad.local.max.x, fill);
    // At a fill of 0.25 the quad and its part of the picture both end at a quarter, so nothing is
    // squeezed. Nine slices keep the full range for their borders.
    if (!sliced) quad.uv.max.x = Lerp(quad.uv.min.x, quad.uv.max.x, fill);
  }
  if (sliced) {
    list.AddNineSlice(quad, *picture, borderScale);
  } else {
    list.Add(quad);
  }
}

}  // namespace engine::ui
