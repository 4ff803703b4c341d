#include "battle/entities/systems/enemy_hp_system.h"

#include <array>

#include "battle/director/battle_kind.h"
#include "battle/entities/components/hazard_components.h"
#include "battle/entities/components/managed_components.h"
#include "battle/entities/components/pickup_components.h"
#include "battle/entities/components/weapon_components.h"
#include "battle/entities/systems/combat_links.h"
#include "engine/ecs/world.h"
#include "engine/scene/object.h"
#include "foundation/state/glabol_data.h"

namespace game {

using engine::Vec3;
using engine::ecs::Entity;

namespace {

constexpr engine::Color kWhite{1.f, 1.f, 1.f, 1.f};
/// Death effects lie over the monsters; a corpse just over the ground.
constexpr float kDropDepth = 2.f;
constexpr float kCorpseDepth = 0.01f;
/// Seconds: a delayed blast's look and its hit's delay, a poison cloud, a coin's sparkle, a bomb, an ice patch.
constexpr float kBlastSeconds = 0.65f;
constexpr float kBlastDelay = 0.35f;
constexpr float kPoisonSeconds = 3.f;
constexpr float kCoinSeconds = 0.5f;
constexpr float kBombSeconds = 0.3f;
constexpr float kIceSeconds = 0.65f;
/// Units: a delayed blast's reach, a bomb's reach once it shows the blast.
constexpr float kBlastReach = 1.f;
constexpr float kBombReach = 0.5f;
/// A bomb below its top level hurts for half the hero's damage.
constexpr float kBombShare = 0.5f;
/// How far above the dead monster a pickle flies before it falls back.
constexpr float kPickleRise = 10.f;
/// A chest drops a little above the dead monster.
constexpr float kTreasureLift = 0.2f;
/// Effects riding on monsters draw under the other sprites of their sheet.
constexpr int kUnderLayer = -100;
/// The monster sheet: a grid of 32 by 32 cells; its deaths play at 6 hundredths a frame.
constexpr int kSheetCells = 32;
constexpr float kDeathFrameTime = 6.f;
/// A sprinter's pace: it switches between its walk and this many times its walk every this many seconds.
constexpr float kSprintTimes = 7.f;
constexpr float kSprintSeconds = 1.f;
/// A burster's walk, times its table speed, once its health is down to a share of its most; the first match wins.
struct SpeedStep {
  float healthShare;
  float times;
};
constexpr std::array<SpeedStep, 4> kBursterSteps{{{0.2f, 9.f}, {0.4f, 7.f}, {0.6f, 6.f}, {0.8f, 4.f}}};
/// Below this share of its health a burster shows its burning.
constexpr float kBursterBurnShare = 0.8f;

/// An effect's sheet record: frames from `first`, `cd` hundredths a frame, on a grid of that material.
SpriteSheetAnimation_Data Sheet(int frames, float cd, int columns, int rows, bool oneTime, float scale, int material,
                                int layer, int first = 1) {
  return {.currentFrame = first,
          .frameCount = frames,
          .frameTimerCD = cd,
          .UvGrid_X = columns,
          .UvGrid_Y = rows,
          .flip = 1,
          .isOneTime = oneTime,
          .firstKey = true,
          .scaleX = scale,
          .scaleY = scale,
          .matIndex = material,
          .color = kWhite,
          .layer = layer,
          .readAll = true};
}

/// The death products, each made through the command buffer at the dead monster's place.
struct DeathDrops {
  engine::ecs::World& world;
  engine::ecs::CommandBuffer& commands;
  Vec3 at;

  Entity Place(Entity from, float z) const {
    const Entity made = commands.Instantiate(from);
    commands.Set(made, engine::ecs::Translation{{at.x, at.y, z}});
    return made;
  }
  /// The hurt it does the hero comes later, from its delayed hit.
  void DelayedBlast(Entity from, int damage) const {
    if (!world.Exists(from)) return;
    commands.Set(Place(from, kDropDepth), Lifetime{kBlastSeconds});
    const Entity blast = commands.Create();
    commands.Set(blast, engine::ecs::Translation{{at.x, at.y, kDropDepth}});
    commands.Set(blast, OneTimeDmgTag{.range = kBlastReach, .dmg = damage, .delayTime = kBlastDelay});
  }
  void Poison(Entity from) const {
    if (!world.Exists(from)) return;
    const Entity cloud = Place(from, kDropDepth);
    commands.Set(cloud, Lifetime{kPoisonSeconds});
    commands.Set(cloud, Sheet(12, 6.f, 3, 4, false, 0.75f, 2, kUnderLayer));
  }
  void Coin(Entity from) const {
    if (world.Exists(from)) {
      const Entity coin = Place(from, kDropDepth);
      commands.Set(coin, Lifetime{kCoinSeconds});
      commands.Set(coin, Sheet(9, 5.f, 3, 3, true, 1.f, 5, 0, 0));
    }
    CombatLinks::Active().InsCoin(at);
  }
  void Bomb(Entity from, const HeroHitStats& hero) const {
    if (!world.Exists(from)) return;
    const Entity bomb = Place(from, 1.f);
    commands.Set(bomb, Lifetime{kBombSeconds});
    commands.Set(bomb, Sheet(16, 1.f, 4, 4, true, 2.f, 10, 0));
    // No reach until its animation shows the blast.
    commands.Set(bomb,
                 WeaponComponent{.weaponId = 999,
                                 .weaponKind = WeaponComponent::kArea,
                                 .dmg = hero.abilityBomb == 2
                                            ? hero.weaponFinalDmg
                                            : static_cast<int>(static_cast<float>(hero.heroOneStarDmg) * kBombShare),
                                 .self = bomb,
                                 .tempValue = kBombReach});
  }
  void Riding(Entity on, int frames, bool oneTime, int material) const {
    const Entity made = commands.Create();
    commands.Set(made, engine::ecs::Translation{{at.x, at.y, kDropDepth}});
    commands.Set(made, Sheet(frames, 6.f, 4, 4, oneTime, 0.75f, material, kUnderLayer));
    commands.Set(made, FollowTargetTag{on});
  }
  void Pickle(Entity from, int damage) const {
    if (!world.Exists(from)) return;
    const Entity pickle = Place(from, at.z - 1.f);
    commands.Set(pickle, PickleTag{.targetPos = {at.x, at.y + kPickleRise, at.z}, .dmg = damage});
  }
  void Ice(Entity from) const {
    if (!world.Exists(from)) return;
    commands.Set(Place(from, kDropDepth), Lifetime{kIceSeconds});
    CombatLinks::Active().InIceRange({at.x, at.y});
  }
};

}  // namespace

void EnemyHpSystem::OnUpdate(float dt) {
  enemies.Each([&](Entity entity, SpawnerDeadAni& corpse, SpriteSheetAnimation_Data& sheet,
                   engine::ecs::Translation& place, SpawnerExp& gem, EnemyFxComponent& fx, EnemyComponent& enemy) {
    if (enemy.DeadBySystem) enemy.Hp = 0;
    if (enemy.Hp != 0) {
      Lives(entity, enemy, dt);
      return;
    }
    Dies(entity, place.value, enemy, sheet, gem, fx, corpse);
  });
}

void EnemyHpSystem::Lives(Entity entity, EnemyComponent& enemy, float dt) {
  // Crossers and monsters set to walk straight have no walk to change.
  MoveForward* walk = world().TryGet<MoveForward>(entity);
  const float base = static_cast<float>(enemy.Spd);
  switch (enemy.MonsterType) {
    case EnemyComponent::kSurvivor:
      if (enemy.Hp == enemy.commonValueInt) return;
      enemy.commonValueInt = enemy.Hp;
      DeathDrops{world(), world().Commands(), world().Get<engine::ecs::Translation>(entity).value}.Riding(entity, 16,
                                                                                                          true, 18);
      return;
    case EnemyComponent::kSprinter:
      enemy.commonValueFloat += dt;
      if (enemy.commonValueFloat < kSprintSeconds) return;
      enemy.commonValueFloat = 0.f;
      enemy.commonValueBool = !enemy.commonValueBool;
      if (walk) walk->speed = enemy.commonValueBool ? base * kSprintTimes : base;
      return;
    case EnemyComponent::kBurster: {
      const float hp = static_cast<float>(enemy.Hp), max = static_cast<float>(enemy.MaxHp);
      if (walk) {
        for (const SpeedStep& step : kBursterSteps) {
          if (hp > step.healthShare * max) continue;
          walk->speed = base * step.times;
          break;
        }
      }
      if (max * kBursterBurnShare >= hp && !enemy.commonValueBool) {
        enemy.commonValueBool = true;
        DeathDrops{world(), world().Commands(), world().Get<engine::ecs::Translation>(entity).value}.Riding(entity, 16,
                                                                                                            false, 15);
      }
      return;
    }
    default: return;
  }
}

void EnemyHpSystem::Dies(Entity entity, Vec3 at, EnemyComponent& enemy, const SpriteSheetAnimation_Data& sheet,
                         const SpawnerExp& gem, const EnemyFxComponent& fx, const SpawnerDeadAni& corpse) {
  engine::ecs::World& world = this->world();
  engine::ecs::CommandBuffer& commands = world.Commands();
  CombatLinks& links = CombatLinks::Active();
  if (enemy.isElite) {
    // An elite that lost its scene object has no death to play.
    const EliteTag* elite = world.TryGet<EliteTag>(entity);
    if (engine::Object* object = elite ? elite->eliteTrans.Get() : nullptr) links.EliteDead(object);
  } else {
    const DeathDrops drops{world, commands, at};
    if (world.Exists(corpse.Prefab)) {
      const Entity body = drops.Place(corpse.Prefab, kCorpseDepth);
      commands.Set(body, SpawnerExp{enemy.DeadBySystem ? Entity{} : gem.Prefab});
      commands.Set(body, SpriteSheetAnimation_Data{.frameCount = enemy.DeadAniLen,
                                                   .frameTimerCD = kDeathFrameTime,
                                                   .UvGrid_X = kSheetCells,
                                                   .UvGrid_Y = kSheetCells,
                                                   .flip = sheet.flip,
                                                   .beginXIndex = enemy.DeadKeyBeginX,
                                                   .beginYIndex = enemy.DeadKeyBeginY,
                                                   .isOneTime = true,
                                                   .firstKey = true,
                                                   .scaleX = sheet.scaleX,
                                                   .scaleY = sheet.scaleY,
                                                   .color = kWhite});
      if (fx.isRepeling) {
        commands.Set(body,
                     EnemyDeadTag{.repelTime = fx.repelTime, .repelDire = fx.repelDire, .repelPower = fx.repelPower});
      }
    }
    links.EnemyDead(enemy.DeadBySystem, at);
    if (GlabolData::CurMapKind == kGoldKind) drops.Coin(enemy.coinEntity);
    if (enemy.DeadWillBomb) drops.Poison(enemy.poisonEntity);
    const HeroHitStats hero = links.Hero();
    if (hero.abilityBomb >= 1) {
      // A monster made before the hero had the ability carries no bomb of its own.
      drops.Bomb(world.Exists(enemy.selfBombEntity) ? enemy.selfBombEntity : links.DeathBombTemplate(), hero);
    }
    if (enemy.deadAppearTreasure) links.SpawnTreasure({at.x, at.y + kTreasureLift, 0.f});
    commands.Destroy(enemy.shieldEntity);
    commands.Destroy(enemy.burningEntity);
    drops.DelayedBlast(enemy.bombFireEntity, enemy.Damage);
    if (enemy.MonsterType == EnemyComponent::kPickler) drops.Pickle(links.PickleTemplate(), enemy.Damage);
    if (enemy.MonsterType == EnemyComponent::kIceBurster) drops.Ice(enemy.childEnitty);
    if (enemy.MonsterType == EnemyComponent::kBurster) drops.DelayedBlast(enemy.childEnitty, enemy.Damage);
  }
  links.MonsterGone();
  commands.Destroy(entity);
}

}  // namespace game
