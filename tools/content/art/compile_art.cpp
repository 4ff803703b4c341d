// The art stage: each SVG of content/art becomes a sprite, packed into atlases ("atlas/0", "atlas/1"...) by where it is
// drawn (`GroupOf`), and one index ("sprites/index") tells where each sprite lies. content/art/README.md describes the
// sources.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <tuple>

#include "content/art/atlas_group.h"
#include "content/art/atlas_packer.h"
#include "content/art/palette.h"
#include "content/art/sprite_settings.h"
#include "content/art/svg_composer.h"
#include "content/art/svg_raster.h"
#include "content/stage.h"
#include "engine/core/node.h"
#include "engine/core/strings.h"

namespace content {
namespace {

using engine::Node;

// With the padding on both sides, the largest sprite is 2044 pixels wide or high.
constexpr int kAtlasSize = 2048;
/// Each sprite's edge pixels are repeated this far out, so that filtering never reaches a neighbour.
constexpr int kPadding = 2;
// SVGs in here are only drawn as parts of others, so CompileArt makes no sprites of them.
constexpr std::string_view kPartsFolder = "art/Parts/";

// LoadSprite fills everything but `place`, which Pack sets once all sprites are known. From then
// on `place` is the corner of the picture itself, inside its padding, and its page counts through
// all groups.
struct Sprite {
  std::string name;
  // A view, also copied into the index, so the name it points at must outlive both.
  std::string_view file;
  int line = 0;
  SpriteSettings settings;
  Image image;
  PackedPlace place;
};

Sprite LoadSprite(SvgComposer& composer, const std::string& source) {
  Sprite sprite{.name = ResourceName(source), .file = engine::InternFileName(fmt::format("content/{}", source))};
  const std::string svg = composer.Compose(source);
  // The tag is copied because the list it comes from is gone after this statement.
  const XmlTag root = ScanXml(svg, sprite.file).front();
  sprite.line = root.line;
  sprite.settings = ReadSpriteSettings(root, svg, sprite.file);
  const int largest = kAtlasSize - 2 * kPadding;
  // Checked before the picture is drawn. Pack relies on it too, as it takes a place from the
  // packer without asking whether there is one.
  if (sprite.settings.width > largest || sprite.settings.height > largest) {
    throw engine::ContentError(fmt::format("{}:{}: {}x{} pixels do not fit an atlas, which holds {}x{}", sprite.file,
                                           sprite.line, sprite.settings.width, sprite.settings.height, largest,
                                           largest));
  }
  sprite.image = RasteriseSvg(svg, sprite.settings.width, sprite.settings.height, sprite.file);
  return sprite;
}

/// Each group on pages of its own, in the group's order; within a group tall sprites first, as a skyline packs them
/// best, except for the map tiles (`AtlasGroup`). Names settle ties, so that the packing never changes by itself.
int Pack(std::vector<Sprite>& sprites) {
  // Pointers are sorted and not the sprites, so the index keeps the order of the sources.
  std::vector<Sprite*> order;
  for (Sprite& sprite : sprites) order.push_back(&sprite);
  const auto key = [](const Sprite* sprite) {
    const AtlasGroup group = GroupOf(sprite->name);
    const bool tallFirst = group != AtlasGroup::MapTiles;
    // Negated sizes put the largest first: 64 pixels high sorts as -64, before -32. Map tiles all
    // get 0 for both, which leaves the name to decide.
    return std::tuple(group, tallFirst ? -sprite->image.height : 0, tallFirst ? -sprite->image.width : 0,
                      std::string_view(sprite->name));
  };
  std::ranges::sort(order, [&](const Sprite* a, const Sprite* b) { return key(a) < key(b); });
  int pageCount = 0;
  for (auto first = order.begin(); first != order.end();) {
    const AtlasGroup group = GroupOf((*first)->name);
    // A new packer for each group keeps groups off each other's pages. It counts its pages from 0,
    // so the pages of earlier groups are added below: after a group of two pages, page 0 of the
    // next becomes page 2.
    AtlasPacker packer(kAtlasSize);
    for (; first != order.end() && GroupOf((*first)->name) == group; ++first) {
      Sprite& sprite = **first;
      sprite.place = *packer.Place(sprite.image.width + 2 * kPadding, sprite.image.height + 2 * kPadding);
      sprite.place.page += pageCount;
      // The packer placed the padded rectangle; this steps in to the picture.
      sprite.place.x += kPadding;
      sprite.place.y += kPadding;
    }
    pageCount += packer.PageCount();
  }
  return pageCount;
}

void Blit(const Sprite& sprite, Image& atlas) {
  const Image& image = sprite.image;
  for (int y = -kPadding; y < image.height + kPadding; ++y) {
    for (int x = -kPadding; x < image.width + kPadding; ++x) {
      // Clamping repeats the edge: for a picture 10 wide, x = -2 and -1 read column 0, and x = 10
      // and 11 read column 9. The padding in `place` keeps the negative offsets on the page.
      atlas.At(sprite.place.x + x, sprite.place.y + y) =
          image.At(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
    }
  }
}

std::vector<Image> DrawAtlases(const std::vector<Sprite>& sprites, int pageCount) {
  std::vector<Image> atlases;
  for (int page = 0; page < pageCount; ++page) {
    // A page is only as large as its sprites reach: a lone sprite of 100x50 lies at 2, 2 and gives
    // a page of 104x54.
    int width = 0, height = 0;
    for (const Sprite& sprite : sprites) {
      if (sprite.place.page != page) continue;
      width = std::max(width, sprite.place.x + sprite.image.width + kPadding);
      height = std::max(height, sprite.place.y + sprite.image.height + kPadding);
    }
    atlases.emplace_back(width, height);
  }
  for (const Sprite& sprite : sprites) Blit(sprite, atlases[sprite.place.page]);
  return atlases;
}

Node Value(std::string key, std::string text) {
  return Node{.kind = Node::Kind::Scalar, .key = std::move(key), .text = std::move(text)};
}

template <class Number, std::size_t N>
Node Numbers(std::string key, const std::array<Number, N>& numbers) {
  Node list{.kind = Node::Kind::List, .key = std::move(key)};
  for (Number number : numbers) {
    // Both branches are compiled for either type of number, as this is no `if constexpr`. List
    // items have no key.
    list.items.push_back(Value("", std::is_integral_v<Number> ? std::to_string(number) : engine::FloatText(number)));
  }
  return list;
}

/// Sprite names give the entries; each is {atlas, rect: [x, y, w, h], pivot: [x, y], border?, cells?}.
Node Index(const std::vector<Sprite>& sprites) {
  Node index{.kind = Node::Kind::Map};
  for (const Sprite& sprite : sprites) {
    const SpriteSettings& settings = sprite.settings;
    Node& entry = index.items.emplace_back(
        Node{.kind = Node::Kind::Map, .key = sprite.name, .file = sprite.file, .line = sprite.line});
    entry.items.push_back(Value("atlas", std::to_string(sprite.place.page)));
    entry.items.push_back(
        Numbers("rect", std::array{sprite.place.x, sprite.place.y, sprite.image.width, sprite.image.height}));
    entry.items.push_back(Numbers("pivot", settings.pivot));
    if (settings.border) entry.items.push_back(Numbers("border", *settings.border));
    if (settings.cells) entry.items.push_back(Numbers("cells", *settings.cells));
  }
  return index;
}

}  // namespace

void CompileArt(Stage& stage) {
  Palette palette;
  palette.Load(stage);
  SvgComposer composer(stage, palette);
  std::vector<Sprite> sprites;
  for (const std::string& source : stage.Sources("art", ".svg")) {
    // Each sprite is tried on its own, so one faulty source does not hide the faults of the next.
    if (!source.starts_with(kPartsFolder)) stage.Try([&] { sprites.push_back(LoadSprite(composer, source)); });
  }
  // Faults of the palettes count here as well. Stopping before the packing means that no atlas or
  // index is emitted from an incomplete set of sprites.
  if (!stage.Faults().empty()) return;

  // Pack runs before DrawAtlases begins, and both work on the same vector, so the places are set
  // by the time the pages are measured.
  const std::vector<Image> atlases = DrawAtlases(sprites, Pack(sprites));
  for (std::size_t page = 0; page < atlases.size(); ++page) {
    stage.Emit("atlas", std::to_string(page), EncodePng(atlases[page]));
  }
  stage.Emit("sprites", "index", Index(sprites).Pack());
}

}  // namespace content
