/*
 * Turns each call of Init into one or two timed hits. The point goes from Init to insEntity
 * through the field `pos`, so a landing has to come before the next Init overwrites it.
 */
#include "battle/heroes/kinds/hero6_elec_logic.h"

#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"
#include "battle/heroes/kinds/hero6.h"
#include "battle/heroes/shared/fx.h"
#include "engine/core/random_points.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"

namespace game {

REGISTER_BEHAVIOUR(ElecLogic);

namespace {

constexpr float kReach = 2.f;
/// Seconds from a bolt being shown to its landing.
constexpr float kLanding = 0.2f;

}  // namespace

void ElecLogic::Init() {
  const engine::Vec3 hero = HeroManager::POS();
  const engine::Vec2 u = engine::rng::InsideUnitCircle();
  pos = {hero.x + kReach * u.x, hero.y + kReach * u.y, 0.f};
  SpawnFx("Fx/FX_S006_atkend_2", {.position = pos});
  CallAfter("insEntity", kLanding, &ElecLogic::insEntity);
  if (HeroManager::Instance && HeroManager::Instance->isSkill46) StartRoutine(anthorTime(pos));
}

// Counted from Init, the first bolt lands at 0.2 s, when the second is shown, and that one lands
// at 0.4 s, ahead of the next Init, which Hero6 calls 0.5 s after the last.
engine::Routine ElecLogic::anthorTime(engine::Vec3 at) {
  co_await engine::WaitSeconds(kLanding);
  SpawnFx("Fx/FX_S006_atkend_2", {.position = at});
  // insEntity reads the field, so the point carried by the routine is put back there first.
  CallAfter("insEntity", kLanding, [this, at] {
    pos = at;
    insEntity();
  });
}

void ElecLogic::insEntity() {
  const HeroBase* hero = HeroManager::Instance ? HeroManager::Instance->HeroBaseProxy.Get() : nullptr;
  if (!hero) return;
  // The level is fixed at 6 whatever the hero's, while the damage is read from the hero at the
  // landing.
  Hero6::Strike(pos, {.weaponId = 0,
                      .weaponKind = WeaponComponent::kArea,
                      .weaponLv = 6,
                      .dmg = hero->WeaponFinalDmg(),
                      .range = 0.8f,
                      .isMainWeapon = true,
                      .isSkillWeapon = true,
                      .repelPower = 10.f});
}

}  // namespace game
