/*
 * Checks when the world runs a system and what happens when one fails. Three small systems write
 * to a shared log, so its lines show which ran, in what order and what they saw. A system with
 * queries runs only in frames where at least one of them matches; one without queries runs every
 * frame. Recorded commands play after the systems, so a gem shows up one frame after it is
 * spawned.
 */
#include "engine/ecs/system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/error.h"
#include "engine/ecs/query.h"
#include "engine/ecs/world.h"

namespace engine::ecs {
namespace {

struct Spawner {
  float every = 1.f;
};
struct Gem {};

/// Keeps a cooldown in a field, which only works because it runs when its query matches.
class SpawnSystem : public System {
 public:
  explicit SpawnSystem(std::vector<std::string>& log) : log(log) {}
  void OnUpdate(float dt) override {
    log.push_back("spawn");
    cooldown -= dt;
    // Exactly zero counts as ready, which lets the first matching frame spawn even with a dt of 0.
    if (cooldown > 0.f) return;
    spawners.Each([&](const Spawner& spawner) {
      cooldown = spawner.every;
      world().Commands().Add<Gem>(world().Commands().Create());
    });
  }
  float cooldown = 0.f;

 private:
  Query<Spawner> spawners{this};
  std::vector<std::string>& log;
};

class GemSystem : public System {
 public:
  explicit GemSystem(std::vector<std::string>& log) : log(log) {}
  void OnUpdate(float) override { log.push_back("gems " + std::to_string(gems.Count())); }

 private:
  Query<With<Gem>> gems{this};
  // Never iterated: its presence makes the system run while there is a spawner but no gem yet,
  // which is how "gems 0" gets logged.
  Query<Spawner, Without<Gem>> spawners{this};
  std::vector<std::string>& log;
};

class AlwaysSystem : public System {
 public:
  explicit AlwaysSystem(std::vector<std::string>& log) : log(log) {}
  void OnUpdate(float dt) override {
    // Logged before the throw, so a refused frame still leaves its line.
    log.push_back("always " + std::to_string(dt));
    if (dt < 0.f) Fail("refused");
  }

 private:
  std::vector<std::string>& log;
};

TEST(EcsSystem, RunsInOrderOnlyWhenAQueryMatches) {
  World world;
  std::vector<std::string> log;
  auto& spawn = world.AddSystem<SpawnSystem>(log);
  world.AddSystem<GemSystem>(log);
  world.AddSystem<AlwaysSystem>(log);

  world.Update(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"always 0.500000"}));
  EXPECT_EQ(world.ElapsedTime(), 0.5);

  log.clear();
  world.Add<Spawner>(world.Create(), {.every = 1.f});
  world.Update(0.f);
  world.Update(0.5f);
  world.Update(0.5f);
  // Paused frames run too; the spawn's cooldown held while nothing matched.
  EXPECT_EQ(log, (std::vector<std::string>{"spawn", "gems 0", "always 0.000000", "spawn", "gems 1", "always 0.500000",
                                           "spawn", "gems 1", "always 0.500000"}));
  EXPECT_EQ(world.Count<Gem>(), 2);
  // The frames with a spawner take the cooldown from 0 to 1 (spawn), to 0.5, then to 0 and back to
  // 1 (spawn). Had the first, unmatched frame counted, it would have started from -0.5.
  EXPECT_FLOAT_EQ(spawn.cooldown, 1.f);
  EXPECT_EQ(world.ElapsedTime(), 1.5);
}

TEST(EcsSystem, AThrowingSystemIsReportedAndTheFrameGoesOn) {
  World world;
  std::vector<std::string> log;
  world.AddSystem<AlwaysSystem>(log);
  const Entity entity = world.Create();
  world.Commands().Add<Gem>(entity);
  world.AddSystem<GemSystem>(log);
  world.Update(-1.f);
  EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"refused"}));
  EXPECT_TRUE(world.Has<Gem>(entity));
  // The gem is still only a recorded command while the systems run, so GemSystem matches nothing
  // and the one line is the thrower's. The command plays in spite of the error.
  EXPECT_EQ(log.size(), 1u);
}

TEST(EcsSystem, QueriesOutliveNoWorld) {
  std::vector<std::string> log;
  // Never added to a world, so asking for its world throws.
  SpawnSystem loose(log);
  EXPECT_THROW(loose.world(), Error);
  auto world = std::make_unique<World>();
  Query<Gem> gems{*world};
  world.reset();
  EXPECT_THROW(gems.Count(), Error);
}

}  // namespace
}  // namespace engine::ecs
