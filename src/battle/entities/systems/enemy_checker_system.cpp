#include "battle/entities/systems/enemy_checker_system.h"

#include "battle/entities/systems/combat_sounds.h"

#include "engine/ecs/physics.h"
#include "engine/ecs/world.h"
#include "foundation/state/glabol_data.h"

namespace game {

using engine::Vec2;
using engine::Vec3;
using engine::ecs::Entity;

namespace {

/// Seconds a hit (or a broken shield) keeps ordinary weapons off the monster.
constexpr float kImmuneSeconds = 0.2f;
/// While held by a stopping weapon an enemy is pushed a tenth as far.
constexpr float kHeldInverseMass = 0.1f;
/// A monster whose shield breaks burns and runs this many times as fast.
constexpr float kBurningSpeedUp = 7.f;
/// How hard a survivor is thrown back by every hit.
constexpr float kSurvivorThrow = 35.f;
/// The share of a hit a blood-drinking weapon heals.
constexpr float kLifeSteal = 0.01f;
/// Seconds a damaging slow lasts.
constexpr float kSlowSeconds = 3.f;
/// A fan weapon hits within this share of its opening.
constexpr float kFanShare = 0.5f;
/// A damage above this is a broken record and hits nothing.
constexpr int kMostDamage = 99999;
/// A ram hits for this share of the main weapon's damage, within this reach (the wider one with skill 38).
constexpr float kRamShare = 0.6f;
constexpr float kRamReach = 0.75f;
constexpr float kWideRamReach = 1.f;
/// Damage numbers stand in front of everything.
constexpr float kDigitDepth = -99.f;
/// A shield and a flame ride over their monster.
constexpr float kRiderDepth = 2.f;

struct EnemyHit {
  HitPass& pass;
  Entity entity;
  Vec3 at;
  const SpawnerText& text;
  EnemyComponent& enemy;
  EnemyFxComponent& fx;

  /// Holds the enemy still for a frame and lets it be pushed meanwhile.
  void Stop() const {
    engine::ecs::World& world = pass.world;
    if (MoveForward* walk = world.TryGet<MoveForward>(entity)) {
      walk->isStop = true;
    } else if (MoveDiagonalComponent* cross = world.TryGet<MoveDiagonalComponent>(entity)) {
      cross->isStop = true;
    } else {
      return;
    }
    if (auto* mass = world.TryGet<engine::ecs::PhysicsMass>(entity)) mass->inverseMass = kHeldInverseMass;
  }

  void BreakShield() const {
    pass.commands.Destroy(enemy.shieldEntity);
    enemy.shieldEntity = {};
    fx.recoverTime = kImmuneSeconds;
    enemy.burningLaunch = true;
    // A crosser has no walk to speed up.
    if (MoveForward* walk = pass.world.TryGet<MoveForward>(entity)) walk->speed *= kBurningSpeedUp;
  }

  void Damage(const WeaponComponent& weapon, int base) const {
    CombatLinks& links = pass.links;
    fx.willFx = true;
    fx.recoverTime = kImmuneSeconds;
    HitPass::Roll roll = pass.RollCritical(base);
    int dealt = roll.damage;
    int recorded = base;
    if (pass.hero.abilityFullHp == 1) dealt += static_cast<int>(static_cast<float>(base) * HitPass::kFullHpBonus);
    if (pass.hero.abilityMoreDmgFullHp == 1 && enemy.MaxHp == enemy.Hp) {
      recorded += static_cast<int>(static_cast<float>(recorded) * HitPass::kUnhurtBonus);
    }
    dealt += static_cast<int>(GlabolData::MoreDmgPer * static_cast<float>(dealt));
    pass.ShowNumber(dealt, text.Prefab, at, HitPass::kDigitSpacing, kDigitDepth, HitPass::TextColor(weapon.weaponLv),
                    roll.critical ? text.CritPrefab : Entity{});
    const int old = enemy.Hp;
    int now = old - dealt;
    if (enemy.MonsterType == EnemyComponent::kSurvivor && now <= 0 && !enemy.commonValueBool) {
      enemy.commonValueBool = true;
      now = 1;
    }
    links.PlaySE(Sfx::kWeaponHit);
    fx.isRepeling = true;
    fx.repelTime = 0.f;
    fx.repelDire = engine::Normalize(Vec3{at.x - pass.hero.position.x, at.y - pass.hero.position.y, 0.f});
    fx.repelPower = enemy.MonsterType == EnemyComponent::kSurvivor ? kSurvivorThrow : weapon.repelPower;
    pass.Credit(weapon, recorded);
    if (weapon.bloodAttack) {
      const int heal = static_cast<int>(static_cast<float>(now > 0 ? recorded : old) * kLifeSteal);
      if (heal != 0) links.AddHp(heal);
    }
    if (now <= 0) {
      if (pass.hero.abilityFullHpKill == 1 && enemy.MaxHp == old) links.SprintAfterKill();
      links.AddMuseumExp(weapon.weaponId);
      now = 0;
    } else if (weapon.willPlayFx && !enemy.isElite && pass.world.Exists(enemy.bloodEntity)) {
      const Entity blood = pass.commands.Instantiate(enemy.bloodEntity);
      pass.commands.Set(blood, engine::ecs::Translation{at});
      links.PlaySE(Sfx::kBlood);
    }
    enemy.Hp = now;
    if (weapon.hitFx != 0) links.HitFx(weapon.hitFx, at);
    if (weapon.isMainWeapon) links.AddEnergy();
    if (weapon.desSelfWhenTouch) pass.commands.Destroy(weapon.self);
  }

  /// False when the enemy's processing ends for this frame.
  bool Weapon(const WeaponComponent& weapon, Vec3 weaponAt) const {
    if (HitPass::Immune(fx, weapon)) return true;
    const Vec2 centre = Vec2{weaponAt.x, weaponAt.y} - weapon.touchOffset;
    if (!(engine::Distance(centre, Vec2{at.x, at.y}) < weapon.range)) return true;
    if (enemy.isInvi) return false;
    if (pass.OutsideWindow(weapon, enemy.weakState)) return true;
    if (weapon.isSlowdownWeapon) {
      fx.isSlowdowning = true;
      return true;
    }
    if (weapon.isSlowdownWeaponWithDmg) {
      fx.isSlowdowning = true;
      fx.slowTime = kSlowSeconds;
    }
    pass.OpenPackage(weapon, weaponAt);
    if (weapon.isSnowballAttack) {
      fx.isFollowEntity = true;
      fx.followEntity = weapon.snowEntity;
    }
    if (!enemy.shieldEntity.IsNull()) {
      BreakShield();
      return true;
    }
    if (weapon.IsStopMoveAttack) Stop();
    if (pass.OutsideFan(weapon, at, kFanShare)) return true;
    const int base = HitPass::BaseDamage(weapon);
    if (base >= 1 && base <= kMostDamage && !enemy.IsFence) Damage(weapon, base);
    pass.AfterContact(weapon, weaponAt);
    return true;
  }

  void Contact() const {
    const float distance = engine::Distance(Vec2{pass.hero.position.x, pass.hero.position.y}, Vec2{at.x, at.y});
    if (enemy.attackArea >= distance) {
      pass.links.BeHit(enemy.weakState ? static_cast<int>(static_cast<float>(enemy.Damage) * HitPass::kWeakTouchShare)
                                       : enemy.Damage);
    }
    if (!pass.CanRam() || distance > (pass.hero.skill38 ? kWideRamReach : kRamReach)) return;
    int ram = static_cast<int>(static_cast<float>(pass.hero.weaponFinalDmg) * kRamShare);
    if (pass.hero.abilityMoreDmgFullHp == 1 && enemy.MaxHp == enemy.Hp) {
      ram += static_cast<int>(static_cast<float>(ram) * HitPass::kUnhurtBonus);
    }
    pass.ShowNumber(ram, text.Prefab, at, HitPass::kDigitSpacing, kDigitDepth, {1.f, 1.f, 1.f, 1.f});
    int now = enemy.Hp - ram;
    if (now <= 0) {
      if (pass.hero.abilityFullHpKill == 1 && enemy.Hp == enemy.MaxHp) pass.links.SprintAfterKill();
      now = 0;
    } else {
      fx.willFx = true;
      fx.recoverTime = kImmuneSeconds;
    }
    enemy.Hp = now;
  }

  void RidersFollow() const {
    if (!enemy.shieldEntity.IsNull())
      pass.commands.Set(enemy.shieldEntity, engine::ecs::Translation{{at.x, at.y, kRiderDepth}});
    if (!enemy.burningEntity.IsNull() && enemy.burningLaunch) {
      pass.commands.Set(enemy.burningEntity, engine::ecs::Translation{{at.x, at.y, kRiderDepth}});
    }
  }
};

}  // namespace

void EnemyCheckerSystem::OnUpdate(float dt) {
  HitPass pass(world(), dt);
  snapshot.useGrid = useGrid;
  snapshot.Take(pass.world);
  if (snapshot.Size() > 0 && useGrid) {
    places.clear();
    enemies.Each([&](engine::ecs::Translation& place, SpawnerText&, EnemyComponent&, EnemyFxComponent&) {
      places.push_back({place.value.x, place.value.y});
    });
    snapshot.Expect(places);
  }
  int k = 0;
  enemies.Each([&](Entity entity, engine::ecs::Translation& place, SpawnerText& text, EnemyComponent& enemy,
                   EnemyFxComponent& fx) {
    const EnemyHit hit{pass, entity, place.value, text, enemy, fx};
    bool goesOn = true;
    if (snapshot.Size() > 0) {
      snapshot.Candidates(k, [&](int i) {
        goesOn = hit.Weapon(snapshot.Weapon(i), snapshot.Position(i));
        return goesOn;
      });
    }
    ++k;
    if (!goesOn) return;
    hit.Contact();
    hit.RidersFollow();
  });
}

}  // namespace game
