// Particle systems: repeatable runs, emission cycles and bursts, stopping and clearing, real time, the two spaces
// and removing themselves.
#include <gmock/gmock.h>

#include "../scene/scene_fixture.h"
#include "engine/animation/particle_system.h"
#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/scene/game_time.h"

namespace engine::testing {
namespace {

using animation::ParticleEmitter;
using animation::ParticleSystem;

class ParticleTest : public SceneTest {
 protected:
  // The emitter and the clock are set before Play, so the first frame already runs with them. The
  // object belongs to the scene; the caller gets only a reference.
  static ParticleSystem& Effect(const ParticleEmitter& emitter, bool realTime = false) {
    ParticleSystem& system = Object::Create("Effect").Add<ParticleSystem>();
    system.emitters = {emitter};
    system.useRealTime = realTime;
    system.Play();
    return system;
  }

  /// Lives long and stays put, so that counts are easy to tell.
  static ParticleEmitter Steady(float rate, bool loop = true) {
    // Equal ends make the lifetime exactly 10 s, longer than the tests that use it run, and the
    // cap of 1000 is far above their counts. The particle count is then simply what has been let
    // out.
    return {.duration = 1.f, .loop = loop, .rate = rate, .lifetime = {10.f, 10.f}, .maxParticles = 1000};
  }

  /// Every number of every quad drawn.
  static std::vector<float> Drawn(ParticleSystem& system) {
    render::DrawList list;
    system.Draw(list);
    std::vector<float> numbers;
    for (const render::QuadInstance& quad : list.Quads()) {
      // Ten numbers a quad, two matrix rows and the colour. Index 2 of the result is row0.z, the x
      // offset of the first quad, which the world space test reads.
      numbers.insert(numbers.end(), {quad.row0.x, quad.row0.y, quad.row0.z, quad.row1.x, quad.row1.y, quad.row1.z,
                                     quad.color.r, quad.color.g, quad.color.b, quad.color.a});
    }
    return numbers;
  }
};

// Nearly each property is a range with different ends, so a random draw that did not follow the
// seed would show in the quads.
ParticleEmitter Lively() {
  return {.duration = 0.5f,
          .loop = true,
          .rate = 40.f,
          .bursts = {{.time = 0.f, .count = {3.f, 6.f}}},
          .lifetime = {0.3f, 0.8f},
          .speed = {50.f, 150.f},
          .spread = 360.f,
          .radius = 10.f,
          .gravity = {0.f, -200.f},
          .size = {0.5f, 1.5f},
          .sizeOverLife = {1.f, 0.f},
          .colorOverLife = {kWhite, kWhite.WithAlpha(0.f)},
          .rotation = {0.f, 360.f},
          .angularVelocity = {-90.f, 90.f}};
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameRun) {
  // Seeding comes before the system is made, so its draws start from the same point in each run.
  // 40 frames are about 0.67 s at 60 a second, past the 0.5 s cycle, so a restart and its second
  // burst are compared as well.
  const auto run = [&](std::uint64_t seed) {
    rng::Seed(seed);
    ParticleSystem& system = Effect(Lively());
    Frames(40);
    std::vector<float> drawn = Drawn(system);
    system.object().Destroy();
    return drawn;
  };
  const std::vector<float> first = run(7);
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(run(7), first);
  EXPECT_NE(run(8), first);
}

TEST_F(ParticleTest, CyclesLetOutTheirRateAndBurstsEachTime) {
  const struct {
    const char* what;
    ParticleEmitter emitter;
    int frames;
    // Worked out at 60 frames a second: a rate of 30 over 120 frames gives 60 when looping, but 30
    // when the cycle of 1 s runs once. Bursts of 4 at 0, 0.5 and 1 s make 12, and frame 61 is
    // there to reach the third. With lives of 0.25 s at a rate of 60, only 60 * 0.25 = 15 are out
    // at a time.
    int expected;
  } cases[] = {
      {"a rate", Steady(30.f), 60, 30},
      {"a rate over two cycles", Steady(30.f), 120, 60},
      {"a once-cycle ends", Steady(30.f, false), 120, 30},
      {"a burst each cycle",
       {.duration = 0.5f, .loop = true, .bursts = {{.time = 0.f, .count = {4.f, 4.f}}}, .lifetime = {10.f, 10.f}},
       61,
       12},
      {"a burst at the end of a short once-cycle",
       {.duration = 0.f, .bursts = {{.time = 0.f, .count = {5.f, 5.f}}}, .lifetime = {10.f, 10.f}},
       10,
       5},
      {"no more than the most", {.duration = 1.f, .rate = 600.f, .lifetime = {10.f, 10.f}, .maxParticles = 7}, 60, 7},
      {"short lives", {.duration = 1.f, .loop = true, .rate = 60.f, .lifetime = {0.25f, 0.25f}}, 60, 15},
  };
  for (const auto& c : cases) {
    ParticleSystem& system = Effect(c.emitter);
    Frames(c.frames);
    // One particle either way is allowed, since an emission or a death may fall on either side of
    // a frame's edge.
    EXPECT_NEAR(system.ParticleCount(), c.expected, 1) << c.what;
    system.object().Destroy();
  }
}

TEST_F(ParticleTest, StopEndsTheEmissionAndClearTheParticles) {
  ParticleEmitter emitter = Steady(60.f);
  // Half a second is 30 frames. After Stop at frame 20, the oldest particle is about 25 frames old
  // at the next check, so none may be missing; 30 frames later even the youngest is past its end.
  emitter.lifetime = {0.5f, 0.5f};
  ParticleSystem& system = Effect(emitter);
  Frames(20);
  system.Stop();
  const int out = system.ParticleCount();
  EXPECT_GT(out, 15);
  EXPECT_TRUE(system.IsAlive());
  EXPECT_FALSE(system.IsEmitting());
  Frames(5);
  EXPECT_EQ(system.ParticleCount(), out) << "the particles out live on";
  Frames(30);
  EXPECT_EQ(system.ParticleCount(), 0);
  EXPECT_FALSE(system.IsAlive());

  // Play starts a stopped system again. Clear then takes away the particles but not the emission,
  // the reverse of Stop.
  system.Play();
  Frames(10);
  system.Clear();
  EXPECT_EQ(system.ParticleCount(), 0);
  EXPECT_TRUE(system.IsEmitting());
  Frames(10);
  EXPECT_NEAR(system.ParticleCount(), 10, 1) << "and the emission goes on";
}

TEST_F(ParticleTest, RealTimeEffectsPlayWhileTheGameIsPaused) {
  const ParticleEmitter emitter{.duration = 1.f, .rate = 60.f, .lifetime = {10.f, 10.f}, .speed = {100.f, 100.f}};
  ParticleSystem& game = Effect(emitter);
  ParticleSystem& real = Effect(emitter, true);
  // The pause holds the game's clock only. Both systems have the same emitter, so the clock they
  // follow is the one difference between them.
  game_time::SetScale(0.f);
  Frames(30);
  EXPECT_EQ(game.ParticleCount(), 0);
  EXPECT_NEAR(real.ParticleCount(), 30, 1);
  const std::vector<float> before = Drawn(real);
  Frames(1);
  EXPECT_NE(Drawn(real), before) << "and they move";
  game_time::SetScale(1.f);
  Frames(30);
  // About 30, not 60: the paused half second is not made up for once the game runs again.
  EXPECT_NEAR(game.ParticleCount(), 30, 1);
}

TEST_F(ParticleTest, WorldSpaceParticlesStayWhereTheyCameOut) {
  // No speed is set and the single burst lives 10 s, so only moving the object can change where a
  // quad is drawn.
  const ParticleEmitter still{.duration = 0.f, .bursts = {{.time = 0.f}}, .lifetime = {10.f, 10.f}};
  ParticleEmitter world = still;
  world.worldSpace = true;
  ParticleSystem& local = Effect(still);
  ParticleSystem& stays = Effect(world);
  Frames(1);
  // The origin of the one quad each draws.
  const float localBefore = Drawn(local)[2];
  const float worldBefore = Drawn(stays)[2];
  // No frame runs between the move and the drawing, so the difference comes from the drawing
  // itself: a local particle is placed through its object's transform, a world one is not.
  local.transform().SetLocalPosition(Vec2{5.f, 0.f});
  stays.transform().SetLocalPosition(Vec2{5.f, 0.f});
  EXPECT_FLOAT_EQ(Drawn(local)[2], localBefore + 5.f);
  EXPECT_FLOAT_EQ(Drawn(stays)[2], worldBefore);
}

TEST_F(ParticleTest, AFinishedEffectRemovesItsObjectWhenAsked) {
  const ParticleEmitter spark{
      .duration = 0.1f, .bursts = {{.time = 0.f, .count = {3.f, 3.f}}}, .lifetime = {0.2f, 0.2f}};
  ParticleSystem& removes = Effect(spark);
  removes.destroyWhenDone = true;
  ParticleSystem& stays = Effect(spark);
  // The Refs turn false once their object is gone. After the removal the plain reference "removes"
  // must not be used, so the object is watched through these.
  const Ref<Object> removed = removes.object();
  const Ref<Object> kept = stays.object();
  // 10 frames are about 0.17 s: the emission of 0.1 s is over, but the particles live 0.2 s, so
  // the object must still stand. At 20 frames, about 0.33 s, they are gone and it goes with them.
  Frames(10);
  EXPECT_TRUE(removed);
  Frames(10);
  EXPECT_FALSE(removed);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(stays.IsAlive());
}

}  // namespace
}  // namespace engine::testing
