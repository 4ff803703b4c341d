#include "battle/entities/systems/enemy_hp_system.h"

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
    commands.Set(Place(from, 2.f), Lifetime{0.65f});
    const Entity blast = commands.Create();
    commands.Set(blast, engine::ecs::Translation{{at.x, at.y, 2.f}});
    commands.Set(blast, OneTimeDmgTag{.range = 1.f, .dmg = damage, .delayTime = 0.35f});
  }
  void Poison(Entity from) const {
    if (!world.Exists(from)) return;
    const Entity cloud = Place(from, 2.f);
    commands.Set(cloud, Lifetime{3.f});
    commands.Set(cloud, Sheet(12, 6.f, 3, 4, false, 0.75f, 2, -100));
  }
  void Coin(Entity from) const {
    if (world.Exists(from)) {
      const Entity coin = Place(from, 2.f);
      commands.Set(coin, Lifetime{0.5f});
      commands.Set(coin, Sheet(9, 5.f, 3, 3, true, 1.f, 5, 0, 0));
    }
    CombatLinks::Active().InsCoin(at);
  }
  void Bomb(Entity from, const HeroHitStats& hero) const {
    if (!world.Exists(from)) return;
    const Entity bomb = Place(from, 1.f);
    commands.Set(bomb, Lifetime{0.3f});
    commands.Set(bomb, Sheet(16, 1.f, 4, 4, true, 2.f, 10, 0));
    // No reach until its animation shows the blast.
    commands.Set(bomb, WeaponComponent{.weaponId = 999,
                                       .weaponKind = 999,
                                       .dmg = hero.abilityBomb == 2
                                                  ? hero.weaponFinalDmg
                                                  : static_cast<int>(static_cast<float>(hero.heroOneStarDmg) * 0.5f),
                                       .self = bomb,
                                       .tempValue = 0.5f});
  }
  void Riding(Entity on, int frames, bool oneTime, int material) const {
    const Entity made = commands.Create();
    commands.Set(made, engine::ecs::Translation{{at.x, at.y, 2.f}});
    commands.Set(made, Sheet(frames, 6.f, 4, 4, oneTime, 0.75f, material, -100));
    commands.Set(made, FollowTargetTag{on});
  }
  void Pickle(Entity from, int damage) const {
    if (!world.Exists(from)) return;
    const Entity pickle = Place(from, at.z - 1.f);
    commands.Set(pickle, PickleTag{.targetPos = {at.x, at.y + 10.f, at.z}, .dmg = damage});
  }
  void Ice(Entity from) const {
    if (!world.Exists(from)) return;
    commands.Set(Place(from, 2.f), Lifetime{0.65f});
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
    case 9:
      if (enemy.Hp == enemy.commonValueInt) return;
      enemy.commonValueInt = enemy.Hp;
      DeathDrops{world(), world().Commands(), world().Get<engine::ecs::Translation>(entity).value}.Riding(entity, 16,
                                                                                                          true, 18);
      return;
    case 8:
      enemy.commonValueFloat += dt;
      if (enemy.commonValueFloat < 1.f) return;
      enemy.commonValueFloat = 0.f;
      enemy.commonValueBool = !enemy.commonValueBool;
      if (walk) walk->speed = enemy.commonValueBool ? base * 7.f : base;
      return;
    case 6: {
      const float hp = static_cast<float>(enemy.Hp), max = static_cast<float>(enemy.MaxHp);
      if (walk) {
        if (hp <= 0.2f * max) {
          walk->speed = base * 9.f;
        } else if (hp <= 0.4f * max) {
          walk->speed = base * 7.f;
        } else if (hp <= 0.6f * max) {
          walk->speed = base * 6.f;
        } else if (hp <= 0.8f * max) {
          walk->speed = base * 4.f;
        }
      }
      if (max * 0.8f >= hp && !enemy.commonValueBool) {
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
      const Entity body = drops.Place(corpse.Prefab, 0.01f);
      commands.Set(body, SpawnerExp{enemy.DeadBySystem ? Entity{} : gem.Prefab});
      commands.Set(body, SpriteSheetAnimation_Data{.frameCount = enemy.DeadAniLen,
                                                   .frameTimerCD = 6.f,
                                                   .UvGrid_X = 32,
                                                   .UvGrid_Y = 32,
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
    if (GlabolData::CurMapKind == 2) drops.Coin(enemy.coinEntity);
    if (enemy.DeadWillBomb) drops.Poison(enemy.poisonEntity);
    const HeroHitStats hero = links.Hero();
    if (hero.abilityBomb >= 1) {
      // A monster made before the hero had the ability carries no bomb of its own.
      drops.Bomb(world.Exists(enemy.selfBombEntity) ? enemy.selfBombEntity : links.DeathBombTemplate(), hero);
    }
    if (enemy.deadAppearTreasure) links.SpawnTreasure({at.x, at.y + 0.2f, 0.f});
    commands.Destroy(enemy.shieldEntity);
    commands.Destroy(enemy.burningEntity);
    drops.DelayedBlast(enemy.bombFireEntity, enemy.Damage);
    if (enemy.MonsterType == 10) drops.Pickle(links.PickleTemplate(), enemy.Damage);
    if (enemy.MonsterType == 7) drops.Ice(enemy.childEnitty);
    if (enemy.MonsterType == 6) drops.DelayedBlast(enemy.childEnitty, enemy.Damage);
  }
  // Elites never enter the monster count, so they must not leave it either.
  if (!enemy.isElite) links.MonsterGone();
  commands.Destroy(entity);
}

}  // namespace game
