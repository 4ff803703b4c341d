// The starter content, drawn through real GL from the compiled content: the default hero in each of its clips, and
// the starter effects. With HORDEFALL_SHOTS naming a folder, the pictures are kept there as hero.png and
// effects.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "../scene/scene_fixture.h"
#include "engine/animation/clip_library.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/skeleton.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/render/window.h"
#include "engine/scene/game_time.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/canvas.h"

namespace engine::testing {
namespace {

using animation::Skeleton;
using render::Rgba;

constexpr std::string_view kHero = "Heroes/Hero5";
constexpr Color kGrass = Color::FromHex(0x7ccf5b);
/// World units from the middle of the view to its top.
constexpr float kViewHalfHeight = 4.f;

class StarterContentTest : public SceneTest {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window = render::Window::Open({.size = {540, 960}, .hidden = true}, openError);
  }
  static void TearDownTestSuite() { window.reset(); }

  void SetUp() override {
    SceneTest::SetUp();
    if (!window) GTEST_SKIP() << "no GL context can be made here: " << openError;
    if (!resources::Mount(resources::DefaultFolder()) || !animation::HasRig(kHero)) {
      GTEST_SKIP() << "the compiled content is missing";
    }
    // The sprite index is read once a process: another test's may have come first.
    if (!render::FindSprite("Heroes/Hero5/Head")) GTEST_SKIP() << "another sprite index is loaded";
  }

  static Skeleton& Hero(Vec2 feet, std::string_view clip, bool loop, float seconds) {
    Skeleton& hero = Object::Create(std::string(clip)).Add<Skeleton>();
    hero.rig = kHero;
    hero.transform().SetLocalPosition(feet);
    hero.SetAnimation(0, clip, loop);
    // Every figure moves on by the same frames: the speed brings each to its own moment.
    hero.speed = seconds / kPoseFrames * 60.f;
    return hero;
  }

  /// Draws the world as the game's main camera would, and keeps the picture when asked.
  static render::Image Picture(const render::Camera& camera, std::string_view name) {
    render::DrawList world;
    ui::DrawWorld(world);
    window->BeginFrame(kGrass);
    window->Draw(world, camera);
    render::Image image = window->ReadPixels();
    if (const char* folder = std::getenv("HORDEFALL_SHOTS")) {
      EXPECT_TRUE(render::SavePng(image, fmt::format("{}/{}.png", folder, name)));
    }
    return image;
  }

  static Rgba PixelAt(const render::Image& image, const render::Camera& camera, Vec2 world) {
    const Vec2 screen = camera.ToScreen(window->Layout(), world);
    return image.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }

  static constexpr int kPoseFrames = 6;
  static inline std::unique_ptr<render::Window> window;
  static inline std::string openError;
};

TEST_F(StarterContentTest, TheHeroDrawsAsAFigureOfTheGame) {
  // Two columns of three, feet on the grass; the one running is mirrored.
  const Vec2 idle{-1.1f, 1.6f};
  Hero(idle, "Idle", true, 0.f);
  Hero({1.1f, 1.6f}, "Run", true, 0.1f).transform().SetLocalScale(Vec3{-1.f, 1.f, 1.f});
  Hero({-1.1f, -1.f}, "Attack", false, 0.04f);
  Hero({1.1f, -1.f}, "Hurt", false, 0.06f);
  Hero({-0.4f, -3.4f}, "Die", false, 2.f);
  Hero({1.3f, -3.6f}, "Show", false, 0.4f);
  Frames(kPoseFrames);

  const render::Camera camera = render::Camera::World({}, kViewHalfHeight, window->CanvasSize());
  const render::Image image = Picture(camera, "hero");

  // Points of the resting hero, in its pixels from its feet: the face below the hair, the shirt, the cape behind.
  const auto part = [&](Vec2 pixels) { return PixelAt(image, camera, idle + pixels / 100.f); };
  const Rgba face = part({-20.f, 76.f});
  const Rgba shirt = part({-10.f, 46.f});
  const Rgba cape = part({-45.f, 36.f});
  const Rgba ground = part({-80.f, 120.f});
  EXPECT_GT(face.r, 240);
  EXPECT_GT(face.g, 200);
  EXPECT_GT(shirt.b, 220);
  EXPECT_LT(shirt.r, 90);
  EXPECT_GT(cape.r, 220);
  EXPECT_LT(cape.g, 110);
  EXPECT_EQ(ground.g, 207);
}

TEST_F(StarterContentTest, TheStarterEffectsPlayAndTheShortOnesRemoveThemselves) {
  rng::Seed(5);
  const struct {
    std::string_view effect;
    Vec2 at;
    bool staysOn;
  } effects[] = {
      {"Fx/Hit", {-1.1f, 2.f}, false},
      {"Fx/CoinSparkle", {1.1f, 2.f}, true},
      {"Fx/LevelUp", {0.f, -0.6f}, false},
      {"Fx/Dust", {0.f, -3.f}, false},
  };
  std::vector<Ref<animation::ParticleSystem>> systems;
  for (const auto& effect : effects) {
    Object& object = Instantiate(effect.effect);
    object.transform().SetLocalPosition(effect.at);
    systems.emplace_back(object.Require<animation::ParticleSystem>());
  }
  // Behind the level-up cards the game stands still; the level-up burst does not.
  game_time::SetScale(0.f);
  Frames(3);
  EXPECT_EQ(systems[0]->ParticleCount(), 0);
  EXPECT_GT(systems[2]->ParticleCount(), 10);
  game_time::SetScale(1.f);
  Frames(5);
  for (const Ref<animation::ParticleSystem>& system : systems) EXPECT_GT(system->ParticleCount(), 0);
  const render::Image image = Picture(render::Camera::World({}, kViewHalfHeight, window->CanvasSize()), "effects");
  EXPECT_GT(PixelAt(image, render::Camera::World({}, kViewHalfHeight, window->CanvasSize()), {0.f, -0.6f}).r, 240)
      << "the level-up flash";

  Frames(120);
  for (std::size_t i = 0; i < systems.size(); ++i) EXPECT_EQ(bool(systems[i]), effects[i].staysOn) << effects[i].effect;
}

}  // namespace
}  // namespace engine::testing
