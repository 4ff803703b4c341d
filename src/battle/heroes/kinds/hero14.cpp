/*
 * Fires bursts at the nearest enemy in range and, while the skill runs, lets a bullet's hit
 * scatter further rounds. Each bullet of a burst is its own routine, delayed by its index, and
 * picks its target only when it leaves. Hits come back through CarrierHit, which passes this
 * weapon's on to InsBomb for the chance roll. Level 6 trades the burst for single bullets on a
 * very short cooldown.
 */
#include "battle/heroes/kinds/hero14.h"

#include <cmath>

#include "battle/heroes/hero_manager.h"
#include "battle/heroes/shared/aim.h"
#include "battle/heroes/shared/fx.h"
#include "battle/heroes/shared/target_search.h"
#include "battle/heroes/shared/weapon_spawn.h"
#include "engine/core/random.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "foundation/logging/game_debug.h"

namespace game {

REGISTER_BEHAVIOUR(Hero14);

namespace {

constexpr int kWeaponId = 114;
constexpr int kSingleLevel = 6;
/// Seconds between the bullets of a burst, and the single bullet's cooldown at level 6.
constexpr float kBurstGap = 0.15f;
constexpr float kSingleCooldown = 0.12f;
constexpr float kScatterSpeed = 6.f;
/// Seconds a trail outlives its shot.
constexpr float kTrailLife = 2.f;

}  // namespace

void Hero14::OnStart() {
  // Keeps a muzzle that has already been found; initHeroMore looks it up too.
  if (!firePosTrans) firePosTrans = object().FindChild("Gun/FirePos");
}

void Hero14::initHeroMore() {
  HeroManager& manager = Manager();
  manager.SkillSustainTime = 15.f;
  if (manager.isSkill62) manager.Crit += 10.f;
  if (manager.isSkill63) curHit = 30.f;
  // bulletAngles must hold at least this many entries, since the scatter loop indexes it
  // unchecked.
  if (manager.isSkill64) skillBulletNum = 8;
  firePosTrans = object().FindChild("Gun/FirePos");
}

void Hero14::ChangeWeaponLv(int lv) {
  HeroBase::ChangeWeaponLv(lv);
  // One bullet a level: level 3 fires at 0, 0.15 and 0.3 s. Level 6 overrides this just below.
  fireNum = lv;
  if (weaponLv == kSingleLevel) {
    fireNum = 1;
    Manager().SetTotalMana(kSingleCooldown);
  }
}

// --- The rifle ---

void Hero14::WeaponAttack() {
  GameDebug::LogShowy("ATKING", LogKind::MainThread);
  for (int index = 0; index < fireNum; ++index) StartRoutine(fireOneTime(index));
}

engine::Routine Hero14::fireOneTime(int index) {
  co_await engine::WaitSeconds(static_cast<float>(index) * kBurstGap);
  // Each bullet looks again as it leaves, so one burst may spread over several enemies.
  const std::optional<FoundEnemy> target = NearestEnemy(world(), engine::XY(transform().Position()), checkDist);
  // Only this bullet is dropped; later ones of the burst still look for a target.
  if (!target) co_return;
  const engine::Vec3 muzzle = firePosTrans ? firePosTrans->transform().Position() : transform().Position();
  // Range is measured from the hero, but the aim is taken from the muzzle, so the shot's line
  // passes through the target.
  const engine::Vec2 d = engine::Normalize(target->position - engine::XY(muzzle));
  const float heading = Heading(d, HeadingSide::ByVector);
  WeaponComponent bullet = StraightShot(kWeaponId, weaponLv, WeaponFinalDmg(), 0.3f, d, bulletSpd);
  bullet.desSelfWhenTouch = true;
  // The scatter rounds share this weapon's number but don't set this flag, which keeps them from
  // scattering in turn.
  bullet.carrier = true;
  bullet.isMainWeapon = true;
  bullet.IsFxToEntityDes = true;
  engine::Object& trail = SpawnFx(weaponLv == kSingleLevel ? "Fx/FX_Character14_Trail2" : "Fx/FX_Character14_Trail",
                                  {.position = muzzle, .angle = heading});
  SpawnHit(world(), Manager().bullet14Entity, muzzle, bullet,
           {.visual = &trail, .visualLife = kTrailLife, .rotation = heading});
}

// --- The scatter rounds ---

void Hero14::CarrierHit(int weaponId, engine::Vec3 at, float) {
  if (weaponId == kWeaponId) InsBomb(at);
}

void Hero14::InsBomb(engine::Vec3 pos) {
  if (!skillLaunch) return;
  // A roll equal to the chance passes: at 30, a roll of 30 scatters and 31 doesn't.
  if (curHit >= static_cast<float>(engine::rng::Int(0, 100))) StartRoutine(insBulletMainThread(pos));
}

engine::Routine Hero14::insBulletMainThread(engine::Vec3 pos) {
  // Puts the spawning a frame after the hit is reported; the position was copied, so it holds even
  // if the bullet is gone.
  co_await engine::NextFrame();
  const int dmg = weaponLv == kSingleLevel ? WeaponFiveDmg() : WeaponFinalDmg();
  for (int k = 0; k < skillBulletNum; ++k) {
    const float a = bulletAngles[static_cast<std::size_t>(k)];
    // Angles count anticlockwise from straight up: 0 flies along +y and 90 along -x. The look and
    // the hit are turned by the same degrees.
    const float radians = a * engine::kRadiansPerDegree;
    // They pass through what they hit and burst no further.
    const WeaponComponent round =
        StraightShot(kWeaponId, weaponLv, dmg, 0.3f, {-std::sin(radians), std::cos(radians)}, kScatterSpeed);
    engine::Object& trail = SpawnFx("Fx/FX_Character14_Trail2", {.position = pos, .angle = a});
    SpawnHit(world(), Manager().bullet14Entity, pos, round,
             {.visual = &trail, .visualLife = kTrailLife, .rotation = a});
  }
}

}  // namespace game
