/*
 * Runs the frame's fight for each boss that is neither invincible nor at 0 health: hero weapons
 * first, then the hero's own touch. One HitPass carries the hero's numbers, the links and the
 * command buffer through the whole update, and a BossHit ties it to a single boss. Weapon leads to
 * Damage, Hurt and Dies, and a false result on that path also cancels Contact. FollowPointSystem
 * has to run earlier in the frame, since the tests measure from the positions it writes.
 */
#include "battle/entities/systems/boss_check_system.h"

#include "engine/core/random.h"
#include "engine/ecs/world.h"
#include "engine/scene/object.h"
#include "foundation/state/glabol_data.h"

namespace game {

using engine::Vec2;
using engine::Vec3;
using engine::ecs::Entity;

void FollowPointSystem::OnUpdate(float) {
  bosses.Each([](BossTag& tag, engine::ecs::Translation& place) {
    const engine::Object* boss = tag.bossTrans.Get();
    place.value = boss ? boss->transform().Position() : Vec3{};
  });
}

bool BoxReaches(const BossComponent& boss, Vec2 point, float range) {
  // Limit1 gives the left and top edges, Limit2 the right and Limit3 the bottom. With a box from
  // (-2, -1) to (2, 1) and a range of 0.5, the point (0, 1.4) touches, but (2.3, 1.3) does not,
  // being outside both spans.
  const float left = boss.Limit1.x, right = boss.Limit2.x, top = boss.Limit1.y, bottom = boss.Limit3.y;
  const bool inX = point.x >= left && point.x <= right;
  const bool inY = point.y >= bottom && point.y <= top;
  if (inX && inY) return true;
  if (inX && ((bottom - point.y < range && point.y < bottom) || (point.y - top < range && point.y > top))) return true;
  return inY && ((left - point.x < range && point.x < left) || (point.x - right < range && point.x > right));
}

namespace {

// The fraction is cut off, so small values gain nothing: 5 % of 19 is 0.95 and gives 0.
int Percent(int value, float share) { return static_cast<int>(static_cast<float>(value) * share); }

// Lives for one boss's turn in the query. The methods are const, yet they change the boss and its
// effects through the references held here.
struct BossHit {
  HitPass& pass;
  Entity entity;
  Vec3 at;
  const SpawnerText& text;
  engine::Object* object;
  BossComponent& boss;
  EnemyFxComponent& fx;

  bool Reaches(const WeaponComponent& weapon, Vec3 weaponAt) const {
    if (boss.IsBoxCollision) return BoxReaches(boss, Vec2{weaponAt.x, weaponAt.y}, weapon.range);
    // The 0.5 widens the circle for the boss's body: a range of 1 touches at any distance under
    // 1.5.
    const Vec2 centre = Vec2{weaponAt.x, weaponAt.y} - weapon.touchOffset;
    return engine::Distance(centre, Vec2{at.x, at.y}) < weapon.range + 0.5f;
  }

  /// The bonuses every damage on a boss takes after the critical roll.
  int Bonuses(int dealt) const {
    // Each bonus builds on the one before and is cut to a whole number. With MoreDmgPer at 0.25
    // and both skills, 1000 becomes 1250, then 1312, then 1377.
    dealt += static_cast<int>(GlabolData::MoreDmgPer * static_cast<float>(dealt));
    if (pass.hero.skill2005) dealt += Percent(dealt, 0.05f);
    if (pass.hero.skill2017) dealt += Percent(dealt, 0.05f);
    return dealt;
  }

  Vec3 TextPlace() const {
    const float x = engine::rng::Float(at.x - 0.25f, at.x + 0.25f);
    const float y = engine::rng::Float(at.y - 0.25f, at.y + 0.25f);
    return {x, y, 0.f};
  }

  /// Health, report and death; the new health.
  int Hurt(int dealt, Vec3 textAt, engine::Color color) const {
    pass.ShowNumber(dealt, text.Prefab, textAt, 0.15f, 1.f, color);
    // Health stops at 0: a blow of 50 on 30 leaves 0, not -20. Only a survivor flashes and gets
    // the 0.1 s of recovery that Contact waits out before a ram.
    int now = boss.Hp - dealt;
    if (now < 1) {
      now = 0;
    } else {
      fx.willFx = true;
      fx.recoverTime = 0.1f;
    }
    boss.Hp = now;
    pass.links.BossHpChange(now, boss.maxHp, boss.bossID, object);
    return now;
  }

  void Dies() const {
    pass.links.BossDead(boss.bossID, object);
    pass.commands.Destroy(entity);
  }

  /// False when the boss's processing ends for this frame: a shield took the blow, or the boss died.
  bool Damage(const WeaponComponent& weapon, int base) const {
    // The shield is tested before the roll, so a blocked blow brings no number, credit, heal or
    // energy.
    if (boss.isShielding) {
      if (weapon.desSelfWhenTouch) pass.commands.Destroy(weapon.self);
      pass.links.HitShield(object);
      return false;
    }
    const HitPass::Roll roll = pass.RollCritical(base);
    int dealt = roll.damage;
    const Vec3 textAt = TextPlace();
    if (pass.hero.abilityFullHp == 1) dealt += Percent(base, HitPass::kFullHpBonus);
    // The heal is reckoned from this figure, which leaves out the critical roll and the bonuses in
    // Bonuses.
    int lifeBasis = base;
    if (pass.hero.abilityMoreDmgFullHp == 1 && boss.maxHp == boss.Hp)
      lifeBasis += Percent(lifeBasis, HitPass::kUnhurtBonus);
    dealt = Bonuses(dealt);
    // Kept because Hurt overwrites it. A killing blow heals from the health that was left: a basis
    // of 410 heals 20 on a survivor, but a boss killed with 50 left gives only 2.
    const int old = boss.Hp;
    const int now = Hurt(dealt, textAt, HitPass::TextColor(weapon.weaponLv));
    pass.Credit(weapon, dealt);
    if (weapon.bloodAttack) {
      const int heal = Percent(now > 0 ? lifeBasis : old, 0.05f);
      if (heal != 0) pass.links.AddHp(heal);
    }
    if (weapon.desSelfWhenTouch) pass.commands.Destroy(weapon.self);
    boss.isMainWeaponAttack = weapon.isMainWeapon;
    if (weapon.isMainWeapon) pass.links.AddEnergy();
    if (now == 0) {
      Dies();
      return false;
    }
    return true;
  }

  // True lets the next weapon be tried, so a miss returns true as well. The package opens before
  // the fan test, and a weapon whose fan misses has still opened it.
  bool Weapon(const WeaponComponent& weapon, Vec3 weaponAt) const {
    if (HitPass::Immune(fx, weapon)) return true;
    if (!Reaches(weapon, weaponAt)) return true;
    if (pass.OutsideWindow(weapon, boss.weakState)) return true;
    pass.OpenPackage(weapon, weaponAt);
    if (pass.OutsideFan(weapon, at, boss.IsBoxCollision ? 1.f : 0.5f)) return true;
    const int base = HitPass::BaseDamage(weapon);
    // A base outside 1 to 99999 skips Damage but still counts as a contact, so AfterContact runs.
    const bool goesOn = base < 1 || base > 99999 || Damage(weapon, base);
    // A shield's blow ends everything; a death still lets the weapon's own follow-up run.
    if (goesOn || boss.Hp == 0) pass.AfterContact(weapon, weaponAt);
    return goesOn;
  }

  bool HeroInside() const {
    const Vec3 hero = pass.hero.position;
    if (!boss.IsBoxCollision) return engine::Distance(Vec2{hero.x, hero.y}, Vec2{at.x, at.y}) <= boss.CollisionRange;
    return hero.x >= boss.Limit1.x && hero.x <= boss.Limit2.x && hero.y >= boss.Limit3.y && hero.y <= boss.Limit1.y;
  }

  void Contact() const {
    if (!HeroInside()) return;
    if (!pass.hero.tankSwitch) {
      // Outside the weak state a box boss's touch costs 1 and a round one's its Damage; in the
      // weak state both cost a share of Damage.
      const int full = boss.IsBoxCollision ? 1 : boss.Damage;
      pass.links.BeHit(boss.weakState ? Percent(boss.Damage, HitPass::kWeakTouchShare) : full);
      return;
    }
    if (!pass.CanRam() || fx.recoverTime != 0.f) return;
    if (boss.isShielding) {
      pass.links.HitShield(object);
      return;
    }
    // Each level adds 8 % of 256: level 5 adds 102.4, cut to 102, for a ram of 358.
    int ram = 256 + static_cast<int>(static_cast<float>(GlabolData::MoreDmgLv) * 0.08f * 256.f);
    const Vec3 textAt = TextPlace();
    if (pass.hero.abilityFullHp == 1) ram += Percent(ram, HitPass::kFullHpBonus);
    if (pass.hero.abilityMoreDmgFullHp == 1 && boss.maxHp == boss.Hp) ram += Percent(ram, HitPass::kUnhurtBonus);
    ram = Bonuses(ram);
    pass.links.AddSkillDamage(ram);
    if (Hurt(ram, textAt, {1.f, 1.f, 1.f, 1.f}) == 0) Dies();
  }
};

}  // namespace

void BossCheckSystem::OnUpdate(float dt) {
  HitPass pass(world(), dt);
  // A handful of bosses: the plain list is cheapest, and a box boss's reach is no circle.
  snapshot.useGrid = false;
  snapshot.Take(pass.world);
  bosses.Each([&](Entity entity, engine::ecs::Translation& place, SpawnerText& text, BossTag& tag, BossComponent& boss,
                  EnemyFxComponent& fx) {
    if (boss.isInvincible || boss.Hp <= 0) return;
    const BossHit hit{pass, entity, place.value, text, tag.bossTrans.Get(), boss, fx};
    // Kept outside the lambda because a shield's block or a death must also skip the contact test.
    bool goesOn = true;
    snapshot.Candidates(0, [&](int i) {
      goesOn = hit.Weapon(snapshot.Weapon(i), snapshot.Position(i));
      return goesOn;
    });
    if (goesOn) hit.Contact();
  });
}

}  // namespace game
