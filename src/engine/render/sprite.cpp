#include "engine/render/sprite.h"

#include <map>
#include <memory>

#include "engine/core/node.h"
#include "engine/core/resources.h"

namespace engine::render {
namespace {

Sprite ReadSprite(const Node& entry) {
  Sprite sprite;
  sprite.name = entry.key;
  sprite.texture = GetAtlas(entry["atlas"].AsText());
  // The rectangle counts in atlas pixels from the top edge; uv counts up from the lower edge.
  const Vec4 rect = entry["rect"].AsVec4();
  const Vec2 atlasSize(sprite.texture->Size());
  sprite.size = {rect.z, rect.w};
  sprite.uv = {Vec2{rect.x, atlasSize.y - rect.y - rect.w} / atlasSize,
               Vec2{rect.x + rect.z, atlasSize.y - rect.y} / atlasSize};
  if (const Node* pivot = entry.Find("pivot")) sprite.pivot = pivot->AsVec2();
  if (const Node* border = entry.Find("border")) sprite.border = border->AsVec4();
  if (const Node* cells = entry.Find("cells")) {
    sprite.cells = glm::ivec2(cells->AsVec2());
    if (sprite.cells.x < 1 || sprite.cells.y < 1) cells->Refuse("a sheet needs at least one column and one row");
  }
  return sprite;
}

/// Every sprite ever read. None is freed, since rigs and effects hold theirs from load on: content mounted anew
/// rewrites those it lists in place, and hides the others until a mount lists them again.
struct SpriteIndex {
  struct Entry {
    std::unique_ptr<Sprite> sprite;
    /// The mount that last listed it.
    int mount = -1;
  };
  std::map<std::string, Entry, std::less<>> entries;
  int mount = -1;
};

// Read once a mount, on first use; content mounted later than a first look-up is still found.
const SpriteIndex& MountedSprites() {
  static SpriteIndex index;
  const int mount = resources::MountCount();
  if (index.mount == mount) return index;
  if (resources::Has("sprites", "index")) {
    for (const Node& entry : LoadDocument("sprites", "index").AsMap()) {
      SpriteIndex::Entry& known = index.entries[entry.key];
      if (!known.sprite) known.sprite = std::make_unique<Sprite>();
      *known.sprite = ReadSprite(entry);
      known.mount = mount;
    }
  }
  // Only once the whole index is read, so that a faulty one is refused again at every look-up.
  index.mount = mount;
  return index;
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
  const SpriteIndex& index = MountedSprites();
  const auto found = index.entries.find(name);
  return found != index.entries.end() && found->second.mount == index.mount ? found->second.sprite.get() : nullptr;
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
