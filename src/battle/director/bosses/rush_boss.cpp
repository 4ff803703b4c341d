#include "battle/director/bosses/rush_boss.h"

#include "battle/heroes/hero_manager.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/object.h"

namespace game {

namespace {
constexpr float kFirstAttack = 2.f;
constexpr float kSecondShot = 1.f;
constexpr float kLineWidth = 0.64f;
constexpr float kWalkSpeed = 1.f;
}  // namespace

void RushBoss::Init(int bossID_, int hp_, int dmg_, float spd_, engine::ecs::Entity entity_,
                    engine::ecs::World& entityManager_) {
  BossBase::Init(bossID_, hp_, dmg_, spd_, entity_, entityManager_);
  if (engine::Object* line = object().FindChild("RedLine")) {
    rusher = std::make_unique<RedLineRush>(*this, object(), *line, kLineWidth);
  }
  CallAfter("Attack", kFirstAttack, &RushBoss::Attack);
}

void RushBoss::Attack() {
  if (isDead) return;
  ++attackTimes;
  FaceHero();
  if (attackTimes % 2 == 1) {
    Aim();
  } else {
    Walk();
  }
}

void RushBoss::Aim() {
  OnAimStart();
  // The shots come with the line's growth, and fly even if the boss dies in the meantime.
  CallAfter("fire", 0.f, &RushBoss::fire);
  CallAfter("fire", kSecondShot, &RushBoss::fire);
  // An aim cut short by the death, which takes the line, never ends in a rush.
  if (rusher) rusher->Aim([this] { rushSkill(); });
}

void RushBoss::rushSkill() {
  if (isDead || !rusher) return;
  FaceHero();
  OnRushStart();
  rusher->Rush([this] { rushFinish(); });
}

void RushBoss::rushFinish() {
  if (isDead) return;
  Play("Idle", true);
  AfterRush();
}

void RushBoss::Walk() {
  Play("Move", true);
  // To where the hero stood; the end does not follow it.
  moveTc = WalkTo(engine::XY(HeroManager::POS()), kWalkSpeed).OnComplete(this, [this] {
    Play("Idle", true);
    AfterWalk();
  });
}

void RushBoss::Dead() {
  if (isDead) return;
  BossBase::Dead();
  if (rusher && rusher->line) rusher->line->Destroy();
}

}  // namespace game
