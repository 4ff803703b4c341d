/*
 * Steps through walk, summon and volley by `attackTimes % 3`, each step booking the next `Attack`
 * when its walk, clip or fixed time ends. A summon fills `insPos` with ring points and books one
 * `delaySummer` for each; these calls share `index` as their cursor. `Dead` cancels what is still
 * booked, so a callback such as `fire` can do without a death test.
 */
#include "battle/director/bosses/boss5.h"

#include <cmath>

#include "battle/director/level_manager.h"
#include "battle/entities/spawner.h"
#include "battle/heroes/hero_manager.h"
#include "battle/ui/ui_manager.h"
#include "engine/animation/skeleton.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"

namespace game {

REGISTER_BEHAVIOUR(Boss5);

namespace {
constexpr int kSummoned = 8;
constexpr int kVolleyShots = 6;
constexpr float kShotGap = 1.2f;
constexpr float kRingRadius = 2.5f;
constexpr float kWalkSpeed = 1.f;
constexpr float kSummonDelay = 0.5f;
}  // namespace

void Boss5::Init(int bossID_, int hp_, int dmg_, float spd_, engine::ecs::Entity entity_,
                 engine::ecs::World& entityManager_) {
  BossBase::Init(bossID_, hp_, dmg_, spd_, entity_, entityManager_);
  Play("Move", true);
  CallAfter("Attack", 1.f, &Boss5::Attack);
}

void Boss5::Attack() {
  if (isDead) return;
  FaceHero();
  switch (attackTimes % 3) {
    case 0: {
      Play("Move", true);
      const engine::Vec3 hero = HeroManager::POS();
      moveTc = WalkTo(engine::Vec2{hero.x, hero.y}, kWalkSpeed).OnComplete(this, [this] {
        Play("Idle", true);
        CallAfter("Attack", 1.f, &Boss5::Attack);
      });
      break;
    }
    case 1:
      engine::LogInfo("summon*-");
      if (engine::animation::TrackEntry* summon = Play("Attack", false)) {
        summon->OnComplete({this, [this, summon] { OnSummerFinish(*summon); }});
      }
      break;
    default:
      // The shots fall at 0, 1.2, 2.4, 3.6, 4.8 and 6 seconds. `delayIdle` at 7 ends the shooting
      // clip, and the next `Attack` at 13 leaves six seconds of standing still.
      for (int i = 0; i < kVolleyShots; ++i) CallAfter("fire", kShotGap * static_cast<float>(i), &Boss5::fire);
      CallAfter("delayIdle", 7.f, &Boss5::delayIdle);
      CallAfter("Attack", 13.f, &Boss5::Attack);
      break;
  }
  ++attackTimes;
}

void Boss5::fire() {
  // No death test: `Dead` cancels the shots still due.
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(Sfx::kBossShot);
  Play("Attack", false);
  // Six tenths of the boss's damage, cut to a whole number: 24 gives 14.4, so 14.
  Spawner::Instance->InsBoss5Bullet(Position(), static_cast<int>(static_cast<float>(dmg) * 0.6f));
}

void Boss5::delayIdle() { Play("Idle", true); }

void Boss5::OnSummerFinish(engine::animation::TrackEntry& /*trackEntry*/) {
  if (isDead) return;
  index = 0;
  insPos.clear();
  for (int i = 0; i < kSummoned; ++i) {
    const engine::Vec3 p = GetNormalPoint();
    insPos.push_back(p);
    EffectAt("Fx/FX_Boss5_com", p).transform().SetLocalScale(engine::Vec3{0.5f, 0.5f, 0.5f});
    // The eight calls come due together, so each takes the next point from `index` rather than
    // carrying its own.
    CallAfter("delaySummer", kSummonDelay, &Boss5::delaySummer);
  }
  Play("Idle", true);
  CallAfter("Attack", 2.f, &Boss5::Attack);
}

void Boss5::delaySummer() {
  if (index < static_cast<int>(insPos.size()) && LevelManager::Instance) {
    LevelManager::Instance->InsPositionEnemy(insPos[static_cast<std::size_t>(index)]);
  }
  ++index;
}

engine::Vec3 Boss5::GetNormalPoint() {
  // A random point of the unit disc, set to length 1; one too near the middle gives the middle itself.
  engine::Vec2 point;
  // Redrawing points outside the disc keeps the directions evenly likely; the corners of the
  // square would otherwise favour the diagonals.
  do {
    point = {engine::rng::Float(-1.f, 1.f), engine::rng::Float(-1.f, 1.f)};
  } while (engine::Dot(point, point) > 1.f);
  const float length = engine::Length(point);
  const engine::Vec2 unit = length > 1e-5f ? point / length : engine::Vec2{};
  const engine::Vec3 middle = UIManager::Instance ? UIManager::Instance->bossFightMidPoint : engine::Vec3{};
  // A draw of (0.3, 0.4) has length 0.5 and unit (0.6, 0.8), which lands 1.5 right of the middle
  // and 2 above it.
  return {unit.x * kRingRadius + middle.x, unit.y * kRingRadius + middle.y, middle.z};
}

void Boss5::Dead() {
  // A second report must not cancel the end of the death that is already under way.
  if (isDead) return;
  // Comes before the common death, so that nothing the latter books is cancelled along with the
  // attack's calls.
  CancelAll();
  BossBase::Dead();
}

}  // namespace game
