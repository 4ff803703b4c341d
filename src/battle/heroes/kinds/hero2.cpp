#include "battle/heroes/kinds/hero2.h"

#include "battle/entities/components/enemy_components.h"
#include "battle/heroes/hero_manager.h"
#include "battle/heroes/shared/aim.h"
#include "battle/heroes/shared/fx.h"
#include "battle/heroes/shared/hero_sounds.h"
#include "battle/heroes/shared/weapon_spawn.h"
#include "engine/animation/particle_system.h"
#include "engine/core/random.h"
#include "engine/ecs/world.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "foundation/state/glabol_data.h"

namespace game {

REGISTER_BEHAVIOUR(Hero2);

namespace {

constexpr int kWeaponId = 102;
constexpr int kStreamLevel = 6;
/// Radians between the bullets of a fan, and the stream's spread either side.
constexpr float kFanStep = 0.2f;
constexpr float kStreamSpread = 0.2f;
/// The stream's cooldown: a bullet as often as the cooldown can turn over.
constexpr float kStreamCooldown = 0.02f;
/// Seconds a bullet's trail outlives its shot, for a fan bullet and a stream bullet.
constexpr float kFanTrailLife = 4.f;
constexpr float kStreamTrailLife = 1.5f;
/// The muzzle flash of a fan.
constexpr float kFlashSeconds = 0.25f;
/// The gun's art points right; the stick's angle reads -90 there.
constexpr float kGunTurn = 90.f;

}  // namespace

void Hero2::OnStart() {
  weaponTrans = object().FindChild("Weapon");
  insPointTrans = object().FindChild("Weapon/InsPoint");
  fireFxGO = object().FindChild("Weapon/InsPoint/FireFx");
  fx1 = object().FindChild("FX_Hero2_1");
  fx2 = object().FindChild("FX_Hero2_2_Trail");
  fx3 = object().FindChild("FX_Hero2_1/FX_Character2_H");
  CallEvery("rotWeapon", 0.f, 0.002f, &Hero2::rotWeapon);
}

void Hero2::initHeroMore() {
  if (Manager().isSkill37) Manager().Crit += 10.f;
}

void Hero2::rotWeapon() {
  if (weaponTrans) TrackStick(weaponTrans->transform(), finger(), kGunTurn);
}

float Hero2::Angle(engine::Vec2 v) const {
  return Heading(v, HeadingSide::ByMirror, transform().LocalScale().x == -1.f);
}

// --- The rifle ---

void Hero2::WeaponAttack() {
  PlaySfx(Sfx::kRifleShot);
  if (weaponLv >= kStreamLevel) {
    weaponAttackMaxLv();
    return;
  }
  Cancel("hideFx");
  if (fireFxGO) fireFxGO->SetActive(true);
  const engine::Vec2 aim = Aim(finger());
  const int n = weaponLv + 2;
  const float speed = 7.f * static_cast<float>(GlabolData::BulletSpdPlus) + 250.f;
  for (int k = -(n / 2); k < -(n / 2) + n; ++k) {
    shoot(engine::Normalize(engine::Rotated(aim, static_cast<float>(k) * kFanStep)), speed, WeaponFinalDmg(), false);
  }
  CallAfter("hideFx", kFlashSeconds, &Hero2::hideFx);
}

void Hero2::weaponAttackMaxLv() {
  if (!maxInit) {
    Manager().SetTotalMana(kStreamCooldown);
    if (fireFxGO) fireFxGO->SetActive(true);
    maxInit = true;
  }
  const engine::Vec2 u =
      engine::Normalize(engine::Rotated(Aim(finger()), engine::rng::Float(-kStreamSpread, kStreamSpread)));
  const int table = Manager().Weapon ? Manager().Weapon->dmg : 0;
  // The whole numbers multiply first; the fifth comes last.
  const int dmg = static_cast<int>(static_cast<float>(weaponLv * (dph + table)) * 0.2f);
  shoot(u, 7.f * static_cast<float>(GlabolData::BulletSpdPlus) + 280.f, dmg, true);
}

void Hero2::shoot(engine::Vec2 u, float speed, int dmg, bool stream) {
  const float turn = Angle(u);
  const engine::Vec3 muzzle = insPointTrans ? insPointTrans->transform().Position() : transform().Position();
  const float size = 0.01f * static_cast<float>(GlabolData::BulletScale) + 0.1f;
  // A ribbon that the bullet draws behind it; once the bullet stops it shrinks away.
  engine::Object& trail = SpawnFx("Fx/Fx_Trail", {.position = muzzle, .angle = turn});
  const engine::ecs::Entity bullet = SpawnHit(world(), Manager().bullet2Entity, muzzle,
                                              {.weaponId = kWeaponId,
                                               .weaponKind = WeaponComponent::kCarried,
                                               .weaponLv = weaponLv,
                                               .dmg = dmg,
                                               .range = 0.02f * static_cast<float>(GlabolData::BulletScale) + 0.2f,
                                               .desSelfWhenTouch = true,
                                               .isMainWeapon = true,
                                               .willPlayFx = !stream},
                                              {.visual = &trail,
                                               .visualLife = stream ? kStreamTrailLife : kFanTrailLife,
                                               .rotation = turn,
                                               .scale = engine::Vec3{size, size, size}});
  world().Set(bullet, BulletComponent{.spd = speed, .rot = engine::WithZ(u, 0.f)});
}

void Hero2::hideFx() {
  if (fireFxGO) fireFxGO->SetActive(false);
}

// --- The charge ---

void Hero2::refreshSpd() {
  HeroBase::refreshSpd();
  // Outside the charge the hero walks at its base speed, whatever the buffs say.
  spd = spdUp ? spd + 0.5f * oriSpd : oriSpd;
}

void Hero2::LaunchSkill() {
  spdUp = true;
  refreshSpd();
  if (fx1) fx1->SetActive(true);
  if (fx2) fx2->SetActive(true);
  isChanging = true;
  HeroManager& manager = Manager();
  if (manager.isSkill38) {
    playAni("Skill2");
    if (manager.isSkill39) {
      manager.InvincibleSwitch = true;
      if (fx3) {
        fx3->SetActive(true);
        if (auto* particles = fx3->Get<engine::animation::ParticleSystem>()) particles->Play();
      }
    }
  } else {
    playAni("Skill1");
  }
  manager.TankSwitch = true;
  // The cooldown keeps firing from the stowed rifle's muzzle.
  if (weaponTrans) weaponTrans->SetActive(false);
}

void Hero2::SkillFinish() {
  spdUp = false;
  refreshSpd();
  if (fx1) fx1->SetActive(false);
  if (fx2) fx2->SetActive(false);
  playAni("Move");
  HeroManager& manager = Manager();
  manager.FireSwitch = true;
  manager.TankSwitch = false;
  manager.InvincibleSwitch = false;
  isChanging = false;
  if (weaponTrans) weaponTrans->SetActive(true);
  if (fx3) fx3->SetActive(false);
}

// --- Walking and standing ---

void Hero2::OnMove() {
  if (isChanging) {
    checkSkillWeapon();
  } else {
    HeroBase::OnMove();
  }
}

void Hero2::OnIdle() {
  if (!isChanging) HeroBase::OnIdle();
}

}  // namespace game
