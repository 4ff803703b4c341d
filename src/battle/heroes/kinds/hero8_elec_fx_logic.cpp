/*
 * Plays one link of a chain and turns its end into damage. InitElec lays out the hidden arc and
 * starts the spark's move; when that completes, Land shows the arc, makes the hit and sets the
 * object's removal. Links start 0.02 s apart but take 0.04 s each, so neighbours overlap: index 3
 * starts at 0.06 s and lands at 0.10 s.
 */
#include "battle/heroes/kinds/hero8_elec_fx_logic.h"

#include <cmath>

#include "battle/entities/spawner.h"
#include "battle/heroes/destroy_self.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"
#include "battle/heroes/shared/weapon_spawn.h"
#include "engine/ecs/world.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

namespace game {

REGISTER_BEHAVIOUR(ElecFxLogic);

namespace {
constexpr float kJumpGap = 0.02f;
constexpr float kJumpTime = 0.04f;
/// Seconds the arc lingers after it lands.
constexpr float kLinger = 0.4f;
/// The arc sprite's length in units at scale 1.
constexpr float kArcLength = 1.28f;
}  // namespace

void ElecFxLogic::InitElec(engine::Vec3 bPos, engine::Vec3 ePos, int index, int lv) {
  transform().SetPosition(bPos);
  // The arc hangs back from the spark to where the jump started; it shows once the spark has landed.
  if (engine::Object* arc = object().FindChild("Arc")) {
    const engine::Vec2 back = engine::XY(bPos) - engine::XY(ePos);
    // A jump from (0, 0) to (2, 0) gives `back` = (-2, 0), whose angle is 180; the added 180 makes
    // a full turn, so the arc lies along +x. Its scale is then 2 / 1.28, about 1.56.
    arc->transform().SetLocalRotation(std::atan2(back.y, back.x) * engine::kDegreesPerRadian + 180.f);
    arc->transform().SetLocalScale(engine::Vec3{engine::Length(back) / kArcLength, 1.f, 1.f});
    arc->SetActive(false);
  }
  engine::tween::Move(transform(), engine::XY(ePos), kJumpTime)
      .Ease(engine::Ease::Linear)
      .Delay(kJumpGap * static_cast<float>(index))
      .OnComplete(this, [this, ePos, lv] { Land(ePos, lv); });
}

void ElecFxLogic::Land(engine::Vec3 ePos, int lv) {
  if (engine::Object* arc = object().FindChild("Arc")) arc->SetActive(true);
  const HeroBase* hero = HeroManager::Instance ? HeroManager::Instance->HeroBaseProxy.Get() : nullptr;
  // With no hero left at the landing there is no damage to read, so the hit is left out, while the
  // arc still shows and the removal below still runs.
  if (hero) {
    // The manager can be used without a test here, because `hero` was reached through it.
    engine::ecs::World& world =
        Spawner::Instance ? Spawner::Instance->EntityManagerProxy() : *HeroManager::Instance->entityManager;
    SpawnHit(world, HeroManager::Instance->bulletEmptyEntity, ePos,
             {.weaponId = 0,
              .weaponKind = WeaponComponent::kArea,
              .weaponLv = lv,
              .dmg = hero->WeaponFinalDmg(),
              .range = 0.2f,
              .isMainWeapon = true},
             {.self = false, .link = false, .lifetime = 0.02f});
  }
  DestroySelf::After(object(), kLinger);
}

}  // namespace game
