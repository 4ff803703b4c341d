/*
 * Exercises World directly: handles, components, templates, queries and parallel loops. Entities
 * are reached through versioned handles, so one kept after its entity is destroyed finds nothing
 * instead of reaching the slot's next owner. Direct changes show at once, without an Update, even
 * from inside Each, while ParallelEach refuses those that alter the structure. Many checks rely on
 * components being visited in the order they were added.
 */
#include "engine/ecs/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/fields.h"
#include "engine/ecs/query.h"
#include "engine/ecs/transform.h"

namespace engine::ecs {
namespace {

struct Velocity {
  Vec3 value{};
};
// The vector gives copies something to share by mistake, so the tests can tell a deep copy from a
// shallow one.
struct Health {
  int points = 0;
  std::vector<int> hits;
};
struct MonsterTag {};
struct Frozen {};

/// Entities with a `Health` of 0, 1, 2...
std::vector<Entity> CreateCounted(World& world, int count) {
  std::vector<Entity> entities;
  for (int i = 0; i < count; ++i) {
    entities.push_back(world.Create());
    world.Add<Health>(entities.back(), {.points = i});
  }
  return entities;
}

TEST(EcsWorld, StaleHandlesFindNothing) {
  World world;
  const Entity first = world.Create();
  world.Add<Health>(first, {.points = 3});
  world.Destroy(first);
  // The update comes between the destroy and the next Create, which then takes the freed slot.
  world.Update(0.f);
  // The slot is reused, under a new version.
  const Entity second = world.Create();
  EXPECT_EQ(second.index, first.index);
  EXPECT_FALSE(world.Exists(first));
  EXPECT_FALSE(world.Has<Health>(first));
  EXPECT_EQ(world.TryGet<Health>(first), nullptr);
  EXPECT_THROW(world.Get<Health>(first), Error);
  EXPECT_FALSE(world.Exists(kNullEntity));

  World next;
  // This world has live entities of its own, yet handles from another world must not match them.
  for (int i = 0; i < 4; ++i) next.Create();
  EXPECT_FALSE(next.Exists(first));
  EXPECT_FALSE(next.Exists(second));
}

TEST(EcsWorld, AddAndSetInsertOrOverwrite) {
  World world;
  const Entity entity = world.Create();
  world.Add<Health>(entity, {.points = 1});
  world.Add<Health>(entity, {.points = 2, .hits = {7}});
  EXPECT_EQ(world.Get<Health>(entity).points, 2);
  // The whole component is replaced, not just the named field: hits held a 7 and is empty
  // afterwards.
  world.Set<Health>(entity, {.points = 5});
  EXPECT_EQ(world.Get<Health>(entity).points, 5);
  EXPECT_TRUE(world.Get<Health>(entity).hits.empty());
  // Set also inserts a component that the entity doesn't have yet.
  world.Set<Velocity>(entity, {{1.f, 0.f, 0.f}});
  world.Add<MonsterTag>(entity);
  world.Add<MonsterTag>(entity);
  EXPECT_EQ(world.Count<MonsterTag>(), 1);
  EXPECT_EQ(world.Get<Velocity>(entity).value.x, 1.f);

  world.Remove<Health>(entity);
  // Removing what is already gone does nothing.
  world.Remove<Health>(entity);
  EXPECT_FALSE(world.Has<Health>(entity));
  EXPECT_THROW(world.Get<Health>(entity), Error);
  EXPECT_TRUE(world.Has<MonsterTag>(entity));

  // Writing to the gone does nothing.
  world.Destroy(entity);
  // No Update has run since the destroy, so these writes show that the entity is gone at once.
  world.Set<Health>(entity, {.points = 9});
  world.Add<MonsterTag>(entity);
  EXPECT_EQ(world.Count<Health>(), 0);
  EXPECT_EQ(world.Count<MonsterTag>(), 0);
}

TEST(EcsWorld, TemplatesAreHiddenAndInstantiateCopiesEverything) {
  World world;
  const Entity monster = world.CreateTemplate();
  world.Add<Translation>(monster, {{1.f, 2.f, 3.f}});
  world.Add<Health>(monster, {.points = 10, .hits = {1, 2}});
  world.Add<MonsterTag>(monster);
  EXPECT_TRUE(world.IsTemplate(monster));
  EXPECT_EQ(world.Count<Health>(), 0);
  EXPECT_FALSE(world.Any<MonsterTag>());
  // Templates are left out of the entity count as well as of queries and scans, though a handle
  // still reaches them directly.
  EXPECT_EQ(world.EntityCount(), 0);
  int scanned = 0;
  world.EachEntity([&](Entity) { ++scanned; });
  world.Each<Health>([&](Health&) { ++scanned; });
  EXPECT_EQ(scanned, 0);

  // A template stays mutable, and a copy takes what it holds at that moment.
  world.Get<Health>(monster).points = 12;
  const Entity copy = world.Instantiate(monster);
  EXPECT_FALSE(world.IsTemplate(copy));
  EXPECT_EQ(world.Get<Translation>(copy).value, Vec3(1.f, 2.f, 3.f));
  EXPECT_EQ(world.Get<Health>(copy).points, 12);
  EXPECT_EQ(world.Get<Health>(copy).hits, (std::vector<int>{1, 2}));
  EXPECT_TRUE(world.Has<MonsterTag>(copy));

  // So does a copy of a live entity; the copies are independent.
  world.Get<Health>(copy).hits.push_back(3);
  // Taken before the points are set to 0, so the second copy keeps 12 points along with all three
  // hits. The template still has its own two.
  const Entity second = world.Instantiate(copy);
  world.Get<Health>(copy).points = 0;
  EXPECT_EQ(world.Get<Health>(second).hits.size(), 3u);
  EXPECT_EQ(world.Get<Health>(second).points, 12);
  EXPECT_EQ(world.Get<Health>(monster).hits.size(), 2u);
  EXPECT_EQ(world.Count<Health>(), 2);
  EXPECT_EQ(world.EntityCount(), 2);

  world.Destroy(copy);
  // Copying a destroyed entity directly throws, whereas the same request through the command
  // buffer is skipped.
  EXPECT_THROW(world.Instantiate(copy), Error);
}

TEST(EcsWorld, QueriesMatchAllOfAndNoneOf) {
  World world;
  struct Case {
    bool velocity, monster, frozen;
  };
  // Entities 0 and 4 have velocity and the tag without being frozen, so only they pass the full
  // query below. Entity 1 lacks the tag, 2 is frozen and 3 has no velocity.
  const std::vector<Case> cases = {
      {true, true, false}, {true, false, false}, {true, true, true}, {false, true, false}, {true, true, false}};
  std::vector<Entity> entities;
  for (const Case& c : cases) {
    const Entity entity = world.Create();
    world.Add<Translation>(entity);
    if (c.velocity) world.Add<Velocity>(entity, {{1.f, 0.f, 0.f}});
    if (c.monster) world.Add<MonsterTag>(entity);
    if (c.frozen) world.Add<Frozen>(entity);
    entities.push_back(entity);
  }
  std::vector<Entity> visited;
  world.Each<Translation, Velocity, With<MonsterTag>, Without<Frozen>>(
      [&](Entity entity, Translation& translation, const Velocity& velocity) {
        translation.value += velocity.value;
        visited.push_back(entity);
      });
  EXPECT_EQ(visited, (std::vector<Entity>{entities[0], entities[4]}));
  EXPECT_EQ(world.Get<Translation>(entities[1]).value.x, 0.f);
  // The extra parentheses keep the macro from splitting its argument at the comma between the
  // template arguments.
  EXPECT_EQ((world.Count<Translation, Without<Frozen>>()), 4);
  EXPECT_EQ(world.Count<MonsterTag>(), 4);
  EXPECT_EQ((world.Count<Velocity, Frozen>()), 1);
  EXPECT_FALSE(world.Any<Health>());

  // A query can also be bound to a world outside any system. It doesn't exclude Frozen, so
  // entities 0, 2 and 4 match.
  Query<Velocity, With<MonsterTag>> bound{world};
  EXPECT_EQ(bound.Count(), 3);
}

TEST(EcsWorld, IterationOrderIsStableAcrossDestroyAndReuse) {
  World world;
  const std::vector<Entity> entities = CreateCounted(world, 6);
  world.Destroy(entities[1]);
  world.Destroy(entities[4]);
  world.Update(0.f);
  // New ones come last, even in reused slots.
  const Entity late = world.Create();
  world.Add<Health>(late, {.points = 6});
  // A component added later puts the entity last in that component's order only.
  world.Remove<Health>(entities[0]);
  world.Add<Health>(entities[0], {.points = 0});

  std::vector<int> order;
  world.Each<Health>([&](const Health& health) { order.push_back(health.points); });
  // Points 1 and 4 went with their entities, 6 is the late entity in a reused slot, and 0 comes
  // last because its component was removed and added again.
  EXPECT_EQ(order, (std::vector<int>{2, 3, 5, 6, 0}));
  std::vector<Entity> scan;
  world.EachEntity([&](Entity entity) { scan.push_back(entity); });
  // The scan goes by when entities were created, so entity 0 keeps its first place here.
  EXPECT_EQ(scan, (std::vector<Entity>{entities[0], entities[2], entities[3], entities[5], late}));
}

TEST(EcsWorld, ChangesInsideAQueryAreSafe) {
  World world;
  const std::vector<Entity> entities = CreateCounted(world, 300);
  int visits = 0;
  // Entity i, visited in order, gets 1000 + i points, and each even one destroys its successor: 0
  // destroys 1, 2 destroys 3, up to 298 and 299. That leaves 150 visits.
  world.Each<Health>([&](Entity entity, Health& health) {
    ++visits;
    // New entities (which move the arrays) wait for the next run; the reference stays good.
    const Entity spawned = world.Create();
    world.Add<Health>(spawned, {.points = -1});
    world.Add<Frozen>(entity);
    // Written after the adds above, so this only reaches the live component if the reference
    // survived them; the last check of the test looks for the added 1000.
    health.points += 1000;
    // Those destroyed ahead are not visited.
    if (health.points % 2 == 0) world.Destroy(entities[(health.points - 1000 + 1) % 300]);
  });
  EXPECT_EQ(visits, 150);
  EXPECT_EQ((world.Count<Health, Frozen>()), 150);
  // 150 survivors and the 150 spawned, one per visit. The spawned ones are never frozen, as they
  // weren't visited.
  EXPECT_EQ(world.Count<Health>(), 300);
  world.Each<Health, With<Frozen>>([](const Health& health) { EXPECT_GE(health.points, 1000); });
}

TEST(EcsWorld, ParallelEachGivesTheSerialResult) {
  // Builds the same world for both modes and returns all positions, including those of the frozen
  // entities that neither loop moves.
  const auto run = [](bool parallel) {
    World world;
    for (int i = 0; i < 5000; ++i) {
      const Entity entity = world.Create();
      world.Add<Translation>(entity, {{i * 0.01f, 0.f, 0.f}});
      world.Add<Velocity>(entity, {{0.3f, -0.2f + i * 1e-4f, 0.f}});
      if (i % 7 == 0) world.Add<Frozen>(entity);
    }
    // Each call writes only its own entity's translation and merely reads the rest, so the order
    // of calls across threads can't change the result. Reading the world through Has is allowed
    // here.
    const auto step = [&world](Entity entity, Translation& translation, const Velocity& velocity) {
      translation.value += velocity.value * (1.f / 60.f);
      translation.value.y = std::sin(translation.value.x) + static_cast<float>(world.Has<Health>(entity));
    };
    for (int frame = 0; frame < 10; ++frame) {
      if (parallel) {
        world.ParallelEach<Translation, Velocity, Without<Frozen>>(step, 64);
      } else {
        world.Each<Translation, Velocity, Without<Frozen>>(step);
      }
    }
    std::vector<Vec3> result;
    world.Each<Translation>([&](const Translation& translation) { result.push_back(translation.value); });
    return result;
  };
  // Compares floats exactly, which holds because each entity goes through the same sums in the
  // same order in both modes.
  EXPECT_EQ(run(true), run(false));
}

TEST(EcsWorld, ParallelEachRefusesStructuralChanges) {
  World world;
  CreateCounted(world, 10);
  // The error is raised inside the callback and still has to reach the caller of ParallelEach.
  EXPECT_THROW(world.ParallelEach<Health>([&](Entity entity, Health&) { world.Add<Frozen>(entity); }), Error);
  // Recording a command is refused too, not just a direct change.
  EXPECT_THROW(world.ParallelEach<Health>([&](Health&) { world.Commands().Create(); }), Error);
  // In-place writes are fine, and the world is usable again after.
  world.ParallelEach<Health>([&](Entity entity, Health&) { world.Set<Health>(entity, {.points = 4}); });
  world.Add<Frozen>(world.Create());
  // Just the one added above: none of the refused adds got through to the ten entities.
  EXPECT_EQ(world.Count<Frozen>(), 1);
  world.Each<Health>([](const Health& health) { EXPECT_EQ(health.points, 4); });
}

TEST(EcsWorld, ErrorsNameTheEntityAndType) {
  World world;
  const Entity entity = world.Create();
  try {
    world.Get<Health>(entity);
    // Reached only if Get fails to throw; without it the test would pass with no message checked.
    FAIL();
  } catch (const Error& error) {
    EXPECT_NE(std::string(error.what()).find("Health"), std::string::npos) << error.what();
    // The handle is formatted the same way as in the message, so the check doesn't depend on how
    // an entity is printed.
    EXPECT_NE(std::string(error.what()).find(fmt::format("{}", entity)), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace engine::ecs
