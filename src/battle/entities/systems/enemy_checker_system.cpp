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
    if (auto* mass = world.TryGet<engine::ecs::PhysicsMass>(entity)) mass->inverseMass = 0.1f;
  }

  void BreakShield() const {
    pass.commands.Destroy(enemy.shieldEntity);
    enemy.shieldEntity = {};
    fx.recoverTime = 0.2f;
    enemy.burningLaunch = true;
    // A crosser has no walk to speed up.
    if (MoveForward* walk = pass.world.TryGet<MoveForward>(entity)) walk->speed *= 7.f;
  }

  void Damage(const WeaponComponent& weapon, int base) const {
    CombatLinks& links = pass.links;
    fx.willFx = true;
    fx.recoverTime = 0.2f;
    HitPass::Roll roll = pass.RollCritical(base);
    int dealt = roll.damage;
    int recorded = base;
    if (pass.hero.abilityFullHp == 1) dealt += static_cast<int>(static_cast<float>(base) * 0.1f);
    if (pass.hero.abilityMoreDmgFullHp == 1 && enemy.MaxHp == enemy.Hp) {
      recorded += static_cast<int>(static_cast<float>(recorded) * 0.3f);
    }
    dealt += static_cast<int>(GlabolData::MoreDmgPer * static_cast<float>(dealt));
    pass.ShowNumber(dealt, text.Prefab, at, HitPass::kDigitSpacing, -99.f, HitPass::TextColor(weapon.weaponLv),
                    roll.critical ? text.CritPrefab : Entity{});
    const int old = enemy.Hp;
    int now = old - dealt;
    if (enemy.MonsterType == 9 && now <= 0 && !enemy.commonValueBool) {
      enemy.commonValueBool = true;
      now = 1;
    }
    links.PlaySE(Sfx::kWeaponHit);
    fx.isRepeling = true;
    fx.repelTime = 0.f;
    fx.repelDire = engine::Normalize(Vec3{at.x - pass.hero.position.x, at.y - pass.hero.position.y, 0.f});
    fx.repelPower = enemy.MonsterType == 9 ? 35.f : weapon.repelPower;
    pass.Credit(weapon, recorded);
    if (weapon.bloodAttack) {
      const int heal = static_cast<int>(static_cast<float>(now > 0 ? recorded : old) * 0.01f);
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
      fx.slowTime = 3.f;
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
    if (pass.OutsideFan(weapon, at, 0.5f)) return true;
    const int base = HitPass::BaseDamage(weapon);
    if (base >= 1 && base <= 99999 && !enemy.IsFence) Damage(weapon, base);
    pass.AfterContact(weapon, weaponAt);
    return true;
  }

  void Contact() const {
    const float distance = engine::Distance(Vec2{pass.hero.position.x, pass.hero.position.y}, Vec2{at.x, at.y});
    if (enemy.attackArea >= distance) {
      pass.links.BeHit(enemy.weakState ? static_cast<int>(static_cast<float>(enemy.Damage) * 0.3f) : enemy.Damage);
    }
    if (!pass.CanRam() || distance > (pass.hero.skill38 ? 1.f : 0.75f)) return;
    int ram = static_cast<int>(static_cast<float>(pass.hero.weaponFinalDmg) * 0.6f);
    if (pass.hero.abilityMoreDmgFullHp == 1 && enemy.MaxHp == enemy.Hp) {
      ram += static_cast<int>(static_cast<float>(ram) * 0.3f);
    }
    pass.ShowNumber(ram, text.Prefab, at, HitPass::kDigitSpacing, -99.f, {1.f, 1.f, 1.f, 1.f});
    int now = enemy.Hp - ram;
    if (now <= 0) {
      if (pass.hero.abilityFullHpKill == 1 && enemy.Hp == enemy.MaxHp) pass.links.SprintAfterKill();
      now = 0;
    } else {
      fx.willFx = true;
      fx.recoverTime = 0.2f;
    }
    enemy.Hp = now;
  }

  void RidersFollow() const {
    if (!enemy.shieldEntity.IsNull())
      pass.commands.Set(enemy.shieldEntity, engine::ecs::Translation{{at.x, at.y, 2.f}});
    if (!enemy.burningEntity.IsNull() && enemy.burningLaunch) {
      pass.commands.Set(enemy.burningEntity, engine::ecs::Translation{{at.x, at.y, 2.f}});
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
