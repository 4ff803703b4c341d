/*
 * Alternates rushes and volleys by the parity of `attackTimes`, each phase ending in a delayed
 * `Attack`. `RedLineRush` does the aiming and the run and calls back into `rushSkill` and
 * `rushFinish`; between them `keepInsEgg` fills `allEggs` by booking itself again. `BurstEggs`
 * hands those eggs to the spawner's timers, after the third rush or at death, and leaves the list
 * empty for the next phase.
 */
#include "battle/director/bosses/boss14.h"

#include "battle/entities/spawner.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "foundation/services/sound/sfx.h"

namespace game {

REGISTER_BEHAVIOUR(Boss14);

namespace {
constexpr float kLineWidth = 0.64f;
constexpr float kEggGap = 0.1f;
constexpr float kBurstGap = 0.05f;
constexpr int kRushes = 3;
constexpr int kVolleyBullets = 3;
}  // namespace

void Boss14::Init(int bossID_, int hp_, int dmg_, float spd_, engine::ecs::Entity entity_,
                  engine::ecs::World& entityManager_) {
  BossBase::Init(bossID_, hp_, dmg_, spd_, entity_, entityManager_);
  if (engine::Object* line = object().FindChild("RedLine")) {
    rusher = std::make_unique<RedLineRush>(*this, object(), *line, kLineWidth);
  }
  CallAfter("Attack", 2.f, &Boss14::Attack);
}

void Boss14::Attack() {
  if (isDead) return;
  FaceHero();
  if (attackTimes % 2 == 1) {
    CallAfter("fire", 0.f, &Boss14::fire);
    CallAfter("fire", 1.f, &Boss14::fire);
    CallAfter("fireFinish", 2.f, &Boss14::fireFinish);
    return;
  }
  Play("Rush_Ready", false);
  if (rusher) rusher->Aim([this] { rushSkill(); });
}

void Boss14::rushSkill() {
  if (isDead || !rusher) return;
  Play("Rush", true);
  keepInsEgg();
  FaceHero();
  rusher->Rush([this] { rushFinish(); });
}

void Boss14::keepInsEgg() {
  if (isDead) return;
  allEggs.emplace_back(&EffectAt("Fx/FX_B014_X_1", Position()));
  // Repeats every 0.1 seconds until `rushFinish` cancels it by this name or the boss dies.
  CallAfter("keepInsEgg", kEggGap, &Boss14::keepInsEgg);
}

void Boss14::rushFinish() {
  if (isDead) return;
  Cancel("keepInsEgg");
  Play("Idle", true);
  // The first two rushes leave `attackTimes` even, so `Attack` aims again; the third makes it odd
  // and brings the volleys.
  if (++rushTimes < kRushes) {
    CallAfter("Attack", 0.5f, &Boss14::Attack);
    return;
  }
  rushTimes = 0;
  ++attackTimes;
  BurstEggs();
  CallAfter("Attack", 1.f, &Boss14::Attack);
}

void Boss14::BurstEggs() {
  Spawner* spawner = Spawner::Instance.Get();
  if (!spawner) return;
  const int damage = dmg;
  for (std::size_t i = 0; i < allEggs.size(); ++i) {
    // The egg and the damage are captured by value because the list is cleared below and the boss
    // may be gone. Egg 0 has no delay, egg 10 waits half a second.
    spawner->CallAfter("", static_cast<float>(i) * kBurstGap, [egg = allEggs[i], damage] {
      if (!egg || !Spawner::Instance) return;
      const engine::Vec3 at = egg->transform().Position();
      EffectAt("Fx/FX_B014_X_2", at);
      BossBase::PlaySE(Sfx::kEggBurst);
      Spawner::Instance->InsBoss14Bullet1(at, damage);
      egg->Destroy();
    });
  }
  allEggs.clear();
}

void Boss14::fire() {
  if (isDead) return;
  Play("Shoot", true);
  PlaySE(Sfx::kBossShot);
  for (int index = 0; index < kVolleyBullets; ++index) {
    // Each bullet takes its own aim as it starts.
    Spawner::Instance->InsBoss14Bullet(Position(), {}, index, dmg);
  }
}

void Boss14::fireFinish() {
  if (isDead) return;
  ++attackTimes;
  Play("Idle", true);
  CallAfter("Attack", 2.f, &Boss14::Attack);
}

void Boss14::Dead() {
  if (isDead) return;
  BossBase::Dead();
  if (rusher) {
    rusher->Stop();
    if (rusher->line) rusher->line->Destroy();
  }
  // Eggs of an unfinished rush phase burst too, as `rushFinish` returns early on a dead boss.
  BurstEggs();
}

}  // namespace game
