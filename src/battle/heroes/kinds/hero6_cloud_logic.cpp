/*
 * Runs one cloud from Init to its own destruction. Init starts the drift and sets the beat; Update
 * adds up frame time and calls insThunrd, which shows a bolt and schedules insEntity to make the
 * hit through Hero6::Strike. A level of zero means Init has not run yet, and Update does nothing
 * until it has.
 */
#include "battle/heroes/kinds/hero6_cloud_logic.h"

#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"
#include "battle/heroes/kinds/hero6.h"
#include "battle/heroes/shared/fx.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

namespace game {

REGISTER_BEHAVIOUR(CloudLogic);

namespace {
constexpr float kDrift = 4.f;
/// Seconds from a bolt being seen to fall to its landing.
constexpr float kBoltFall = 0.7f;
}  // namespace

void CloudLogic::Init(engine::Vec2 dire, int lv) {
  weaponLv = lv;
  const bool evolved = lv >= kEvolvedLevel;
  // Over 6 s of life either way, the evolved cloud has time for about 24 beats and the plain one
  // for about 12.
  distTime = evolved ? 0.25f : 0.5f;
  shadowTrans = object().FindChild("yinzi");
  engine::tween::MoveBy(transform(), dire * kDrift, evolved ? 3.f : 6.f)
      .Ease(engine::Ease::Linear)
      .OnComplete(this, [this, evolved] {
        if (evolved) {
          // The evolved cloud hovers, still striking, before it goes.
          CallAfter("Remove", 3.f, [this] { object().Destroy(); });
        } else {
          object().Destroy();
        }
      });
}

void CloudLogic::Update() {
  if (weaponLv == 0) return;
  passTime += engine::game_time::Delta();
  if (passTime < distTime) return;
  // Restarts from zero instead of subtracting the beat, so one long frame gives one bolt, not
  // several.
  passTime = 0.f;
  insThunrd();
}

void CloudLogic::insThunrd() {
  SpawnFx(weaponLv >= kEvolvedLevel ? "Fx/shandian_X2" : "Fx/shandian_X",
          {.position = {0.f, 1.f, 0.f}, .parent = &object()});
  // The timer goes with the cloud: a bolt still falling when it goes never lands.
  CallAfter("insEntity", kBoltFall, &CloudLogic::insEntity);
}

void CloudLogic::insEntity() {
  const HeroBase* hero = HeroManager::Instance ? HeroManager::Instance->HeroBaseProxy.Get() : nullptr;
  if (!hero) return;
  // Read at the landing, not when the bolt is shown, so the hit follows the shadow: a plain cloud
  // moves 4 / 6 x 0.7, about 0.47 units, during the fall.
  const engine::Vec3 at = shadowTrans ? shadowTrans->transform().Position() : transform().Position();
  Hero6::Strike({at.x, at.y, 0.f}, {.weaponId = 106,
                                    .weaponKind = WeaponComponent::kArea,
                                    .weaponLv = weaponLv,
                                    .dmg = hero->WeaponFinalDmg(),
                                    .range = 0.8f,
                                    .isMainWeapon = true});
}

}  // namespace game
