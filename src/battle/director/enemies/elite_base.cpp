/*
 * Drives an elite's figure and ties its life to an enemy entity. Init hands over speed and entity
 * and starts the attack; after that Update turns the figure to the hero, FixedUpdate walks it
 * there and LateUpdate watches for the entity's disappearance. Dead sets isDead, which stops the
 * turning and the walk while the death plays.
 */
#include "battle/director/enemies/elite_base.h"

#include "battle/entities/battle_world.h"
#include "battle/entities/components/enemy_components.h"
#include "battle/entities/spawner.h"
#include "battle/heroes/hero_manager.h"
#include "engine/animation/skeleton.h"
#include "engine/ecs/world.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

namespace game {

REGISTER_BEHAVIOUR(EliteBase);

namespace {
constexpr float kFlashHalf = 0.05f;
constexpr float kRemoveDelay = 0.3f;
}  // namespace

// The fields are filled before AttackLogic, because an override such as Elite1's uses all three at
// once.
void EliteBase::Init(float speed, engine::ecs::Entity body) {
  spin = object().Get<engine::animation::Skeleton>();
  spd = speed;
  entity = body;
  AttackLogic();
}

void EliteBase::AttackLogic() {}

void EliteBase::Update() {
  if (isDead) return;
  // The template looks right at a positive x scale.
  const engine::Vec3 scale = transform().LocalScale();
  const float x = transform().Position().x;
  const float hero = HeroManager::POS().x;
  // Flips only when facing away: at x 5 with the hero at 2, a scale of 1 becomes -1. At equal x
  // the facing stays, so it does not flicker.
  if ((x > hero && scale.x > 0.f) || (x < hero && scale.x < 0.f)) {
    transform().SetLocalScale(engine::Vec3{-scale.x, scale.y, scale.z});
  }
}

void EliteBase::LateUpdate() {
  // The entity can go without the health system's call, with the whole world for one.
  if (battle_world::Exists() && !battle_world::Get().Exists(entity)) Dead();
}

void EliteBase::FixedUpdate() {
  if (isDead || !normalMoveSwitch) return;
  const engine::Vec3 at = transform().Position();
  const engine::Vec3 hero = HeroManager::POS();
  // Standing on the hero gives no direction, so the elite stays.
  const engine::Vec3 d = engine::Normalize(engine::Vec3{hero.x - at.x, hero.y - at.y, 0.f});
  // A speed of 150 with a delta of 0.02 s gives a step of 0.06 units.
  const float step = spd * engine::game_time::Delta() * kSpeedScale;
  transform().SetPosition(engine::Vec3{at.x + d.x * step, at.y + d.y * step, 1.f});
}

void EliteBase::SetFlash(float amount) {
  if (spin) spin->flash = amount;
}

void EliteBase::BeHit() {
  tc.Kill();
  SetFlash(0.f);
  // Up to full in 0.05 s, then back in 0.05 s. The second half replaces the first in tc, so a new
  // hit stops whichever half is running and starts again from 0.
  tc = engine::tween::To(
           this, [this] { return spin ? spin->flash : 0.f; }, &EliteBase::SetFlash, 1.f, kFlashHalf)
           .Ease(engine::Ease::Linear)
           .OnComplete(this, [this] {
             tc = engine::tween::To(
                      this, [this] { return spin ? spin->flash : 0.f; }, &EliteBase::SetFlash, 0.f, kFlashHalf)
                      .Ease(engine::Ease::Linear);
           });
}

void EliteBase::Dead() {
  if (isDead) return;
  // Set before anything else, so the calls LateUpdate repeats while the corpse remains cannot drop
  // a second chest.
  isDead = true;
  const auto leave = [this] {
    const engine::Vec3 at = transform().Position();
    if (Spawner::Instance) Spawner::Instance->SpawnTreasure(at.x, at.y, 0.f, 1);
    CallAfter("remove", kRemoveDelay, [this] { object().Destroy(); });
  };
  // A figure without a skeleton has no death to play and leaves at once.
  if (!spin) return leave();
  spin->SetAnimation(0, "Die", false).OnComplete({this, leave});
}

void EliteBase::controlBossInviable(bool flag) {
  // The world is tested before Get, and TryGet covers an entity that has already gone.
  if (isDead || !battle_world::Exists()) return;
  if (EnemyComponent* enemy = battle_world::Get().TryGet<EnemyComponent>(entity)) enemy->isInvi = flag;
}

}  // namespace game
