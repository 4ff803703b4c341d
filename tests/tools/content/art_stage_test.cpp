/*
 * Writes small SVG trees, runs the art stage over them through CompileArt and checks what comes
 * out: the sprite index, the pixels of the decoded atlases, or the faults reported. A test writes
 * its sources under `art` first, then runs the stage, then unpacks the index, whose entries name
 * each sprite's atlas and its rectangle there, and looks up pixels by them. Several tests share
 * one set of sprites in which each sprite exercises a different setting. The output is read only
 * after a run that reported no fault.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/node.h"
#include "tools/content/stage_fixture.h"

namespace content {
namespace {

using engine::Node;

// The channels are ints, not bytes, so that a failed comparison prints them as numbers rather than
// characters.
struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

// GoogleTest finds this by the argument's type and uses it to print both colours when an assertion
// fails.
std::ostream& operator<<(std::ostream& out, const Rgba& c) {
  return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// Pixels lie row by row from the top: at a width of 30, At(2, 1) is pixels[32]. At checks no
// bounds, so callers keep to rectangles inside the picture.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;

  Rgba At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Data that SDL cannot decode gives a 0x0 picture without pixels. Everything else is converted to
// RGBA32, whose bytes stand in the order r, g, b, a on any machine, so the loop needs no case for
// the PNG's own format.
Picture DecodePng(const std::string& png) {
  SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
  if (!loaded) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  Picture picture{.width = rgba->w, .height = rgba->h};
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are stepped by the pitch, since a surface may pad its rows beyond 4 bytes a pixel.
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x)
      picture.pixels.push_back({row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]});
  }
  SDL_FreeSurface(rgba);
  return picture;
}

std::string Svg(std::string_view size, std::string_view body, std::string_view settings = "") {
  return fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" {}{}>\n{}\n</svg>\n", size, settings, body);
}

// Keeps the list's order; a `rect` comes out as x, y, width, height.
std::vector<int> Ints(const Node& list) {
  std::vector<int> numbers;
  for (const Node& item : list.AsList()) numbers.push_back(item.AsInt());
  return numbers;
}

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};

class ArtStage : public StageFixture {
 protected:
  /// A palette, and a part that uses elements of its own under ids that a sprite also has.
  void WriteShared() const {
    // The file's name is the palette's: `red` in Test.yaml is written `$Test.red` in a drawing.
    Write("art/Palettes/Test.yaml", "red: \"#ff0000\"\ngreen: \"#00ff00\"\n");
    // Drawing `dot` takes a chain of references: the group uses `core`, `core` is filled by
    // `flat`, and `flat` takes its colour from the palette. A gradient with a single stop paints
    // that one colour, so the part is plain green.
    Write("art/Parts/dot.svg", Svg("width=\"8\" height=\"8\"",
                                   "<linearGradient id=\"flat\"><stop stop-color=\"$Test.green\"/></linearGradient>\n"
                                   "<g id=\"dot\"><use href=\"#core\"/></g>\n"
                                   "<rect id=\"core\" width=\"8\" height=\"8\" fill=\"url(#flat)\"/>"));
  }

  // One sprite for each thing the stage must handle. The sizes here are repeated in the packing
  // test's table and must change together with it.
  void WriteSprites() const {
    WriteShared();
    Write("art/Solid.svg", Svg("width=\"10\" height=\"6\"", "<rect width=\"10\" height=\"6\" fill=\"$Test.red\"/>"));
    // The `px` suffix must be accepted, and the half opacity gives a translucent pixel to test the
    // alpha with.
    Write("art/Half.svg",
          Svg("width=\"4px\" height=\"4px\"", "<rect width=\"4\" height=\"4\" fill=\"red\" opacity=\".5\"/>"));
    Write("art/Sheet.svg", Svg("width=\"16\" height=\"4\"", "", " data-cells=\"4, 1\""));
    Write("art/Ui/Panel.svg", Svg("width=\"20\" height=\"20\"", "", " data-border=\"6 4 6 8\" data-pivot=\"0.25 1\""));
    // Drawn at 10x5 and scaled by 3, so it takes 30x15 pixels in the atlas.
    Write("art/Big.svg", Svg("width=\"10\" height=\"5\" viewBox=\"0 0 10 5\"", "", " data-scale=\"3\""));
    // The sprite's own `core` and `flat` are blue and bear the ids the part uses, so any mix-up of
    // the two shows as a colour.
    Write("art/Dotted.svg", Svg("width=\"8\" height=\"8\"",
                                "<defs><rect id=\"core\" width=\"8\" height=\"8\" fill=\"blue\"/>\n"
                                "<linearGradient id=\"flat\"><stop stop-color=\"blue\"/></linearGradient></defs>\n"
                                "<use href=\"Parts/dot.svg#dot\"/>"));
    // Reaches straight for the part's gradient, through a quoted url() instead of a `use`.
    Write("art/Filled.svg",
          Svg("width=\"8\" height=\"8\"", "<rect width=\"8\" height=\"8\" fill=\"url('Parts/dot.svg#flat')\"/>"));
  }

  // Decodes each atlas once, however many sprites lie on it, keyed by the name the index gives it.
  std::map<std::string, Picture> Atlases(const Node& index) const {
    std::map<std::string, Picture> atlases;
    for (const Node& sprite : index.AsMap()) {
      const std::string& atlas = sprite["atlas"].AsText();
      if (!atlases.contains(atlas)) atlases[atlas] = DecodePng(Output("atlas", atlas));
    }
    return atlases;
  }
};

TEST_F(ArtStage, PacksSpritesWithoutOverlapAndIndexesThem) {
  WriteSprites();
  ASSERT_EQ(Run("art", CompileArt), std::vector<std::string>{});
  const Node index = Node::Unpack(Output("sprites", "index"));

  std::vector<std::string> names;
  for (const Node& sprite : index.AsMap()) names.push_back(sprite.key);
  // The index is in name order, and the files under Parts and Palettes do not become sprites.
  EXPECT_EQ(names, (std::vector<std::string>{"Big", "Dotted", "Filled", "Half", "Sheet", "Solid", "Ui/Panel"}));
  const std::map<std::string, std::vector<int>> sizes{{"Big", {30, 15}},     {"Dotted", {8, 8}}, {"Filled", {8, 8}},
                                                      {"Half", {4, 4}},      {"Sheet", {16, 4}}, {"Solid", {10, 6}},
                                                      {"Ui/Panel", {20, 20}}};
  const std::map<std::string, Picture> atlases = Atlases(index);
  for (const Node& sprite : index.AsMap()) {
    const std::vector<int> rect = Ints(sprite["rect"]);
    ASSERT_EQ(rect.size(), 4u);
    EXPECT_EQ((std::vector{rect[2], rect[3]}), sizes.at(sprite.key)) << sprite.key;
    const Picture& atlas = atlases.at(sprite["atlas"].AsText());
    // The padding ring must lie inside the atlas and clear of every other sprite's.
    EXPECT_GE(rect[0], 2);
    EXPECT_GE(rect[1], 2);
    EXPECT_LE(rect[0] + rect[2] + 2, atlas.width);
    EXPECT_LE(rect[1] + rect[3] + 2, atlas.height);
    for (const Node& other : index.AsMap()) {
      // Sprites on different atlases may share coordinates, so only neighbours on the same one are
      // compared.
      if (&other == &sprite || other["atlas"].AsText() != sprite["atlas"].AsText()) continue;
      const std::vector<int> o = Ints(other["rect"]);
      // Both rectangles are grown by their ring of 2 pixels; the rings may touch but not overlap.
      // A sprite at x 2 and 10 wide has its ring end at 14, so a neighbour to its right starts at
      // 16 or later.
      const bool apart = rect[0] + rect[2] + 2 <= o[0] - 2 || o[0] + o[2] + 2 <= rect[0] - 2 ||
                         rect[1] + rect[3] + 2 <= o[1] - 2 || o[1] + o[3] + 2 <= rect[1] - 2;
      EXPECT_TRUE(apart) << sprite.key << " and " << other.key;
    }
  }

  // Solid sets no pivot and gets the centre.
  EXPECT_EQ(index["Solid"]["pivot"].AsVec2(), engine::Vec2(0.5f, 0.5f));
  EXPECT_EQ(index["Ui/Panel"]["pivot"].AsVec2(), engine::Vec2(0.25f, 1.f));
  EXPECT_EQ(Ints(index["Ui/Panel"]["border"]), (std::vector{6, 4, 6, 8}));
  EXPECT_EQ(Ints(index["Sheet"]["cells"]), (std::vector{4, 1}));
  // Settings that a drawing does not give are left out of the index, not written as zeros.
  for (const char* plain : {"Big", "Dotted", "Half", "Solid"}) {
    EXPECT_FALSE(index[plain].Find("border") || index[plain].Find("cells")) << plain;
  }
}

TEST_F(ArtStage, ExtrudesEdgesAndWritesStraightAlpha) {
  WriteSprites();
  ASSERT_EQ(Run("art", CompileArt), std::vector<std::string>{});
  const Node index = Node::Unpack(Output("sprites", "index"));
  const std::map<std::string, Picture> atlases = Atlases(index);

  const std::vector<int> solid = Ints(index["Solid"]["rect"]);
  const Picture& atlas = atlases.at(index["Solid"]["atlas"].AsText());
  // Covers the 10x6 sprite and its ring, 14x10 pixels with the corners. The ring repeats the edge
  // colour, so that filtering at the sprite's border does not blend in transparent pixels.
  for (int y = solid[1] - 2; y < solid[1] + solid[3] + 2; ++y) {
    for (int x = solid[0] - 2; x < solid[0] + solid[2] + 2; ++x) ASSERT_EQ(atlas.At(x, y), kRed) << x << ", " << y;
  }
  const std::vector<int> half = Ints(index["Half"]["rect"]);
  const Rgba translucent = atlases.at(index["Half"]["atlas"].AsText()).At(half[0] + 1, half[1] + 1);
  // With premultiplied alpha, red would have come down to about 128 as well. Half of 255 is 127.5,
  // hence the tolerance of 1 on the alpha.
  EXPECT_EQ(translucent.r, 255);
  EXPECT_NEAR(translucent.a, 128, 1);
}

TEST_F(ArtStage, FillsPaletteColoursAndInlinesPartsUnderIdsOfTheirOwn) {
  WriteSprites();
  ASSERT_EQ(Run("art", CompileArt), std::vector<std::string>{});
  const Node index = Node::Unpack(Output("sprites", "index"));
  const std::map<std::string, Picture> atlases = Atlases(index);
  // Blue would mean that a part's "core" or "flat" had taken the sprite's.
  for (const char* name : {"Dotted", "Filled"}) {
    const std::vector<int> rect = Ints(index[name]["rect"]);
    const Picture& atlas = atlases.at(index[name]["atlas"].AsText());
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) ASSERT_EQ(atlas.At(rect[0] + x, rect[1] + y), kGreen) << name << x << ", " << y;
    }
  }
}

// With its ring each sprite takes 1104 pixels a side. Two side by side would need 2208, more than
// the 2048 an atlas measures (2044 plus the ring), so each gets an atlas to itself.
TEST_F(ArtStage, OpensMoreAtlasesWhenOneIsFull) {
  for (const char* name : {"A", "B", "C"}) {
    Write(fmt::format("art/{}.svg", name), Svg("width=\"1100\" height=\"1100\"", ""));
  }
  ASSERT_EQ(Run("art", CompileArt), std::vector<std::string>{});
  const Node index = Node::Unpack(Output("sprites", "index"));
  EXPECT_EQ(index["A"]["atlas"].AsText(), "0");
  EXPECT_EQ(index["B"]["atlas"].AsText(), "1");
  EXPECT_EQ(index["C"]["atlas"].AsText(), "2");
  // An atlas is cut down to what is used: 1100 + 4, not the full 2048.
  EXPECT_EQ(DecodePng(Output("atlas", "2")).width, 1104);
}

TEST_F(ArtStage, PacksTheLobbysTheBattlesAndWhatBothDrawOnPagesOfTheirOwn) {
  // Pages come shared first, then the lobby's, then the battle's and its map tiles'; a folder no rule
  // names is drawn by both.
  const std::map<std::string, std::string> pageOf{
      {"Kit/Button", "0"},        {"Heroes/Hero1/Head", "0"}, {"Loose", "0"},
      {"Lobbyish/Thing", "0"},    {"Lobby/Chest", "1"},       {"MapIcon/3", "1"},
      {"Start/Sky", "1"},         {"Battle/Gem", "2"},        {"Maps/GrassA", "3"},
      {"Bosses/Boss1/Body", "2"}, {"Weapons/Hero1/Axe", "2"},
  };
  // At 8x8 all of these would fit on a single page, so only the grouping can part them. `Lobbyish`
  // checks that a rule matches the whole folder name and not just its beginning.
  for (const auto& entry : pageOf) Write(fmt::format("art/{}.svg", entry.first), Svg("width=\"8\" height=\"8\"", ""));
  ASSERT_EQ(Run("art", CompileArt), std::vector<std::string>{});
  const Node index = Node::Unpack(Output("sprites", "index"));
  for (const auto& [name, page] : pageOf) EXPECT_EQ(index[name]["atlas"].AsText(), page) << name;
}

TEST_F(ArtStage, RefusesEachFaultWithItsFileAndLine) {
  // Several faults depend on this size: two borders of 6 make 12, more than either side, and 10
  // does not divide into 3 equal cells.
  const std::string_view sized = "width=\"10\" height=\"4\"";
  const struct {
    std::string_view file;
    std::string text;
    std::string fault;
  } cases[] = {
      {"Broken.svg", Svg(sized, "<g>\n<rect/>"), "Broken.svg:4: </svg> where </g> belongs"},
      {"Broken.svg", Svg(sized, "<rect width=10/>"), "Broken.svg:2: the value of width is not quoted"},
      {"Lost.svg", Svg(sized, "<use href=\"Parts/none.svg#x\"/>"), "Lost.svg:2: there is no part file Parts/none.svg"},
      {"Lost.svg", Svg(sized, "<use href=\"Parts/dot.svg#ring\"/>"), "Lost.svg:2: Parts/dot has no element ring"},
      {"Lost.svg", Svg(sized, "<use href=\"#ring\"/>"), "Lost.svg:2: there is no element ring here"},
      {"Lost.svg", Svg(sized, "<image href=\"http://example.com/a.png\"/>"),
       "Lost.svg:2: \"http://example.com/a.png\" is no part"},
      {"Lost.svg", Svg(sized, "<rect/>\n<rect fill=\"$Test.purple\"/>"),
       "Lost.svg:3: there is no palette colour $Test.purple"},
      {"Lost.svg", Svg(sized, "<rect fill=\"$purple\"/>"), "Lost.svg:2: a palette colour is written $Palette.name"},
      {"Parts/bad.svg", Svg(sized, "<g id=\"x\">\n<rect fill=\"$Test.none\"/></g>"),
       "Parts/bad.svg:3: there is no palette colour"},
      {"Large.svg", Svg("width=\"2045\" height=\"4\"", ""),
       "Large.svg:1: 2045x4 pixels do not fit an atlas, which holds 2044x2044"},
      {"Pivot.svg", Svg(sized, "", " data-pivot=\"0.5\""), "Pivot.svg:1: expected 2 numbers from 0 to 1, not \"0.5\""},
      {"Pivot.svg", Svg(sized, "", "\n     data-pivot=\"2 0\""), "Pivot.svg:2: expected 2 numbers from 0 to 1"},
      {"Border.svg", Svg(sized, "", " data-border=\"6 0 6 0\""), "Border.svg:1: the borders are wider than the sprite"},
      {"Cells.svg", Svg(sized, "", " data-cells=\"3 1\""), "Cells.svg:1: 10x4 pixels do not part into 3x1 equal cells"},
      {"Cells.svg", Svg(sized, "", " data-cells=\"2.5 1\""), "Cells.svg:1: the cells are whole numbers"},
      {"Setting.svg", Svg(sized, "", " data-pivott=\"1 1\""), "Setting.svg:1: data-pivott is no sprite setting"},
      {"Size.svg", Svg("height=\"4\"", ""), "Size.svg:1: the root needs a width in px"},
      {"Size.svg", Svg("width=\"10mm\" height=\"4\"", ""), "Size.svg:1: expected a width in px, not \"10mm\""},
      {"Space.svg", "<svg width=\"1\" height=\"1\"/>", "Space.svg:1: the root needs xmlns"},
      {"Drawn.svg", Svg(sized, "<use href=\"Parts/dot.svg#dot\"/>\n<use xlink:href=\"#core\"/><g id=\"core\"/>"),
       "Drawn.svg:3: librsvg cannot draw it"},
      {"Palettes/Bad.yaml", "red: \"#ff0000\"\nblue: \"#00f\"\n", "Palettes/Bad.yaml:2: blue: expected a colour"},
  };
  for (const auto& [file, text, fault] : cases) {
    // Each case starts from an empty root, so that neither an earlier case's broken file adds a
    // fault nor its output passes for this one's.
    std::filesystem::remove_all(root);
    WriteShared();
    Write(fmt::format("art/{}", file), text);
    // Gives the broken part a sprite that uses it; the fault must still name the part's file and
    // line, not the sprite's.
    if (file.starts_with("Parts/")) Write("art/User.svg", Svg(sized, "<use href=\"Parts/bad.svg#x\"/>"));
    const std::vector<std::string> faults = Run("art", CompileArt);
    ASSERT_EQ(faults.size(), 1u) << fault << "\n" << testing::PrintToString(faults);
    EXPECT_TRUE(faults[0].starts_with("content/art/" + fault)) << faults[0];
    // A fault must keep the index from being written at all.
    EXPECT_FALSE(std::filesystem::exists(root / "output" / "sprites")) << fault;
  }
}

// Keys are relative to `folder`, and the map sorts them, so two trees compare equal whatever order
// the file system lists them in.
std::map<std::string, std::string> ReadTree(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = engine::ReadFile(entry.path());
  }
  return files;
}

// Tells a file left alone from one replaced by a new file with the same bytes, which comparing
// contents cannot.
ino_t Inode(const std::filesystem::path& file) {
  // `struct` is required here, because `stat` is also the function's name.
  struct stat status {};
  stat(file.c_str(), &status);
  return status.st_ino;
}

TEST_F(ArtStage, RepeatedRunsWriteTheSameBytesAndLeaveUnchangedFilesAlone) {
  WriteSprites();
  ASSERT_EQ(Run("art", CompileArt), std::vector<std::string>{});
  // Contents and inodes are both taken before the second run, which works on the same unchanged
  // sources and the output already in place.
  const std::map<std::string, std::string> first = ReadTree(root / "output");
  const ino_t atlas = Inode(root / "output" / "atlas" / "0.bin");
  const ino_t index = Inode(root / "output" / "sprites" / "index.bin");

  ASSERT_EQ(Run("art", CompileArt), std::vector<std::string>{});
  EXPECT_EQ(ReadTree(root / "output"), first);
  EXPECT_EQ(Inode(root / "output" / "atlas" / "0.bin"), atlas);
  EXPECT_EQ(Inode(root / "output" / "sprites" / "index.bin"), index);
  // Pins the number of files, so that an extra one written by both runs does not go unnoticed.
  EXPECT_EQ(first.size(), 3u);
}

}  // namespace
}  // namespace content
