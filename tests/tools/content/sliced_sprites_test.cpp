// The game's own art, as the build compiled it: every nine-sliced sprite must be flat where it stretches. Between
// the left and right borders each row keeps one colour, and between the bottom and top borders each column does,
// or a corner, a shine or a tooltip's tail that strays past a border smears once a widget grows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/core/files.h"
#include "engine/core/node.h"
#include "engine/core/resources.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"

namespace {

using engine::Node;
using engine::render::Image;
using engine::render::Rgba;

/// Antialiasing may differ this much between pixels that look alike.
constexpr int kTolerance = 2;

int Difference(Rgba a, Rgba b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

struct Sliced {
  std::string name;
  const Image* atlas = nullptr;
  int x = 0, y = 0, width = 0, height = 0;
  int left = 0, bottom = 0, right = 0, top = 0;

  /// A pixel of the sprite, counted from its top left as the atlas stores it.
  Rgba At(int column, int row) const { return atlas->At(x + column, y + row); }
};

class SlicedSprites : public testing::Test {
 protected:
  void SetUp() override {
    const std::string folder = engine::resources::DefaultFolder();
    const std::optional<std::string> manifest = engine::TryReadFile(folder + "/art.manifest");
    ASSERT_TRUE(manifest) << "no compiled art in " << folder << ": build the content first";
    std::map<std::string, std::string> files;
    for (const std::string& line : engine::Split(*manifest, '\n')) {
      const std::vector<std::string> fields = engine::Split(line, '\t');
      if (fields.size() == 3) files[fields[0] + "/" + fields[1]] = folder + "/" + fields[2];
    }
    for (const auto& [key, file] : files) {
      if (key.starts_with("atlas/")) atlases[key.substr(6)] = engine::render::DecodePng(engine::ReadFile(file));
    }
    index = Node::Unpack(engine::ReadFile(files.at("sprites/index")));
  }

  std::vector<Sliced> SlicedOnes() const {
    std::vector<Sliced> found;
    for (const Node& entry : index.AsMap()) {
      if (!entry.Find("border")) continue;
      const std::vector<Node>& rect = entry["rect"].AsList();
      const std::vector<Node>& border = entry["border"].AsList();
      found.push_back({.name = entry.key,
                       .atlas = &atlases.at(entry["atlas"].AsText()),
                       .x = rect[0].AsInt(),
                       .y = rect[1].AsInt(),
                       .width = rect[2].AsInt(),
                       .height = rect[3].AsInt(),
                       .left = border[0].AsInt(),
                       .bottom = border[1].AsInt(),
                       .right = border[2].AsInt(),
                       .top = border[3].AsInt()});
    }
    return found;
  }

  std::map<std::string, Image> atlases;
  Node index;
};

TEST_F(SlicedSprites, StretchOnlyWhereTheyAreFlat) {
  const std::vector<Sliced> sprites = SlicedOnes();
  ASSERT_FALSE(sprites.empty());
  for (const Sliced& sprite : sprites) {
    int across = 0, down = 0;
    for (int row = 0; row < sprite.height; ++row) {
      for (int column = sprite.left; column < sprite.width - sprite.right; ++column) {
        across = std::max(across, Difference(sprite.At(column, row), sprite.At(sprite.left, row)));
      }
    }
    // Rows count from the top in the atlas, and the top border comes first.
    for (int column = 0; column < sprite.width; ++column) {
      for (int row = sprite.top; row < sprite.height - sprite.bottom; ++row) {
        down = std::max(down, Difference(sprite.At(column, row), sprite.At(column, sprite.top)));
      }
    }
    EXPECT_LE(across, kTolerance) << sprite.name << " changes along the columns it stretches sideways";
    EXPECT_LE(down, kTolerance) << sprite.name << " changes along the rows it stretches upwards";
  }
}

}  // namespace
