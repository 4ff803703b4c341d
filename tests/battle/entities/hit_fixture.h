// A small battle world for the hit, health and effect systems: a digit template, enemies, bosses and weapons, and
// links that write down what the systems tell the rest of the battle.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/entities/components/boss_components.h"
#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/managed_components.h"
#include "battle/entities/components/pickup_components.h"
#include "battle/entities/components/tags.h"
#include "battle/entities/components/template_references.h"
#include "battle/entities/components/weapon_components.h"
#include "battle/entities/systems/combat_links.h"
#include "engine/core/random.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"
#include "engine/scene/scene_tree.h"
#include "foundation/state/glabol_data.h"

namespace game::testing {

// Gives system tests a small world and takes the place of the battle's links with ones that
// record. The links answer the systems from fields a test fills in beforehand, and keep the calls
// they receive as texts, pointers or a count. The Add helpers build entities with the components
// the systems look for, and Frame makes the links active before it updates the world. The fixture
// around them resets the shared globals before each test and withdraws the links after it.
struct RecordingLinks : CombatLinks {
  HeroHitStats hero;
  // One text per call in the order received, such as "credit 3 40" for id 3 and amount 40.
  // Arguments left unnamed in the overrides are not recorded.
  std::vector<std::string> events;
  engine::ecs::Entity bombTemplate;

  HeroHitStats Hero() override { return hero; }
  void BeHit(int dmg) override { events.push_back("hurt " + std::to_string(dmg)); }
  void CreditWeapon(int id, int amount) override {
    events.push_back("credit " + std::to_string(id) + " " + std::to_string(amount));
  }
  void OpenPackage(int id, engine::Vec3, int) override { events.push_back("package " + std::to_string(id)); }
  void BossHpChange(int hp, int, int id, engine::Object*) override {
    events.push_back("boss " + std::to_string(id) + " hp " + std::to_string(hp));
  }
  void BossDead(int id, engine::Object*) override { events.push_back("boss " + std::to_string(id) + " dead"); }
  void HitShield(engine::Object* boss) override { shieldHits.push_back(boss); }
  void MonsterGone() override { ++gone; }
  engine::ecs::Entity DeathBombTemplate() override { return bombTemplate; }

  // Holds a boss once per hit, so repeated hits repeat the pointer; the objects are not owned.
  std::vector<engine::Object*> shieldHits;
  int gone = 0;
};

/// One world with its digit template and its links.
struct HitWorld {
  HitWorld() {
    // Made first, because enemies and bosses copy this handle into their SpawnerText. As a
    // template it stays out of Digits, which counts only the digits spawned.
    digit = world.CreateTemplate();
    world.Add(digit, TextTag{});
  }
  engine::ecs::Entity AddEnemy(engine::Vec3 at, int hp, EnemyComponent extra = {}) {
    const engine::ecs::Entity enemy = world.Create();
    // A MaxHp of 0 counts as not given and takes hp: hp 50 alone gives 50 of 50, while hp 10 with
    // a MaxHp of 100 gives 10 of 100. Any Hp in extra is overwritten.
    extra.MaxHp = extra.MaxHp ? extra.MaxHp : hp;
    extra.Hp = hp;
    world.Add(enemy, engine::ecs::Translation{at});
    world.Add(enemy, EnemyTag{});
    world.Add(enemy, extra);
    world.Add(enemy, EnemyFxComponent{});
    world.Add(enemy, SpawnerText{digit, {}});
    return enemy;
  }
  engine::ecs::Entity AddWeapon(engine::Vec3 at, WeaponComponent weapon) {
    const engine::ecs::Entity entity = world.Create();
    // The component carries its own entity's handle, which exists only after Create.
    weapon.self = entity;
    world.Add(entity, engine::ecs::Translation{at});
    world.Add(entity, weapon);
    return entity;
  }
  engine::ecs::Entity AddBoss(engine::Vec3 at, BossComponent boss, engine::Object* object = nullptr) {
    const engine::ecs::Entity entity = world.Create();
    world.Add(entity, engine::ecs::Translation{at});
    world.Add(entity, boss);
    world.Add(entity, EnemyFxComponent{});
    world.Add(entity, SpawnerText{digit, {}});
    world.Add(entity, BossTag{object});
    return entity;
  }
  /// One frame with these links in force.
  void Frame(float dt) {
    // Set again on every frame, because a test may hold several worlds, each with links of its
    // own.
    CombatLinks::SetActive(&links);
    world.Update(dt);
  }
  int Digits() { return world.Count<TextTag>(); }
  int Hp(engine::ecs::Entity enemy) { return world.Get<EnemyComponent>(enemy).Hp; }

  engine::ecs::World world;
  RecordingLinks links;
  engine::ecs::Entity digit;
};

class HitFixture : public ::testing::Test, public HitWorld {
 protected:
  void SetUp() override {
    engine::SceneTree::Get().Reset();
    // A fixed seed makes the random rolls repeat from run to run.
    engine::rng::Seed(7);
    GlabolData::MoreDmgLv = 0;
    GlabolData::MoreDmgPer = 0.f;
    GlabolData::MoreAckSpdLv = 0;
    GlabolData::CurMapKind = 1;
  }
  void TearDown() override {
    // The links are a member of this fixture and die with it, so the global pointer to them is
    // cleared first.
    CombatLinks::SetActive(nullptr);
    engine::SceneTree::Get().Reset();
  }
};

}  // namespace game::testing
