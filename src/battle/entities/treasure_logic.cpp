/*
 * Carries a chest from waiting to opened. InitTreasure stores the prizes and starts a delay, after
 * which Update measures the distance to the hero each frame; coming near starts a hop and then a
 * flight, and the flight's end calls Open.
 */
#include "battle/entities/treasure_logic.h"

#include "battle/entities/target_icon_controller.h"
#include "battle/heroes/hero_manager.h"
#include "battle/ui/ui_manager.h"
#include "engine/core/random.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"

namespace game {

REGISTER_BEHAVIOUR(TreasureLogic);

namespace {

constexpr float kHopSeconds = 0.35f;
constexpr float kFlySeconds = 0.25f;
constexpr float kFlightDepth = -2.f;

}  // namespace

void TreasureLogic::InitTreasure(int result) {
  // Until the delay ends, even a hero standing on the chest does not pick it up.
  prizes = result;
  checking = false;
  CallAfter("BeginCheck", kArmSeconds, &TreasureLogic::BeginCheck);
}

void TreasureLogic::BeginCheck() { checking = true; }

void TreasureLogic::Update() {
  if (!checking) return;
  const engine::Vec3 at = transform().Position();
  if (engine::Distance(engine::XY(at), engine::XY(HeroManager::POS())) >= kPickUpDistance) return;
  // Cleared before the tweens start; otherwise the next frame would begin a second flight and the
  // prizes would open twice.
  checking = false;
  taken = true;
  if (engine::Object* glow = guang.Get()) glow->SetActive(false);
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySE(Sfx::kChestPickup);
  const float side = engine::rng::Int(0, 2) == 0 ? -1.f : 1.f;
  // In flight the chest is drawn over the field's objects.
  transform().SetPosition(engine::Vec3{at.x, at.y, kFlightDepth});
  engine::tween::Move(transform(), {at.x + side, at.y + 1.f}, kHopSeconds).OnComplete(this, [this] {
    // The hero's position is read when the hop ends, so the flight heads for where the hero is by
    // then.
    engine::tween::Move(transform(), engine::XY(HeroManager::POS()), kFlySeconds)
        .OnComplete(this, &TreasureLogic::Open);
  });
}

void TreasureLogic::Open() {
  if (UIManager* screen = UIManager::Instance.Get()) screen->OpenTreasure(prizes);
  if (TargetIconController::IsBuild()) {
    TargetIconController::Remove(TargetIconController::Instance().ItemTreasureDatas, &object());
  }
  // Comes last, because the steps above still use the chest's prizes and its object.
  object().Destroy();
}

}  // namespace game
