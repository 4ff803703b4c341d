// The hero manager's side of the entity world's hazards and pickups: hits through the invincibility gate, and the
// flight of a collected meat or magnet into the hero.
#include "battle/entities/target_icon_controller.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"
#include "engine/core/random.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"

namespace game {

namespace {

constexpr float kHopSeconds = 0.35f;
constexpr float kFlySeconds = 0.25f;
constexpr float kMeatHealShare = 0.5f;

/// The object hops a unit up and to a random side, then flies to where the hero is when the hop ends.
void HopAndFly(engine::Object& go, engine::Action arrived) {
  const engine::Vec3 start = go.transform().Position();
  const float side = engine::rng::Int(0, 2) == 0 ? -1.f : 1.f;
  engine::Ref<engine::Object> flying = &go;
  engine::tween::Move(go.transform(), {start.x + side, start.y + 1.f}, kHopSeconds)
      .OnComplete(engine::Action::Unowned([flying, arrived] {
        engine::Object* object = flying.Get();
        if (!object) return;
        engine::tween::Move(object->transform(), engine::XY(HeroManager::POS()), kFlySeconds).OnComplete(arrived);
      }));
}

}  // namespace

int HeroManager::Dect() const {
  const engine::Object* hero = HeroObject.Get();
  return hero && hero->transform().LocalScale().x > 0.f ? 1 : -1;
}

void HeroManager::BeHit(int dmg, bool isPetrifactionBullet) {
  static_cast<void>(isPetrifactionBullet);
  if (engine::game_time::Scale() == 0.f || InvincibleSwitch) return;
  if (HeroBase* hero = HeroBaseProxy.Get()) hero->HpChange(dmg);
}

void HeroManager::MeatAdd(engine::Object& go) {
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySE(Sfx::kHeal);
  engine::Ref<engine::Object> meat = &go;
  HopAndFly(go, {this, [meat] {
                   if (engine::Object* arrived = meat.Get()) arrived->Destroy();
                 }});
  if (HeroBase* hero = HeroBaseProxy.Get()) {
    hero->HpAdd(static_cast<int>(kMeatHealShare * static_cast<float>(hero->MaxHp())));
  }
}

void HeroManager::PickupMagnet(engine::Object& go, engine::Action onFinish) {
  engine::Ref<engine::Object> magnet = &go;
  HopAndFly(go, {this, [magnet, onFinish] {
                   onFinish();
                   engine::Object* arrived = magnet.Get();
                   if (!arrived) return;
                   if (TargetIconController::IsBuild()) {
                     TargetIconController::Remove(TargetIconController::Instance().ItemMagnetDatas, arrived);
                   }
                   arrived->Destroy();
                 }});
}

}  // namespace game
