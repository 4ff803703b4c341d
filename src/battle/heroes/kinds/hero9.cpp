/*
 * Throws sets of swords along the stick. WeaponAttack counts attacks and adds a second set when
 * the count reaches attackSkillNum; insSword picks the set and insOneSword throws each sword after
 * its own delay. While isSkilling is set, the ordinary swords do half as much damage again, and a
 * threshold of 1 brings the second set with every attack. Reaching the evolved level locks the
 * hero until the clip "Show" ends, and endTransformation then leaves it in that same skill state.
 */
#include "battle/heroes/kinds/hero9.h"

#include <algorithm>

#include "battle/heroes/hero_manager.h"
#include "battle/heroes/shared/aim.h"
#include "battle/heroes/shared/fx.h"
#include "battle/heroes/shared/hero_sounds.h"
#include "battle/heroes/shared/weapon_spawn.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"

namespace game {

REGISTER_BEHAVIOUR(Hero9);

namespace {

/// Seconds a sword and its look last; it flies 5 units a second.
constexpr float kLifeTime = 0.75f;
constexpr float kSwordSpeed = 5.f;
/// Seconds each level card takes off the cooldown, outside the skill.
constexpr float kCooldownPerLevel = 0.15f;
/// The number under which the swords' damage is credited: none of the hero weapons'.
constexpr int kSwordId = 61;
constexpr const char* kBai1 = "FX_S_Boss_Bai1";
constexpr const char* kBai3 = "FX_S_Boss_Bai3";
constexpr const char* kBai4 = "FX_S_Boss_Bai4_1";

}  // namespace

void Hero9::initHeroMore() {
  crosshair = object().FindChild("Crosshair");
  CallEvery("rotWeapon", 0.f, 0.002f, &Hero9::rotWeapon);
  // Gives a hero that starts above level 1 the cuts its earlier levels would have brought: level 4
  // takes off 3 x 0.15 = 0.45 s.
  Manager().ShortenTotalMana(static_cast<float>(weaponLv - 1) * kCooldownPerLevel);
  if (Manager().isSkill59) Manager().SkillSustainTime += 4.f;
}

void Hero9::rotWeapon() {
  if (crosshair) TrackStick(crosshair->transform(), finger(), -180.f);
}

void Hero9::WeaponAttack() {
  if (skillBefore) return;
  PlaySfx(Sfx::kSwordSwish);
  attackTimes += 1;
  const engine::Vec2 direction = Aim(finger());
  insSword(direction, false);
  // After SkillFinish the threshold is 5, so every fifth attack throws the extra set and restarts
  // the count.
  if (attackTimes >= attackSkillNum) {
    attackTimes = 0;
    insSword(direction, true);
  }
}

void Hero9::insSword(engine::Vec2 d, bool isSkill) {
  // `delay` counts from the attack, not from the sword before. `share` multiplies the hero's final
  // damage, and `scale` sizes both the look and the hit.
  struct Sword {
    float turn;
    float delay;
    float share;
    float scale;
    const char* look;
  };
  const auto throwAll = [&](std::initializer_list<Sword> swords) {
    for (const Sword& sword : swords) {
      StartRoutine(insOneSword(sword.look, engine::Rotated(d, sword.turn), sword.delay, sword.share, sword.scale));
    }
  };
  if (isSkill) {
    throwAll({{-1.5f, 0.2f, 1.f, 1.f, kBai1},
              {-0.75f, 0.3f, 1.f, 1.f, kBai1},
              {0.75f, 0.4f, 1.f, 1.f, kBai1},
              {1.5f, 0.5f, 1.f, 1.f, kBai1}});
    // Doubles the set to eight, going on at the same 0.1 s spacing so that the last sword leaves
    // at 0.9 s.
    if (Manager().isSkill58) {
      throwAll({{-2.25f, 0.6f, 1.f, 1.f, kBai1},
                {-3.f, 0.7f, 1.f, 1.f, kBai1},
                {-3.75f, 0.8f, 1.f, 1.f, kBai1},
                {-4.5f, 0.9f, 1.f, 1.f, kBai1}});
    }
    return;
  }
  const float m = isSkilling ? 1.5f : 1.f;
  if (weaponLv < kEvolvedLevel) {
    // Just the leading sword grows with the level: at level 5 its scale is 1.4, and insOneSword
    // gives its hit 0.5 + 0.25 x 0.4 = 0.6.
    const float first = 1.f + 0.1f * static_cast<float>(weaponLv - 1);
    throwAll({{0.f, 0.f, m, first, kBai1}, {0.4f, 0.2f, m, 1.f, kBai1}, {-0.4f, 0.2f, m, 1.f, kBai1}});
    return;
  }
  // Two waves of three, the second at four fifths of the damage: 3 + 2.4 = 5.4 times the final
  // damage if all six hit, or 8.1 during the skill.
  throwAll({{0.f, 0.f, m, 1.f, kBai3},
            {0.4f, 0.1f, m, 1.f, kBai3},
            {-0.4f, 0.1f, m, 1.f, kBai3},
            {0.f, 0.3f, 0.8f * m, 1.f, kBai4},
            {0.4f, 0.4f, 0.8f * m, 1.f, kBai4},
            {-0.4f, 0.4f, 0.8f * m, 1.f, kBai4}});
}

// `fxName` is taken by value because the routine outlives the caller's argument while it waits.
engine::Routine Hero9::insOneSword(std::string fxName, engine::Vec2 dire, float delay, float dmgPer, float scale) {
  // The damage and the heading are those of the moment of the attack; the place, that of the throw.
  const int dmg = static_cast<int>(dmgPer * static_cast<float>(WeaponFinalDmg()));
  const float turn = Heading(dire, HeadingSide::ByVector);
  if (delay > 0.f) co_await engine::WaitSeconds(delay);
  const engine::Vec3 from = HeroManager::POS();
  engine::Object& look = SpawnFx("Fx/" + fxName, {.position = from, .angle = turn, .scale = scale, .life = kLifeTime});
  look.transform().SetLocalScale(engine::Vec3{scale, scale, scale});
  WeaponComponent sword = StraightShot(kSwordId, weaponLv, dmg, 0.5f + 0.25f * (scale - 1.f), dire, kSwordSpeed);
  sword.isMainWeapon = true;
  sword.hitFx = 1;
  SpawnHit(world(), Manager().bulletEmptyEntity, from, sword,
           {.self = false, .lifetime = kLifeTime, .rotation = turn, .carries = &look});
}

void Hero9::ChangeWeaponLv(int lv) {
  // The stored level is capped, but the test further down uses the level as passed, so a level
  // beyond the evolved one still cuts the cooldown without playing the transformation again.
  weaponLv = std::min(lv, kEvolvedLevel);
  if (isSkilling) {
    tempMana -= 0.3f;
  } else {
    Manager().ShortenTotalMana(kCooldownPerLevel);
  }
  if (lv != kEvolvedLevel) return;
  HeroManager& manager = Manager();
  // Both switches and lv6Before are undone in endTransformation, so each way out of here at this
  // level must reach it. lv6Before makes OnMove and OnIdle return early, which keeps their loops
  // from replacing the clip.
  manager.MoveSwitch = manager.FireSwitch = false;
  lv6Before = true;
  engine::animation::Skeleton* figure = skeleton();
  if (!figure || !figure->HasAnimation("Show")) {
    // A figure without the clip would hold the hero for good.
    endTransformation();
    return;
  }
  figure->SetAnimation(0, "Show", false).OnComplete({this, &Hero9::endTransformation});
}

// Runs when the clip ends, or directly when there is none. The skill state it sets lasts until
// SkillFinish.
void Hero9::endTransformation() {
  skillBefore = false;
  lv6Before = false;
  attackTimes = 0;
  attackSkillNum = 1;
  isSkilling = true;
  Invincible = false;
  HeroManager& manager = Manager();
  manager.MoveSwitch = manager.FireSwitch = true;
}

void Hero9::LaunchSkill() {
  attackTimes = 0;
  attackSkillNum = 1;
  isSkilling = true;
}

// Swords still waiting in insOneSword keep the skill's damage, as their share was settled when
// they were ordered.
void Hero9::SkillFinish() {
  isSkilling = false;
  attackSkillNum = 5;
  attackTimes = 0;
}

void Hero9::OnMove() {
  if (skillBefore || lv6Before) return;
  if (weaponLv < kEvolvedLevel) {
    HeroBase::OnMove();
    return;
  }
  // The evolved walk in place of the plain one, rather than both in turn, which would restart each every frame.
  loopIfNot("Move2");
  clampToCorridor();
  applyOverrideZ();
  checkSkillWeapon();
}

// Follows the same split as OnMove: nothing during the transformation, the base's idle below the
// evolved level, and the evolved clip from there on.
void Hero9::OnIdle() {
  if (skillBefore || lv6Before) return;
  if (weaponLv < kEvolvedLevel) {
    HeroBase::OnIdle();
    return;
  }
  loopIfNot("Idle2");
  checkAbilityFort();
}

}  // namespace game
