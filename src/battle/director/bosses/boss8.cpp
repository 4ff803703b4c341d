#include "battle/director/bosses/boss8.h"

#include "battle/director/bosses/light_ball_bullet.h"
#include "battle/heroes/hero_manager.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"

namespace game {

REGISTER_BEHAVIOUR(Boss8);

namespace {
constexpr float kChaseSpeed = 0.6f;
constexpr float kSecondStage = 0.8f;
/// Degrees the first balls turn each frame.
constexpr float kGroupTurn = 1.f;
}  // namespace

void Boss8::Init(int bossID_, int hp_, int dmg_, float spd_, engine::ecs::Entity entity_,
                 engine::ecs::World& entityManager_) {
  BossBase::Init(bossID_, hp_, dmg_, spd_, entity_, entityManager_);
  if (group) {
    group->SetParent(nullptr, /*keepWorldPlace=*/true);
    engine::tween::RotateBy(group->transform(), kGroupTurn, 1.f).Ease(engine::Ease::Linear);
  }
  CallAfter("normalAttack", 1.f, &Boss8::normalAttack);
}

void Boss8::Update() {
  if (group) group->transform().SetPosition(engine::XY(Position()));
  if (!isDead && group) group->transform().SetLocalRotation(group->transform().LocalRotation() + kGroupTurn);
  // No report before the first hit: `maxHp` is 0 until then.
  if (curStage == 1 && static_cast<float>(curHp) <= static_cast<float>(maxHp) * kSecondStage) {
    curStage = 2;
    normalAttack();
  }
}

void Boss8::Attack() { ++attackTimes; }

void Boss8::normalAttack() {
  if (isDead) return;
  EffectAt("Fx/FX_B008_J1_1", Position());
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(Sfx::kLightBallCall);
  engine::animation::TrackEntry* call = Play("Skill1", false);
  if (!call) return;
  call->OnComplete({this, [this] {
                      for (int i = 0; i < 4; ++i) insFireball(curStage, i);
                      Play("Move", true);
                      CallAfter("move", 1.f, &Boss8::move);
                    }});
}

void Boss8::move() {
  // The call comes a second after the summoning; a boss that died meanwhile stays where it fell.
  if (isDead) return;
  // The second summoning's chase leaves the first running: the boss walks the first one's last line out before the
  // newer one takes it on, never at twice the pace.
  const int chase = ++chases;
  moveEnd = engine::XY(HeroManager::POS());
  moveTc = WalkTo(moveEnd, kChaseSpeed);
  moveTc.OnUpdate(this, [this, chase] { ReAim(chase); });
}

void Boss8::ReAim(int chase) {
  FaceHero();
  // Having reached the hero, the chase ends there; the boss waits for the next summoning.
  if (chase == chases && engine::XY(Position()) == moveEnd) return;
  moveEnd = engine::XY(HeroManager::POS());
  moveTc.ChangeEnd(moveEnd);
}

void Boss8::insFireball(int lv, int index) {
  const auto& balls = lv == 1 ? fireGroup1 : fireGroup2;
  if ((lv != 1 && lv != 2) || index < 0 || index >= static_cast<int>(balls.size())) return;
  const engine::Ref<engine::Object>& ball = balls[static_cast<std::size_t>(index)];
  if (!ball) return;
  if (auto* light = ball->Get<LightBallBullet>()) {
    light->Init(dmg, lv == 1 ? LightBallBullet::kOrbiting : LightBallBullet::kSpiralling, object(), index);
  }
}

void Boss8::Dead() {
  if (isDead) return;
  BossBase::Dead();
  if (group) group->Destroy();
  for (const engine::Ref<engine::Object>& ball : fireGroup2) {
    if (ball) ball->Destroy();
  }
}

}  // namespace game
