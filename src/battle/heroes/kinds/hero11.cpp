#include "battle/heroes/kinds/hero11.h"

#include "battle/heroes/hero_manager.h"
#include "battle/heroes/shared/aim.h"
#include "battle/heroes/shared/fx.h"
#include "battle/heroes/shared/weapon_spawn.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"

namespace game {

REGISTER_BEHAVIOUR(Hero11);

namespace {

/// The number the bursts carry: none of the hero weapons', so their damage is credited to none.
constexpr int kBurstId = 1011;
/// The walk that charges the cooldown, and what each step adds (in seconds), with the card and without.
constexpr float kUnitLength = 0.25f;
constexpr float kStepCharge = 0.5f;
constexpr float kCardStepCharge = 1.f;
/// Seconds a charge drifts, one unit a second, and a burst shows.
constexpr float kDrift = 0.7f;
constexpr float kBurstShown = 0.5f;

}  // namespace

void Hero11::OnStart() {
  Manager().SkillSustainTime = 10.f;
  curPos = transform().Position();
  SkillFx = object().FindChild("SkillFx");
}

int Hero11::ReduceHit(int dmg) const {
  return isLightnessKill ? dmg - static_cast<int>(static_cast<float>(dmg) * 0.5f) : dmg;
}

void Hero11::OnMove() {
  const engine::Vec3 at = transform().Position();
  if (engine::Length(at - curPos) <= kUnitLength) return;
  curPos = at;
  Manager().AddMana += Manager().isSkill54 ? kCardStepCharge : kStepCharge;
}

// --- The charges ---

Hero11::Pooled* Hero11::FirstFree(std::vector<Pooled>& pool) {
  for (Pooled& entry : pool) {
    if (!entry.obj || !entry.obj->ActiveSelf()) return &entry;
  }
  return nullptr;
}

engine::Object& Hero11::MakeLook(bool charge, engine::Vec3 at) const {
  const bool evolved = weaponLv >= kEvolvedLevel;
  const char* name = charge ? (evolved ? "Fx1_1" : "Fx1") : (evolved ? "Fx2_1" : "Fx2");
  engine::Object& look = SpawnFx(charge ? (evolved ? Fx1_1 : Fx1) : (evolved ? Fx2_1 : Fx2), {.position = at});
  look.SetName(name);
  look.transform().SetLocalScale(scaleFx);
  return look;
}

void Hero11::Reuse(std::vector<Pooled>& pool, bool charge, engine::Vec3 at, float time, engine::Vec3 moveDir) {
  Pooled* entry = FirstFree(pool);
  if (!entry) {
    pool.push_back({&MakeLook(charge, at), time, moveDir});
    return;
  }
  engine::Object* look = entry->obj.Get();
  // A plain look taken up again once the weapon has evolved makes way for the evolved kind.
  if (look && weaponLv >= kEvolvedLevel && look->Name() == (charge ? "Fx1" : "Fx2")) {
    look->Destroy();
    look = nullptr;
  }
  if (look) {
    look->transform().SetLocalScale(scaleFx);
    look->transform().SetPosition(at);
    look->SetActive(true);
  } else {
    entry->obj = &MakeLook(charge, at);
  }
  entry->time = time;
  entry->moveDir = moveDir;
}

void Hero11::WeaponAttack() {
  const engine::Vec2 away = -Aim(finger());
  scaleFx = weaponLv >= kEvolvedLevel ? 2.7f : 1.f + 0.3f * static_cast<float>(weaponLv - 1);
  Reuse(AllMoveWeapons, true, transform().Position(), kDrift, engine::WithZ(away, 0.f));
}

void Hero11::Update() {
  HeroBase::Update();
  RefreshSpeedAdd();
  const float dt = engine::game_time::Delta();
  // Explosions may add to their pool while the charges are stepped, so the charges go first, by index.
  for (std::size_t i = 0; i < AllMoveWeapons.size(); ++i) {
    Pooled& charge = AllMoveWeapons[i];
    engine::Object* look = charge.obj.Get();
    if (!look || !look->ActiveSelf()) continue;
    look->transform().SetPosition(look->transform().Position() + charge.moveDir * dt);
    charge.time -= dt;
    if (charge.time <= 0.f) Explode(charge);
  }
  for (Pooled& burst : AllExFxs) {
    engine::Object* look = burst.obj.Get();
    if (!look) continue;
    burst.time -= dt;
    if (burst.time <= 0.f) look->SetActive(false);
  }
}

void Hero11::Explode(Pooled& charge) {
  const engine::Vec3 at = charge.obj->transform().Position();
  const float range = weaponLv >= kEvolvedLevel ? 1.18f : 0.4f + 0.12f * static_cast<float>(weaponLv - 1);
  WeaponComponent burst = AreaHit(kBurstId, weaponLv, WeaponFinalDmg(), range);
  burst.isMainWeapon = true;
  SpawnHit(world(), Manager().bullet6Entity2, at, burst, {.link = false});
  charge.obj->SetActive(false);
  Reuse(AllExFxs, false, at, kBurstShown, {});
}

// --- The skill ---

void Hero11::LaunchSkill() {
  speepAdd = 2.f;
  RefreshSpeedAdd();
  isLightnessKill = Manager().isSkill55;
  if (SkillFx) SkillFx->SetActive(true);
}

void Hero11::SkillFinish() {
  speepAdd = 1.f;
  RefreshSpeedAdd();
  isLightnessKill = false;
  if (SkillFx) SkillFx->SetActive(false);
}

}  // namespace game
