#include "battle/heroes/kinds/hero4.h"

#include "battle/heroes/hero_manager.h"
#include "battle/heroes/shared/aim.h"
#include "battle/heroes/shared/hero_sounds.h"
#include "battle/heroes/shared/weapon_spawn.h"
#include "engine/render/drawable.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/joystick.h"

namespace game {

REGISTER_BEHAVIOUR(Hero4);

namespace {

constexpr int kWeaponId = 104;
/// The whirl's strikes belong to no weapon.
constexpr int kWhirlId = 0;
constexpr int kWideLevel = 6;
/// Seconds from the swing to its hit, and between the two sweeps of a strong swing.
constexpr float kSweepDelay = 0.25f;
constexpr float kSecondSweepDelay = 0.1f;
/// Each level grows the reach and the swing's look by this share of the first level's.
constexpr float kGrowth = 0.17f;
constexpr float kPush = 20.f;
/// The whirl lasts this long, striking every tenth of a second.
constexpr float kSkillSeconds = 5.f;
constexpr float kStrikeGap = 0.1f;
/// The crosshair's art points down; the stick's angle reads 180 there.
constexpr float kCrosshairTurn = -180.f;
/// The swing's art is centred on the upper right diagonal.
constexpr float kSwingTurn = 45.f;
/// Degrees a swing's look follows through past the aim, against the clock, over the seconds its copy shows.
constexpr float kFollowThrough = -35.f;
constexpr float kSwingShown = 0.3f;
/// Seconds a turn of the whirl's gusts.
constexpr float kWhirlTurnSeconds = 0.4f;

float Grown(int level) { return kGrowth * static_cast<float>(level - 1); }

}  // namespace

float Hero4::SweepReach(int level) { return Grown(level) + 1.25f; }

float Hero4::WhirlReach(int level, bool wider) { return Grown(level) + 1.f + (wider ? 0.1f : 0.f); }

void Hero4::OnStart() {
  Manager().SkillSustainTime = kSkillSeconds;
  fx1 = object().FindChild("fx1");
  fx2 = object().FindChild("fx2");
  fx3 = object().FindChild("fx3");
  fx4 = object().FindChild("fx4");
  if (fx3 && fx3->ChildCount() > 0) skillFxRan = fx3->Child(0).transform().LocalScale();
  crosshair = object().FindChild("Crosshair");
  CallEvery("rotWeapon", 0.f, 0.002f, &Hero4::rotWeapon);
}

void Hero4::rotWeapon() {
  if (crosshair) TrackStick(crosshair->transform(), finger(), kCrosshairTurn);
}

// --- The sweep ---

void Hero4::WeaponAttack() {
  playOverlay("Attack");
  PlaySfx(Sfx::kSwing);
  hideFx();
  const HeroManager& manager = Manager();
  engine::Object* look = manager.isSkill48 && AtkCount > 1 ? fx4.Get() : weaponLv == kWideLevel ? fx2.Get() : fx1.Get();
  AtkCount += 1;
  Angel = weaponLv == kWideLevel ? 180.f : 120.f;
  if (look) {
    // A copy of its own for each swing, which ends itself.
    engine::Object& swing = engine::Instantiate(*look, &object());
    swing.SetActive(true);
    const float stick = finger() ? StickAngle(finger()->LastStick()) : StickAngle({});
    swing.transform().SetLocalRotation(stick + kSwingTurn);
    swing.transform().SetLocalScale(engine::Vec3(1.f + Grown(weaponLv), 1.f + Grown(weaponLv), 1.f + Grown(weaponLv)));
    Sweep(swing);
  }
  CallAfter("Atk", kSweepDelay, &Hero4::Atk);
}

void Hero4::Sweep(engine::Object& swing) {
  // The blade's arc is seen to pass: it follows through past the aim, spreads a little and fades as its copy's life
  // runs out, rather than vanishing whole.
  engine::Transform& place = swing.transform();
  const float size = place.LocalScale().x;
  engine::tween::RotateBy(place, kFollowThrough, kSwingShown).Ease(engine::Ease::OutCubic);
  engine::tween::Scale(place, size * 1.12f, kSwingShown).From(size * 0.85f).Ease(engine::Ease::OutCubic);
  if (auto* blade = swing.Get<engine::render::SpriteRenderer>()) {
    engine::Color clear = blade->color;
    clear.a = 0.f;
    engine::tween::To(blade, &engine::render::SpriteRenderer::color, clear, kSwingShown).Ease(engine::Ease::InQuad);
  }
}

void Hero4::Atk() {
  WeaponComponent sweep = AreaHit(kWeaponId, weaponLv, WeaponFinalDmg(), SweepReach(weaponLv));
  sweep.IsFanAtk = true;
  sweep.FanAngle = Angel;
  sweep.Nor = Aim(finger());
  sweep.isMainWeapon = true;
  sweep.repelFx = true;
  sweep.repelPower = kPush;
  SpawnHit(world(), Manager().hero4RangeEntity, transform().Position(), sweep);
  if (Manager().isSkill48 && AtkCount > 2) {
    AtkCount = 0;
    CallAfter("Atk", kSecondSweepDelay, &Hero4::Atk);
  }
}

void Hero4::hideFx() {
  for (engine::Object* look : {fx1.Get(), fx2.Get(), fx3.Get()}) {
    if (look) look->SetActive(false);
  }
}

void Hero4::ChangeWeaponLv(int lv) {
  HeroBase::ChangeWeaponLv(lv);
  Manager().CutTotalMana(kGrowth);
}

// --- The whirl ---

void Hero4::LaunchSkill() {
  playOverlay("Skill");
  if (fx3) {
    engine::Object& whirl = engine::Instantiate(*fx3, &object());
    whirl.SetActive(true);
    const engine::Vec3 rest = Manager().isSkill49 ? skillFxRan * 1.5f : skillFxRan;
    if (whirl.ChildCount() > 0) {
      engine::Transform& gusts = whirl.Child(0).transform();
      gusts.SetLocalScale(rest + skillFxRan * Grown(weaponLv));
      // The gusts chase round the hero, against the clock, for as long as the whirl shows.
      engine::tween::RotateBy(gusts, -360.f, kWhirlTurnSeconds).Ease(engine::Ease::Linear).Loops(-1);
    }
  }
  Manager().FireSwitch = false;
  whirlStrikes = 0;
  StartRoutine(IESkill(kSkillSeconds));
}

engine::Routine Hero4::IESkill(float time) {
  co_await engine::WaitSeconds(kStrikeGap);
  SkillAtk();
  // Counted down in single precision, which makes 47 strikes in all.
  time -= 0.5f;
  int counted = 0;
  while (time > 0.f) {
    co_await engine::WaitSeconds(kStrikeGap);
    if (++counted % 5 == 0) PlaySfx(Sfx::kSwing);
    SkillAtk();
    time -= kStrikeGap;
  }
}

void Hero4::SkillAtk() {
  ++whirlStrikes;
  WeaponComponent strike = AreaHit(kWhirlId, weaponLv, static_cast<int>(0.2f * static_cast<float>(WeaponFinalDmg())),
                                   WhirlReach(weaponLv, Manager().isSkill49));
  strike.isMainWeapon = true;
  strike.isSkillWeapon = true;
  strike.repelFx = true;
  strike.repelPower = kPush;
  SpawnHit(world(), Manager().hero4RangeEntity, transform().Position() + engine::Vec3{0.f, 0.4f, 0.f}, strike);
}

void Hero4::SkillFinish() {
  hideFx();
  playAni("Move");
  isUseSkill = false;
  Manager().FireSwitch = true;
}

// --- Walking and standing ---

void Hero4::OnMove() {
  if (!isUseSkill) HeroBase::OnMove();
}

void Hero4::OnIdle() {
  if (!isUseSkill) HeroBase::OnIdle();
}

}  // namespace game
