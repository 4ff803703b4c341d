/*
 * Fires at the nearest enemy in timed volleys below the flame level, and from that level on
 * streams flame along the stick. A volley attack finds a target, turns the hero to it and locks
 * the facing; fire then reschedules itself until the burst is done, and delayFinish releases the
 * lock. The skill either throws rounds of bottles that leave burning patches, or sends one fire
 * trail round a square. The flags for moving and firing, with the animation suffix, keep walking,
 * standing and shooting from overriding each other's animations.
 */
#include "battle/heroes/kinds/hero5.h"

#include <cmath>

#include "battle/entities/components/enemy_components.h"
#include "battle/heroes/hero_manager.h"
#include "battle/heroes/shared/aim.h"
#include "battle/heroes/shared/fx.h"
#include "battle/heroes/shared/target_search.h"
#include "battle/heroes/shared/timing.h"
#include "battle/heroes/shared/weapon_spawn.h"
#include "engine/animation/skeleton.h"
#include "engine/ecs/world.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/joystick.h"
#include "foundation/state/glabol_data.h"

namespace game {

REGISTER_BEHAVIOUR(Hero5);

namespace {

/// The hero weapon's number, under which its damage is credited.
constexpr int kWeaponId = 105;
constexpr int kFlameLevel = 6;
/// Sheet materials of the gun's bullet and of a burning patch.
constexpr int kBulletSheet = 9;
constexpr int kFireSheet = 3;
/// The straight mover takes a bullet's speed x 0.05 units a second.
constexpr float kBulletSpeed = 140.f;
constexpr float kVolleyGap = 0.15f;
constexpr float kBottleRadius = 1.8f;
// Radians between neighbouring bottles: ten steps make 6.2, just short of a full circle of 6.28,
// so the last bottle lands beside the first and not on it.
constexpr float kBottleStep = 0.62f;
constexpr int kBottlesPerThrow = 10;
/// Seconds between a throw and its patch.
constexpr float kBottleFlight = 0.5f;
/// The fire trail's run round the square, and how often it leaves a patch.
constexpr float kTrailSpeed = 12.f;
constexpr float kTrailPatchEvery = 0.025f;

}  // namespace

void Hero5::OnStart() { FindParts(); }

// Also called from ChangeWeaponLv, which may need the flame part before OnStart has looked it up.
// The choice between the two flame looks depends on isSkill45 at the moment of the call.
void Hero5::FindParts() {
  insPointTrans = object().FindChild("InsPoint");
  fireFx = object().FindChild("huoxing");
  muzzleFx = object().FindChild("InsPoint/qiangkou");
  const bool stream = HeroManager::Instance && HeroManager::Instance->isSkill45;
  fireWeaponTrans = object().FindChild(stream ? "FX_J005_atkend_3" : "FX_J005_atkend_2");
}

engine::Vec3 Hero5::FirePoint() const {
  return insPointTrans ? insPointTrans->transform().Position() : transform().Position();
}

float Hero5::Angle(engine::Vec2 v) const {
  // The comparison is exact, so a mirrored hero must have a scale of precisely -1, as onFindTarget
  // sets it.
  return Heading(v, HeadingSide::ByMirror, transform().LocalScale().x == -1.f);
}

engine::Vec3 Hero5::GetCirclePoint(int index) const {
  const engine::Vec3 hero = HeroManager::POS();
  const float angle = kBottleStep * static_cast<float>(index);
  return {hero.x + kBottleRadius * std::cos(angle), hero.y + kBottleRadius * std::sin(angle), 0.f};
}

// --- The gun ---

void Hero5::FindNearestTarget() {
  const std::optional<FoundEnemy> found = NearestEnemy(world(), engine::XY(transform().Position()), kCheckArea);
  if (found) {
    targetEntity = found->entity;
    targetEntityPos = found->position;
  } else {
    // Only the position marks a failed search; targetEntity keeps its earlier value, so test the
    // position before using either.
    targetEntityPos = kNoTarget;
  }
}

void Hero5::WeaponAttack() {
  if (weaponLv >= kFlameLevel) {
    fireFlame();
    return;
  }
  FindNearestTarget();
  const engine::Vec2 off = targetEntityPos - kNoTarget;
  // Leaving here, before onFindTarget, means that an attack without a target never locks the
  // facing or sets isFiring.
  if (engine::Dot(off, off) < 1e-10f) return;
  onFindTarget();
}

void Hero5::onFindTarget() {
  Manager().CanFlipHero = false;
  const bool right = targetEntityPos.x > transform().Position().x;
  // The turn comes before the first volley because Angle reads this scale and the muzzle, a child
  // of the hero, moves with it. An enemy at exactly the same x makes the hero face left.
  transform().SetLocalScale(engine::Vec3{right ? 1.f : -1.f, 1.f, 1.f});
  isFiring = true;
  fire();
}

// One volley of three bullets. An attack has as many volleys as the weapon level: at level 3 they
// leave at 0, 0.15 and 0.3 s, nine bullets in all, and delayFinish follows at 0.4 s.
void Hero5::fire() {
  curAttackTimes += 1;
  if (isMoving) {
    loopIfNot("Moving attack" + suffix);
  } else if (engine::animation::Skeleton* figure = skeleton()) {
    figure->SetAnimation(0, "Attack" + suffix, false).OnComplete({this, &Hero5::settleAfterShot});
  }
  if (muzzleFx) muzzleFx->SetActive(true);
  const engine::Vec3 from = FirePoint();
  // The target's position was stored once for the whole burst, but the muzzle is read anew, so
  // later volleys aim from wherever the hero has walked to at the spot where the enemy was found.
  const engine::Vec2 toTarget = targetEntityPos - engine::XY(from);
  for (int i = -1; i <= 1; ++i) {
    // Gives -0.2, 0 and 0.2 radians, about 11.5 degrees to either side of the middle bullet.
    const engine::Vec2 direction = engine::Normalize(engine::Rotated(toTarget, static_cast<float>(i) * 0.2f));
    const float turn = Angle(direction);
    const engine::ecs::Entity bullet =
        SpawnHit(world(), Manager().bullet5Entity, from,
                 {.weaponId = kWeaponId,
                  .weaponKind = WeaponComponent::kArea,
                  .weaponLv = weaponLv,
                  .dmg = WeaponFinalDmg(),
                  .range = 0.3f,
                  .desSelfWhenTouch = true,
                  .isMainWeapon = true,
                  .IsFxToEntityDes = true},
                 {.rotation = turn, .sprite = SheetSprite(kBulletSheet, 9, 3, 3, 4.f, {0.35f, 0.35f}, turn)});
    world().Set(bullet, BulletComponent{.spd = kBulletSpeed, .rot = engine::WithZ(direction, 0.f)});
  }
  // The level is read at each volley, so one gained during a burst lengthens that burst. The
  // equality relies on a level of at least 1; the count is cleared here for the next attack.
  if (curAttackTimes == weaponLv) {
    curAttackTimes = 0;
    CallAfter("delayFinish", 0.1f, &Hero5::delayFinish);
  } else {
    CallAfter("fire", kVolleyGap, &Hero5::fire);
  }
}

void Hero5::settleAfterShot() {
  // A shot taken standing settles back into the idle sway rather than holding its last pose.
  if (!isMoving) loopIfNot("Idle" + suffix);
}

void Hero5::delayFinish() {
  if (muzzleFx) muzzleFx->SetActive(false);
  isFiring = false;
  Manager().CanFlipHero = true;
}

// --- The flame stream ---

void Hero5::ChangeWeaponLv(int lv) {
  HeroBase::ChangeWeaponLv(lv);
  // The switch to flame happens on reaching exactly this level; the new suffix then applies to
  // each animation started later.
  if (lv != kFlameLevel) return;
  suffix = "2";
  if (!fireWeaponTrans) FindParts();
  if (fireWeaponTrans) fireWeaponTrans->SetActive(true);
  HeroManager& manager = Manager();
  manager.SetTotalMana(0.1f);
  manager.StopRenderManaUI();
  CallEvery("rotWeapon", 0.5f, 0.02f, &Hero5::rotWeapon);
}

void Hero5::rotWeapon() {
  if (fireWeaponTrans) TrackStick(fireWeaponTrans->transform(), finger(), 0.f);
}

void Hero5::fireFlame() {
  // The stream follows the stick and needs no target, so it neither turns the hero nor locks its
  // facing as a volley does.
  const engine::Vec2 direction = Aim(finger());
  WeaponComponent flame = StraightShot(kWeaponId, kFlameLevel, WeaponFinalDmg(),
                                       0.4f + 0.02f * static_cast<float>(GlabolData::BulletScale), direction, 10.f);
  flame.isMainWeapon = true;
  HitExtras extras{.self = false, .rotation = Angle(direction), .scale = engine::Vec3{0.1f, 0.1f, 0.1f}};
  if (Manager().isSkill45) extras.lifetime = 0.35f;
  SpawnHit(world(), Manager().bullet5BulletNew, FirePoint(), flame, extras);
}

// --- The skill ---

void Hero5::LaunchSkill() {
  if (fireFx) fireFx->SetActive(true);
  if (Manager().isSkill44) {
    StartRoutine(firewall());
    return;
  }
  // Three rounds, at 0, 4 and 8 s. The wall of fire above returns early and replaces them all.
  dropBottleOut();
  CallAfter("dropBottleOut", 4.f, &Hero5::dropBottleOut);
  CallAfter("dropBottleOut", 8.f, &Hero5::dropBottleOut);
}

void Hero5::dropBottleOut() {
  Burst(*this, "dropBottle", kBottlesPerThrow, 0.1f, [this](int i) {
    // Aimed from where the hero stands as it throws.
    const engine::Vec3 target = GetCirclePoint(i);
    throwBottle(target);
    // The target is captured by value, so the patch appears where this bottle was aimed even if
    // the hero has moved on during the half second of flight.
    CallAfter("insAreaFire", kBottleFlight, [this, target] { insAreaFire(engine::XY(target), true); });
  });
}

// The throw sets no damage of its own; the burning comes from the patches that insAreaFire lays.
void Hero5::throwBottle(engine::Vec3 target) {
  SpawnHit(world(), Manager().bullet5BulletBottle, HeroManager::POS(),
           {.weaponId = kWeaponId,
            .weaponKind = WeaponComponent::kToPoint,
            .weaponLv = weaponLv,
            .touchOffset = engine::XY(target),
            .isSkillWeapon = true},
           {.self = false, .scale = engine::Vec3{0.5f, 0.5f, 0.5f}});
}

void Hero5::insAreaFire(engine::Vec2 pos, bool withSprite) {
  HitExtras extras{.self = false, .link = false};
  // Patches of the fire trail go without a sprite, since the trail effect itself shows the fire.
  if (withSprite) extras.sprite = SheetSprite(kFireSheet, 9, 3, 3, 4.f, {1.f, 1.f});
  // The patches burn with the hero's plain attack, whatever the weapon's level or the damage buffs.
  SpawnHit(world(), Manager().bullet5BulletFire, engine::WithZ(pos, 0.f), AreaHit(kWeaponId, weaponLv, dph, 0.4f),
           extras);
}

engine::Routine Hero5::firewall() {
  co_await engine::WaitSeconds(0.1f);
  // Copied once, so the square, 4 units a side, stays centred on this spot while the hero walks
  // away.
  const engine::Vec3 hero = HeroManager::POS();
  throwBottle({hero.x, hero.y + 2.f, 0.f});
  engine::Object& trail = SpawnFx("Fx/FX_J005_atkend_1_Trail", {.position = {hero.x + 2.f, hero.y + 2.f, 0.f}});
  const float x = hero.x, y = hero.y;
  engine::Ref<engine::Object> running = &trail;
  // The update callback goes on running after this routine has returned, so the timer is held by
  // shared ownership and not as a plain local.
  auto accumulated = std::make_shared<float>(0.f);
  engine::tween::Path(
      trail.transform(),
      {{x, y + 2.f}, {x + 2.f, y + 2.f}, {x + 2.f, y - 2.f}, {x - 2.f, y - 2.f}, {x - 2.f, y + 2.f}, {x, y + 2.f}},
      kTrailSpeed)
      .SpeedBased()
      .Ease(engine::Ease::Linear)
      .Delay(0.5f)
      .OnUpdate(this, [this, running, accumulated] {
        *accumulated += engine::game_time::Delta();
        // At most one patch is laid per update, and the timer restarts from zero, so the gap
        // rounds up to whole frames. At 60 frames a second that is two frames, about 0.033 s, or
        // 0.4 units of path at speed 12. The reference is checked because the trail object may be
        // gone before the tween ends.
        if (*accumulated < kTrailPatchEvery || !running) return;
        *accumulated = 0.f;
        insAreaFire(engine::XY(running->transform().Position()), false);
      });
}

void Hero5::SkillFinish() {
  loopIfNot("Move" + suffix);
  if (fireFx) fireFx->SetActive(false);
}

// --- Walking and standing ---

void Hero5::OnMove() {
  checkSkillWeapon();
  clampToCorridor();
  isMoving = true;
  // While a burst runs, the shot's animation keeps the figure; isMoving alone tells the next
  // volley to use the moving attack.
  if (!isFiring) loopIfNot("Move" + suffix);
}

void Hero5::OnIdle() {
  checkAbilityFort();
  isMoving = false;
  if (!isFiring) CallAfter("delayCheckldle", 0.1f, &Hero5::delayCheckldle);
}

void Hero5::delayCheckldle() { loopIfNot("Idle" + suffix); }

}  // namespace game
