#include "engine/render/sprite.h"

#include <map>
#include <memory>
#include <optional>

#include "engine/core/node.h"
#include "engine/core/resources.h"

namespace engine::render {
namespace {

using Sprites = std::map<std::string, std::unique_ptr<Sprite>, std::less<>>;

std::unique_ptr<Sprite> ReadSprite(const Node& entry) {
  auto sprite = std::make_unique<Sprite>();
  sprite->name = entry.key;
  sprite->texture = GetAtlas(entry["atlas"].AsText());
  // The rectangle counts in atlas pixels from the top edge; uv counts up from the lower edge.
  const Vec4 rect = entry["rect"].AsVec4();
  const Vec2 atlasSize(sprite->texture->Size());
  sprite->size = {rect.z, rect.w};
  sprite->uv = {Vec2{rect.x, atlasSize.y - rect.y - rect.w} / atlasSize,
                Vec2{rect.x + rect.z, atlasSize.y - rect.y} / atlasSize};
  if (const Node* pivot = entry.Find("pivot")) sprite->pivot = pivot->AsVec2();
  if (const Node* border = entry.Find("border")) sprite->border = border->AsVec4();
  if (const Node* cells = entry.Find("cells")) {
    sprite->cells = glm::ivec2(cells->AsVec2());
    if (sprite->cells.x < 1 || sprite->cells.y < 1) cells->Refuse("a sheet needs at least one column and one row");
  }
  return sprite;
}

// Read once a mount, on first use; content mounted later than a first look-up is still found.
const Sprites& LoadedSprites() {
  static const Sprites kNone;
  static std::optional<Sprites> sprites;
  static int mounted = 0;
  if (sprites && mounted == resources::MountCount()) return *sprites;
  sprites.reset();
  mounted = resources::MountCount();
  if (!resources::Has("sprites", "index")) return kNone;
  Sprites read;
  for (const Node& entry : LoadDocument("sprites", "index").AsMap()) read.emplace(entry.key, ReadSprite(entry));
  return sprites.emplace(std::move(read));
}

}  // namespace

Rect Sprite::PixelRect() const {
  const Vec2 cell = CellSize();
  const Vec2 min = -pivot * cell;
  return {min, min + cell};
}

Rect Sprite::CellUv(int index) const {
  if (index < 0 || index >= CellCount()) Fail("sprite \"{}\" has no cell {} of {}", name, index, CellCount());
  const Vec2 cell = uv.Size() / Vec2(cells);
  const Vec2 min{uv.min.x + cell.x * static_cast<float>(index % cells.x),
                 uv.max.y - cell.y * static_cast<float>(index / cells.x + 1)};
  return {min, min + cell};
}

const Sprite* FindSprite(std::string_view name) {
  const Sprites& sprites = LoadedSprites();
  const auto found = sprites.find(name);
  return found == sprites.end() ? nullptr : found->second.get();
}

const Sprite& GetSprite(std::string_view name) {
  if (const Sprite* sprite = FindSprite(name)) return *sprite;
  Fail("there is no sprite \"{}\"", name);
}

void CheckSpriteName(const Node& name) {
  if (name.AsText().empty() || !resources::Has("sprites", "index") || FindSprite(name.text)) return;
  name.Refuse(fmt::format("there is no sprite \"{}\"", name.text));
}

}  // namespace engine::render
