#include "battle/director/bosses/rush_boss.h"

#include "battle/heroes/hero_manager.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "foundation/services/sound/sfx.h"

namespace game {

namespace {
constexpr float kFirstAttack = 2.f;
constexpr float kAimSeconds = 2.f;
constexpr float kSecondShot = 1.f;
/// The red line's width and its length at the end of the aim, in units; it starts almost nothing long.
constexpr float kLineWidth = 0.64f;
constexpr float kLineLength = 4.f;
constexpr float kLineStub = 0.001f;
/// The sprite's own size at scale 1, in units.
constexpr engine::Vec2 kLineSprite{0.64f, 1.f};
constexpr float kRushSpeed = 5.f;
constexpr float kRushSeconds = 99.f;
constexpr float kWalkSpeed = 1.f;
}  // namespace

void RushBoss::Init(int bossID_, int hp_, int dmg_, float spd_, engine::ecs::Entity entity_,
                    engine::ecs::World& entityManager_) {
  BossBase::Init(bossID_, hp_, dmg_, spd_, entity_, entityManager_);
  spriteRenderer = object().FindChild("RedLine");
  if (spriteRenderer) {
    lineRest = spriteRenderer->transform().LocalPosition();
    SetLineSize({kLineWidth, kLineStub});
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
  if (spriteRenderer) spriteRenderer->SetParent(nullptr, /*keepWorldPlace=*/true);
  OnAimStart();
  SetLineSize({kLineWidth, kLineStub});
  // The line's tween belongs to the boss, and every step of it minds a line the death has removed.
  tc = engine::tween::To(
           this, [this] { return LineSize(); }, [this](const engine::Vec2& size) { SetLineSize(size); },
           engine::Vec2{kLineWidth, kLineLength}, kAimSeconds)
           .Ease(engine::Ease::Linear)
           .OnStart(this,
                    [this] {
                      CallAfter("fire", 0.f, &RushBoss::fire);
                      CallAfter("fire", kSecondShot, &RushBoss::fire);
                    })
           .OnUpdate(this, [this] { TurnLine(); })
           .OnComplete(this, [this] {
             PutLineBack();
             rushSkill();
           });
}

void RushBoss::TurnLine() {
  const engine::Vec3 hero = HeroManager::POS();
  const engine::Vec3 at = Position();
  const engine::Vec2 toward = engine::Normalize(engine::Vec2{hero.x - at.x, hero.y - at.y});
  direction = {toward.x, toward.y, 0.f};
  if (!spriteRenderer) return;
  spriteRenderer->transform().SetRotation(TurnFromUp(toward));
}

void RushBoss::rushSkill() {
  if (isDead) return;
  PlaySE(Sfx::kBossWarning);
  FaceHero();
  const engine::Vec3 way = engine::Normalize(direction);
  OnRushStart();
  // Ends once: at the first frame past an edge's inset, whichever edges it crossed, or when the time runs out.
  rushTc = Drive(
      kRushSeconds,
      [this, way] {
        const engine::Vec3 at = Position() + way * (engine::game_time::Delta() * kRushSpeed);
        transform().SetPosition(at);
        if (!NearArenaEdge(at, offset)) return;
        rushTc.Kill();
        rushFinish();
      },
      [this] { rushFinish(); });
}

void RushBoss::rushFinish() {
  if (isDead) return;
  Play("Idle", true);
  AfterRush();
}

void RushBoss::Walk() {
  Play("Move", true);
  const engine::Vec3 hero = HeroManager::POS();
  // To where the hero stood; the end does not follow it.
  moveTc = WalkTo(engine::XY(hero), kWalkSpeed).OnComplete(this, [this] {
    Play("Idle", true);
    AfterWalk();
  });
}

void RushBoss::Dead() {
  if (isDead) return;
  BossBase::Dead();
  if (spriteRenderer) spriteRenderer->Destroy();
}

void RushBoss::SetLineSize(engine::Vec2 size) {
  if (!spriteRenderer) return;
  spriteRenderer->transform().SetLocalScale(engine::Vec3{size.x / kLineSprite.x, size.y / kLineSprite.y, 1.f});
}

engine::Vec2 RushBoss::LineSize() const {
  if (!spriteRenderer) return {kLineWidth, kLineStub};
  const engine::Vec3 scale = spriteRenderer->transform().LocalScale();
  return {scale.x * kLineSprite.x, scale.y * kLineSprite.y};
}

void RushBoss::PutLineBack() {
  if (!spriteRenderer) return;
  SetLineSize({kLineWidth, kLineStub});
  spriteRenderer->SetParent(&object());
  spriteRenderer->transform().SetLocalPosition(lineRest);
  spriteRenderer->transform().SetLocalRotation(0.f);
}

}  // namespace game
