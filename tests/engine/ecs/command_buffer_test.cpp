/*
 * Records changes through world.Commands(), lets world.Update() play them back, then reads the
 * world directly. Nothing recorded shows before that update, and playback keeps the order of
 * recording. Create and Instantiate hand out placeholder handles at once, so later commands can
 * target them or store them in components. Playback swaps a placeholder for the real entity
 * wherever a component's FIELDS list reaches it.
 */
#include "engine/ecs/command_buffer.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/fields.h"
#include "engine/ecs/world.h"

namespace engine::ecs {
namespace {

struct Health {
  int points = 0;
};
// Holds a handle in each shape that playback rewrites: plain, in a vector and in an optional. The
// weight is no handle and has to come through unchanged.
struct Link {
  Entity target;
  std::vector<Entity> chain;
  std::optional<Entity> spare;
  int weight = 0;
  FIELDS(target, chain, spare, weight)
};
/// Lists no fields, so its handle is out of reach.
struct HiddenLink {
  Entity target;
};
struct Marked {};

TEST(EcsCommandBuffer, PlaysInOrderAfterTheFrame) {
  World world;
  const Entity entity = world.Create();
  CommandBuffer& commands = world.Commands();
  commands.Set<Health>(entity, {.points = 1});
  // The later write wins, so the 1 set just before ends up as 2. Marked goes on, off and on again,
  // which only leaves it present if the order is kept.
  commands.Add<Health>(entity, {.points = 2});
  commands.Add<Marked>(entity);
  commands.Remove<Marked>(entity);
  commands.Add<Marked>(entity);
  EXPECT_FALSE(world.Has<Health>(entity));
  world.Update(0.f);
  EXPECT_EQ(world.Get<Health>(entity).points, 2);
  EXPECT_TRUE(world.Has<Marked>(entity));
  EXPECT_TRUE(commands.Empty());

  // Setting after the destroy, destroying twice and destroying null do nothing.
  commands.Destroy(entity);
  commands.Set<Health>(entity, {.points = 3});
  commands.Destroy(entity);
  commands.Destroy(kNullEntity);
  commands.Remove<Health>(entity);
  world.Update(0.f);
  EXPECT_FALSE(world.Exists(entity));
  EXPECT_EQ(world.EntityCount(), 0);
  EXPECT_TRUE(ReportedErrors().empty());
}

TEST(EcsCommandBuffer, PlaceholdersBecomeTheirEntitiesEverywhere) {
  World world;
  const Entity prefab = world.CreateTemplate();
  world.Add<Health>(prefab, {.points = 40});
  const Entity holder = world.Create();

  CommandBuffer& commands = world.Commands();
  const Entity first = commands.Create();
  const Entity second = commands.Instantiate(prefab);
  EXPECT_FALSE(world.Exists(first));
  EXPECT_NE(first, second);
  commands.Set<Health>(first, {.points = 5});
  // The chain mixes two placeholders with the live holder, whose handle must pass through as it
  // is.
  commands.Set<Link>(second, {.target = first, .chain = {first, second, holder}, .spare = second, .weight = 2});
  // Written directly into a live component, and into one without fields.
  world.Add<Link>(holder, {.target = second});
  world.Add<HiddenLink>(holder, {.target = second});
  world.Update(0.f);

  const Link& link = world.Get<Link>(holder);
  ASSERT_TRUE(world.Exists(link.target));
  // A placeholder never comes to exist itself, so the real entities are reached through rewritten
  // handles: holder leads to the prefab's copy with 40 points, and that copy's target leads to the
  // one with 5.
  const Entity made = link.target;
  EXPECT_EQ(world.Get<Health>(made).points, 40);
  const Link& inner = world.Get<Link>(made);
  ASSERT_TRUE(world.Exists(inner.target));
  EXPECT_EQ(world.Get<Health>(inner.target).points, 5);
  EXPECT_EQ(inner.chain, (std::vector<Entity>{inner.target, made, holder}));
  EXPECT_EQ(inner.spare, made);
  EXPECT_EQ(inner.weight, 2);
  EXPECT_EQ(world.Get<HiddenLink>(holder).target, second);
  EXPECT_FALSE(world.Exists(second));

  // A placeholder of an earlier frame finds nothing later, even where a new one takes its number.
  const Entity late = commands.Create();
  EXPECT_EQ(late.index, first.index);
  // Both handles share an index, so a match by index alone would wrongly turn this link into the
  // entity made for late.
  world.Set<Link>(holder, {.target = first});
  world.Update(0.f);
  EXPECT_EQ(world.Get<Link>(holder).target, first);
  EXPECT_FALSE(world.Exists(first));
}

TEST(EcsCommandBuffer, InstantiateCopiesAtPlaybackAndSkipsTheGone) {
  World world;
  const Entity prefab = world.CreateTemplate();
  world.Add<Health>(prefab, {.points = 1});
  CommandBuffer& commands = world.Commands();
  const Entity copy = commands.Instantiate(prefab);
  commands.Set<Health>(prefab, {.points = 2});
  const Entity later = commands.Instantiate(prefab);
  const Entity gone = world.Create();
  commands.Destroy(gone);
  // The entity is still alive while this is recorded, but its Destroy plays first, so no copy is
  // made and the entity count ends at 2.
  commands.Instantiate(gone);
  commands.Add<Marked>(copy);
  world.Update(0.f);
  std::vector<int> points;
  world.Each<Health>([&](const Health& health) { points.push_back(health.points); });
  // The first copy is made before the recorded Set plays and holds 1, the second after it and
  // holds 2. The prefab is a template, so the loop passes it by.
  EXPECT_EQ(points, (std::vector<int>{1, 2}));
  EXPECT_EQ(world.Count<Marked>(), 1);
  EXPECT_EQ(world.EntityCount(), 2);
  (void)later;
}

}  // namespace
}  // namespace engine::ecs
