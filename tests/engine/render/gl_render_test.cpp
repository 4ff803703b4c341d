// Drawing through real GL on SDL's offscreen driver, read back pixel by pixel. The window is 540x960, so the canvas
// is 1080x1920 at half a pixel a canvas unit.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/render/atlas_residency.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_fingerprint.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "test_content.h"

namespace engine::testing {
namespace {

using render::Camera;
using render::DrawList;
using render::Image;
using render::Material;
using render::Quad;
using render::Rgba;
using render::Texture;
using render::Window;

// The bytes read-back pixels are compared with. They are Rgba, not the float engine::Color a quad
// or a clear takes.
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
// Hides engine::kBlack in this namespace, so a clear colour has to be spelled engine::kBlack.
constexpr Rgba kBlack{0, 0, 0, 255};

/// Columns or rows of two colours: the first half `first`, the rest `second`.
std::unique_ptr<Texture> Halves(glm::ivec2 size, Rgba first, Rgba second) {
  // Starts all `second` and overwrites the first half, so the middle of an odd size stays
  // `second`. A width above 1 splits columns: {8, 1} makes x 0..3 `first`. A width of 1 splits
  // rows: {1, 8} makes y 0..3 `first`, counted from the top.
  Image image = Image::Filled(size, second);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const bool firstHalf = size.x > 1 ? x < size.x / 2 : y < size.y / 2;
      if (firstHalf) image.Set(x, y, first);
    }
  }
  return std::make_unique<Texture>(std::move(image));
}

void ExpectColour(Rgba actual, Rgba expected, const char* where) {
  // Two steps of slack a channel absorb rounding in blending, such as half of 255 landing on 127
  // or 128. Alpha is not compared, so expected colours may leave it out.
  const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
  EXPECT_TRUE(near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b))
      << where << ": got " << int(actual.r) << "," << int(actual.g) << "," << int(actual.b) << " for "
      << int(expected.r) << "," << int(expected.g) << "," << int(expected.b);
}

// One hidden window serves the whole suite, as opening a context for each test would be slow. A
// test that closes it has to open another before it ends, since later tests draw into the same
// static pointer.
class GlTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Has to come before Window::Open, as SDL picks its video driver when it starts video. The
    // last argument overwrites a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window = Window::Open({.size = {540, 960}, .hidden = true}, openError);
  }
  // Closes the window while the program is still running instead of leaving it to the destruction
  // of statics at exit.
  static void TearDownTestSuite() { window.reset(); }

  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so the bodies use `window` without
    // checking it for null.
    if (!window) GTEST_SKIP() << "no GL context can be made here: " << openError;
  }

  static Camera Canvas() { return Camera::Interface(window->CanvasSize()); }

  // Draws one list and reads it back before any Present, so the pixels are those just drawn.
  // FrameStats read after it describes this same frame.
  static Image Frame(const DrawList& list, const Camera& camera, const engine::Color& clear = engine::kBlack) {
    window->BeginFrame(clear);
    window->Draw(list, camera);
    return window->ReadPixels();
  }

  /// A canvas rectangle filled by a quad of the interface's camera.
  static Quad Box(const Rect& canvas, const Texture* texture = nullptr, float order = 0.f) {
    // With no placement given, local coordinates are canvas coordinates: (0, 0) is the centre,
    // pixel (270, 480), and y runs up.
    return {.texture = texture, .local = canvas, .order = order};
  }

  static inline std::unique_ptr<Window> window;
  static inline std::string openError;
};

TEST_F(GlTest, AQuadLandsWhereTheWorldCameraPutsIt) {
  EXPECT_EQ(window->CanvasSize(), Vec2(1080.f, 1920.f));
  // 96 canvas units, so 48 pixels, a world unit; world (100, 50) at the picture's centre (270, 480).
  const Camera camera = Camera::World({100.f, 50.f}, 10.f, window->CanvasSize());
  DrawList list;
  // The default local rectangle runs from 0 to 1, so this covers world 101..103 by 52..53. Its
  // left edge is at 270 + 1 * 48 = 318 and its top at 480 - 3 * 48 = 336.
  list.Add({.color = engine::Color::FromHex(0xff0000), .placement = Affine::Of({101.f, 52.f}, 0.f, {2.f, 1.f})});
  const Image image = Frame(list, camera);
  ASSERT_EQ(image.size, glm::ivec2(540, 960));
  // World x 101..103 is pixel columns 318..413; world y 52..53 is rows 336..383 counted from the top.
  ExpectColour(image.At(318, 336), kRed, "top-left corner");
  ExpectColour(image.At(413, 383), kRed, "lower-right corner");
  // These four probes lie one pixel outside each edge, so a picture shifted by a whole pixel
  // either way fails one of them.
  ExpectColour(image.At(317, 360), kBlack, "left of it");
  ExpectColour(image.At(414, 360), kBlack, "right of it");
  ExpectColour(image.At(366, 335), kBlack, "above it");
  ExpectColour(image.At(366, 384), kBlack, "below it");
  // The camera's own mapping has to agree with what was drawn: (102, 52.5) gives 270 + 2 * 48 =
  // 366 and 480 - 2.5 * 48 = 360, with y already counted from the top.
  const Vec2 centre = camera.ToScreen(window->Layout(), {102.f, 52.5f});
  ExpectColour(image.At(static_cast<int>(centre.x), static_cast<int>(centre.y)), kRed, "where the camera says");
}

TEST_F(GlTest, FreeCornersDrawATriangleAndATrapezium) {
  DrawList list;
  // Canvas units, centre origin; the window has half a pixel a unit, rows from the top.
  const Vec2 triangle[4] = {{-400.f, -400.f}, {0.f, -400.f}, {-400.f, 0.f}, {-400.f, 0.f}};
  // Corners go lower-left, lower-right, upper-left, upper-right. Giving the upper-left twice
  // shrinks the top edge to a point, which leaves a right triangle.
  list.AddCorners({.color = {1.f, 0.f, 0.f, 1.f}}, triangle);
  const Vec2 trapezium[4] = {{100.f, -400.f}, {500.f, -400.f}, {200.f, 0.f}, {400.f, 0.f}};
  list.AddCorners({.color = {0.f, 1.f, 0.f, 1.f}}, trapezium);
  const Image image = Frame(list, Canvas());
  // The triangle fills the corner by its right angle and leaves the far side of its long edge.
  ExpectColour(image.At(270 - 190, 480 + 190), kRed, "inside the right angle");
  // This is canvas (-60, -60). The long edge runs along x + y = -400, and -120 lies beyond it,
  // though still inside the square around the triangle.
  ExpectColour(image.At(270 - 30, 480 + 30), kBlack, "beyond the long edge");
  // The trapezium is wide at its foot and narrow at its head.
  ExpectColour(image.At(270 + 60, 480 + 195), kGreen, "foot, left");
  // Both left probes are at canvas x 120. The slanted side is at about 102 near the foot and 197
  // near the head, so the same column is inside below and outside above.
  ExpectColour(image.At(270 + 60, 480 + 5), kBlack, "head, left of it");
  ExpectColour(image.At(270 + 150, 480 + 5), kGreen, "head, middle");
}

TEST_F(GlTest, RunningUBackwardsOrBelowZeroMirrors) {
  const std::unique_ptr<Texture> halves = Halves({8, 1}, kRed, kBlue);
  // Canvas -200..200 across is pixel columns 170..370; its quarters are at 220 and 320.
  const struct {
    const char* name;
    // `min` is the coordinate at the left edge and `max` at the right, in either order. A quarter
    // of the way across, 1 to 0 gives 0.75, and 0 to -1 gives -0.25, which repeats to 0.75: blue
    // both times.
    Rect uv;
    Rgba left, right;
  } cases[] = {
      {"plain", {{0.f, 0.f}, {1.f, 1.f}}, kRed, kBlue},
      {"backwards", {{1.f, 0.f}, {0.f, 1.f}}, kBlue, kRed},
      {"below zero, repeating", {{0.f, 0.f}, {-1.f, 1.f}}, kBlue, kRed},
  };
  for (const auto& c : cases) {
    DrawList list;
    Quad quad = Box({{-200.f, -100.f}, {200.f, 100.f}}, halves.get());
    quad.uv = c.uv;
    list.Add(quad);
    const Image image = Frame(list, Canvas());
    ExpectColour(image.At(220, 480), c.left, c.name);
    ExpectColour(image.At(320, 480), c.right, c.name);
  }
}

TEST_F(GlTest, OrderDecidesOverlapAndTiesGoToTheLaterQuad) {
  DrawList list;
  Quad red = Box({{-100.f, -100.f}, {100.f, 100.f}}, nullptr, 1.f);
  red.color = engine::Color::FromHex(0xff0000);
  Quad green = Box({{0.f, 0.f}, {200.f, 200.f}}, nullptr, 0.f);
  green.color = engine::Color::FromHex(0x00ff00);
  list.Add(red);
  list.Add(green);
  // Pixel (290, 460) is canvas (40, 40), inside the square 0..100 that both quads cover. Red was
  // added first, so it shows here by its order alone.
  ExpectColour(Frame(list, Canvas()).At(290, 460), kRed, "higher order added first");

  list.Clear();
  // Now both are at order 0 and the sequence of adding is unchanged, so the tie rule alone turns
  // the pixel green.
  red.order = 0.f;
  list.Add(red);
  list.Add(green);
  ExpectColour(Frame(list, Canvas()).At(290, 460), kGreen, "same order, added later");
}

TEST_F(GlTest, AnInstancedBatchDrawsEachInstanceWithItsSheetCell) {
  // A sheet of two rows: red above blue. A cell's lower edge counts negative from the top: -0.5 for the upper row.
  const std::unique_ptr<Texture> sheet = Halves({1, 8}, kRed, kBlue);
  // A count that is no multiple of the columns leaves the last row part empty, so slots 37..39
  // show whether too many instances are drawn.
  constexpr int kCount = 37, kColumns = 10;
  // Slots run left to right and then down, 80 units apart: slot 12 is at (-240, 320). Instances
  // are 40 units in size, which leaves gaps between them.
  const auto slot = [](int i) { return Vec2{-400.f + 80.f * (i % kColumns), 400.f - 80.f * (i / kColumns)}; };
  std::vector<render::SpriteInstance> instances(kCount);
  for (int i = 0; i < kCount; ++i) {
    instances[i].placement = Affine::Of(slot(i), 0.f, {40.f, 40.f});
    // The uv holds the cell's size first and its lower corner after: size (1, 0.5), starting at
    // -0.5 for the red upper row or -1 for the blue lower one.
    instances[i].uv = {1.f, 0.5f, 0.f, i % 2 ? -1.f : -0.5f};
  }
  DrawList list;
  list.AddInstanced({.texture = sheet.get(), .order = 1.f}, instances);
  // Added later but ordered below, a backdrop stays behind the batch; one above covers the first instance.
  Quad backdrop = Box({{-540.f, -960.f}, {540.f, 960.f}});
  backdrop.color = engine::Color::FromHex(0x202020);
  list.Add(backdrop);
  // 60 units across against the instance's 40, so nothing of instance 0 shows around it.
  Quad cover = Box({{slot(0) - 30.f}, {slot(0) + 30.f}}, nullptr, 2.f);
  cover.color = engine::Color::FromHex(0x00ff00);
  list.Add(cover);

  const Image image = Frame(list, Canvas());
  // Backdrop, batch and cover sort to orders 0, 1 and 2. The backdrop and the cover both have no
  // texture, but the batch between them keeps them from merging.
  EXPECT_EQ(window->FrameStats().drawCalls, 3);
  EXPECT_EQ(window->FrameStats().quads, kCount + 2);
  const render::Letterbox letterbox = window->Layout();
  int drawn = 0;
  for (int i = 0; i < kColumns * 4; ++i) {
    const Vec2 at = letterbox.CanvasToScreen(slot(i));
    const Rgba pixel = image.At(static_cast<int>(at.x), static_cast<int>(at.y));
    // An exact match, without the slack of ExpectColour: the backdrop in the empty slots and the
    // green cover must not count as instances.
    if (pixel == kRed || pixel == kBlue) {
      ++drawn;
      EXPECT_EQ(pixel, i % 2 ? kBlue : kRed) << "instance " << i;
    }
    if (i == 0) {
      EXPECT_EQ(pixel, kGreen) << "the cover";
    }
  }
  // 37 instances less the one under the cover, so 36.
  EXPECT_EQ(drawn, kCount - 1);
}

TEST_F(GlTest, MaterialsShadeAndTintsAboveOneAreNotClamped) {
  // Texel times tint, then blended over the clear colour. A tint of 2 takes 100 to 200, where a
  // clamped one would stay at 100. Half-transparent blue over white gives 0.5 * 255 = 128 in red
  // and green and keeps blue at 255.
  const struct {
    const char* name;
    Material material;
    Rgba texel;
    // Left empty, it is opaque white and the texel comes through unchanged.
    engine::Color tint;
    engine::Color clear;
    Rgba expected;
  } cases[] = {
      {"tint of two doubles",
       Material::Normal,
       {100, 100, 100, 255},
       {2.f, 2.f, 2.f, 1.f},
       engine::kBlack,
       {200, 200, 200}},
      {"straight alpha is premultiplied", Material::Normal, {255, 0, 0, 128}, {}, engine::kBlack, {128, 0, 0}},
      {"tint alpha fades", Material::Normal, {0, 0, 255, 255}, {1.f, 1.f, 1.f, 0.5f}, engine::kWhite, {128, 128, 255}},
      {"additive adds", Material::Additive, {100, 0, 0, 255}, {}, engine::Color::FromBytes(0, 0, 100), {100, 0, 100}},
      {"grey takes the luma", Material::Grey, {255, 0, 0, 255}, {}, engine::kBlack, {76, 76, 76}},
      {"fill paints the tint in the texture's shape",
       Material::Fill,
       {10, 200, 30, 255},
       {0.f, 0.f, 1.f, 1.f},
       engine::kBlack,
       {0, 0, 255}},
      {"fill leaves what the texture leaves clear",
       Material::Fill,
       {10, 200, 30, 0},
       {0.f, 0.f, 1.f, 1.f},
       engine::kWhite,
       {255, 255, 255}},
  };
  for (const auto& c : cases) {
    // The quad keeps a pointer to this texture, so it has to live until the frame is drawn. At one
    // texel, filtering has no neighbour to mix in.
    const Texture texel(Image::Filled({1, 1}, c.texel));
    DrawList list;
    Quad quad = Box({{-100.f, -100.f}, {100.f, 100.f}}, &texel);
    quad.material = c.material;
    quad.color = c.tint;
    list.Add(quad);
    ExpectColour(Frame(list, Canvas(), c.clear).At(270, 480), c.expected, c.name);
  }
  DrawList untextured;
  untextured.Add({.color = {0.2f, 0.4f, 0.6f, 1.f}, .local = {{-100.f, -100.f}, {100.f, 100.f}}});
  // White times the tint leaves the tint itself: 0.2, 0.4 and 0.6 of 255 are 51, 102 and 153.
  ExpectColour(Frame(untextured, Canvas()).At(270, 480), {51, 102, 153}, "no texture is white");
}

TEST_F(GlTest, AClipRectangleScissorsItsItemsOnly) {
  DrawList list;
  Quad clipped = Box({{-540.f, -960.f}, {540.f, 960.f}});
  // In canvas units, so 100 is 50 pixels: 49 from the centre is inside and 51 is outside, though
  // the quad itself fills the canvas.
  clipped.clip = {{-100.f, -100.f}, {100.f, 100.f}};
  list.Add(clipped);
  // Lies wholly outside the clip above and is drawn after it, so a scissor left on would hide it.
  Quad free = Box({{300.f, 500.f}, {400.f, 600.f}});
  free.color = engine::Color::FromHex(0x00ff00);
  list.Add(free);
  const Image image = Frame(list, Canvas());
  ExpectColour(image.At(270, 480), {255, 255, 255}, "inside the clip");
  ExpectColour(image.At(270 + 49, 480 - 49), {255, 255, 255}, "just inside the clip");
  ExpectColour(image.At(270 + 51, 480), kBlack, "outside the clip");
  ExpectColour(image.At(270 + 175, 480 - 275), kGreen, "an unclipped item after it");
}

TEST_F(GlTest, SpritesDrawFromTheirAtlas) {
  // Sprites are looked up by name in the mounted content, so this comes before GetSprite.
  MountTestContent();
  const render::Sprite& dot = render::GetSprite("Test/Dot");
  const render::Sprite& sheet = render::GetSprite("Test/Sheet");
  DrawList list;
  Quad quad = Quad::Of(dot);
  quad.placement = Affine::Of({-200.f, 0.f}, 0.f, {4.f, 4.f});
  list.Add(quad);
  const Rect cell = sheet.CellUv(1);
  // Packs the cell as size, then lower corner, the layout an instance's uv has. Canvas x 200 is
  // pixel 270 + 100 = 370, where the cell is probed.
  const render::SpriteInstance instance{Affine::Of({200.f, 0.f}, 0.f, {64.f, 64.f}),
                                        {cell.Size().x, cell.Size().y, cell.min.x, cell.min.y}};
  list.AddInstanced({.texture = sheet.texture.Get()}, std::span(&instance, 1));
  const Image image = Frame(list, Canvas());
  ExpectColour(image.At(170, 480), kDotRed, "the dot");
  ExpectColour(image.At(170 + 20, 480), kBlack, "beyond the dot");
  ExpectColour(image.At(370, 480), kCellBlue, "the sheet's second cell");
}

TEST_F(GlTest, ReadPixelsSavesAsAPngThatReadsBackTheSame) {
  DrawList list;
  // Paints the upper-left quarter alone, in three unequal channels, so rows, columns or channels
  // swapped on the way through the file would not compare equal.
  Quad quad = Box({{-540.f, 0.f}, {0.f, 960.f}});
  quad.color = {0.1f, 0.5f, 0.9f, 1.f};
  list.Add(quad);
  const Image shot = Frame(list, Canvas());
  // The process id keeps runs side by side apart. Nothing here makes the folder, so the save
  // succeeds only if SavePng does.
  const std::string path = ::testing::TempDir() + "hordefall-shot-" + std::to_string(getpid()) + "/shot.png";
  ASSERT_TRUE(render::SavePng(shot, path));
  const std::string bytes = ReadFile(path);
  // The bytes are in memory by now. Removing the folder before the checks leaves nothing behind if
  // decoding throws.
  std::filesystem::remove_all(std::filesystem::path(path).parent_path());
  const Image read = render::DecodePng(bytes);
  EXPECT_EQ(read.size, shot.size);
  EXPECT_TRUE(read.pixels == shot.pixels);
  EXPECT_EQ(render::PngSize(bytes), shot.size);
  EXPECT_THROW(render::PngSize("no picture"), Error);
  // No folder can be made under /proc, and the failure has to come back as false, not as an
  // exception.
  EXPECT_FALSE(render::SavePng(shot, "/proc/hordefall/shot.png"));
}

TEST_F(GlTest, ATextureUploadsAgainIntoANewWindowsContext) {
  const Texture blue(Image::Filled({1, 1}, kBlue));
  DrawList list;
  list.Add(Box({{-100.f, -100.f}, {100.f, 100.f}}, &blue));
  ExpectColour(Frame(list, Canvas()).At(270, 480), kBlue, "the first window");
  // The old context's texture names mean nothing in the new one, where the same numbers go to other textures.
  window.reset();
  // The old window is closed first because a plain assignment would open the new one while the old
  // was still alive.
  window = Window::Open({.size = {540, 960}, .hidden = true}, openError);
  // If opening fails, the shared pointer stays null and SetUp skips the tests that follow.
  ASSERT_NE(window, nullptr) << openError;
  ExpectColour(Frame(list, Canvas()).At(270, 480), kBlue, "the next window");
}

TEST_F(GlTest, AnAtlasPrefetchedDrawsAsOneDecodedOnItsFirstDraw) {
  MountTestContent();
  DrawList list;
  Quad quad = Quad::Of(render::GetSprite("Test/Dot"));
  quad.placement = Affine::Of({-200.f, 0.f}, 0.f, {4.f, 4.f});
  list.Add(quad);
  const Image decodedOnDraw = Frame(list, Canvas());
  // A new context, so that the atlas is on no GPU and the prefetch decodes it.
  window.reset();
  window = Window::Open({.size = {540, 960}, .hidden = true}, openError);
  ASSERT_NE(window, nullptr) << openError;
  // Sits between the new context and the first draw; any later and the draw itself would have
  // decoded the atlas.
  render::PrefetchAtlases();
  const Image prefetched = Frame(list, Canvas());
  ExpectColour(prefetched.At(170, 480), kDotRed, "the dot");
  // The whole picture has to match byte for byte, not just the probed pixel.
  EXPECT_TRUE(prefetched.pixels == decodedOnDraw.pixels);
}

TEST_F(GlTest, APageNoSceneDrawsLeavesTheGpuAndComesBackWhenDrawn) {
  MountTestContent();
  const Ref<Texture> atlas = render::GetSprite("Test/Dot").texture;
  DrawList dot;
  Quad quad = Quad::Of(render::GetSprite("Test/Dot"));
  quad.placement = Affine::Of({-200.f, 0.f}, 0.f, {4.f, 4.f});
  dot.Add(quad);
  // One visit to a scene: it begins once and then draws the same list for so many frames, which is
  // what settling is counted in.
  const auto run = [&](std::string_view scene, const DrawList& list, int frames) {
    render::BeginSceneAtlases(scene);
    for (int frame = 0; frame < frames; ++frame) Frame(list, Canvas());
  };
  // A page being decoded is already on its way back, so being off the GPU is not enough to count
  // as released.
  const auto released = [&] { return !atlas->OnGpu() && !atlas->Decoding(); };
  const Image first = Frame(dot, Canvas());

  run("Dotted", dot, 2 * render::kAtlasSettleFrames);
  EXPECT_TRUE(atlas->OnGpu()) << "a page in use";
  // One frame short of settling. The single Frame below completes the count, and goes without
  // `run` because that would begin the scene anew.
  run("Blank", {}, render::kAtlasSettleFrames - 1);
  EXPECT_TRUE(atlas->OnGpu()) << "before the scene without it settled";
  Frame({}, Canvas());
  EXPECT_TRUE(released()) << "once it settled";
  // A shown window holds its frame back until the page is on the GPU, and meanwhile has it decoded.
  EXPECT_FALSE(render::AtlasesReady({&dot}));
  // The page was neither on the GPU nor decoding before the question was asked, so asking is what
  // started the decode.
  EXPECT_TRUE(atlas->Decoding());
  // Drawn with the decode under way: the draw has to end up with the full page, not a frame with
  // the dot missing.
  EXPECT_TRUE(Frame(dot, Canvas()).pixels == first.pixels) << "drawn again in the same scene";
  EXPECT_TRUE(atlas->OnGpu() && render::AtlasesReady({&dot}));
  run("Other", {}, render::kAtlasSettleFrames);
  ASSERT_TRUE(released());

  // Prefetching, a scene gets back as its load starts what it drew on its last visit, and keeps it until it draws it.
  render::SetAtlasPrefetch(true);
  // Nothing is drawn on this visit, but the last one to "Blank" ended with the dot. That brings
  // the atlas back and holds it, even for twice the frames that would release an unused page.
  run("Blank", {}, 2 * render::kAtlasSettleFrames);
  EXPECT_TRUE(atlas->Decoding()) << "what the scene drew on its last visit";
  EXPECT_TRUE(Frame(dot, Canvas()).pixels == first.pixels);
  render::SetAtlasPrefetch(false);
  run("Other", {}, render::kAtlasSettleFrames);
  ASSERT_TRUE(released());
  render::SetAtlasPrefetch(true);
  // Begins the scene without drawing a frame, so the decode seen next comes from the prefetch and
  // not from a draw.
  render::BeginSceneAtlases("Unseen");
  EXPECT_TRUE(atlas->Decoding()) << "a scene never seen gets every page off the GPU";
  EXPECT_TRUE(Frame(dot, Canvas()).pixels == first.pixels);
  // The visit to "Other" before this one drew nothing, so prefetching has nothing to bring back
  // and the page settles out as usual.
  run("Other", {}, render::kAtlasSettleFrames);
  EXPECT_TRUE(released()) << "a scene that drew nothing on its last visit gets nothing";
  // Prefetching and the record of scenes outlive the test, so both are put back for those that run
  // after it.
  render::SetAtlasPrefetch(false);
  render::ResetAtlasResidency();
}

TEST_F(GlTest, AHiddenWindowDrawsEveryFrameEvenOneThatRepeatsThePicture) {
  const Texture blue(Image::Filled({1, 1}, kBlue));
  DrawList list;
  list.Add(Box({{-100.f, -100.f}, {100.f, 100.f}}, &blue));
  // Built from the same list and camera that are drawn below and used unchanged for both frames,
  // so the second is a true repeat.
  render::FrameFingerprint picture;
  picture.Add(list);
  picture.Add(Canvas());
  // Its pixels are read back after each frame, by the driver's shots, so a frame left undrawn would show the last.
  for (const char* frame : {"the first frame", "the frame that repeats it"}) {
    EXPECT_TRUE(window->BeginFrame(engine::kBlack, picture)) << frame;
    window->Draw(list, Canvas());
    // Read before Present, as GL leaves the back buffer undefined once it has been swapped.
    ExpectColour(window->ReadPixels().At(270, 480), kBlue, frame);
    EXPECT_TRUE(window->Present()) << frame;
  }
}

TEST(WindowOpenTest, NoDisplayIsOneLineThatSaysWhatToDo) {
  const char* before = std::getenv("SDL_VIDEODRIVER");
  // Copied because setenv may invalidate the pointer getenv returned. From here `before` only
  // tells whether the variable was set.
  const std::string kept = before ? before : "";
  // The driver that SDL falls back to when there is no display.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::string error;
  const std::unique_ptr<Window> window = Window::Open({.size = {540, 960}}, error);
  // Restored before the checks, so a failed one cannot leave the dummy driver to later tests. A
  // variable that was unset is unset again, not left empty.
  before ? setenv("SDL_VIDEODRIVER", kept.c_str(), 1) : unsetenv("SDL_VIDEODRIVER");
  EXPECT_EQ(window, nullptr);
  EXPECT_NE(error.find("no display"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace engine::testing
