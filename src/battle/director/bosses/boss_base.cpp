/*
 * Takes a boss from set-up through its hits to its death, rewards and removal, and gives the boss
 * kinds their shared moving, turning and clip playing. BeHit and GetCurHp only show and store a
 * hit; the death comes as a separate call to Dead. Dead plays "Die", whose completion runs
 * onDeadFinish, which sets the timer for delayDispose, where the object is destroyed. Two states
 * cut across all this: isDead shuts Play and ends a chase, and isShaking decides whether the
 * facing is read from the field or from the sign of the x scale.
 */
#include "battle/director/bosses/boss_base.h"

#include <cmath>
#include <memory>

#include "battle/director/game_manager.h"
#include "battle/director/level_manager.h"
#include "battle/entities/components/boss_components.h"
#include "battle/entities/components/managed_components.h"
#include "battle/entities/spawner.h"
#include "battle/heroes/hero_manager.h"
#include "battle/ui/ui_manager.h"
#include "engine/animation/skeleton.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"
#include "engine/scene/game_time.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/state/glabol_data.h"

namespace game {

namespace {
// The map kind in which a kill pays out only when ClearAllBoss answers true.
constexpr int kBossRushKind = 3;
constexpr float kShakeSeconds = 0.1f;
constexpr float kShakeStrength = 0.1f;
constexpr int kShakeVibrato = 10;
constexpr float kDisposeDelay = 1.f;
constexpr float kDegreesPerRadian = 57.29578f;
/// A chase runs until it reaches the hero or is stopped; its driver must not run out first.
constexpr float kChaseSeconds = 9999.f;
}  // namespace

// An override calls this before its own set-up, as RushBoss does: Play needs the skeleton found
// here, and PinToArenaTop needs the entity, health and damage.
void BossBase::Init(int bossID_, int hp_, int dmg_, float spd_, engine::ecs::Entity entity_,
                    engine::ecs::World& entityManager_) {
  bossID = bossID_;
  spin = object().Get<engine::animation::Skeleton>();
  curHp = hp = hp_;
  dmg = dmg_;
  spd = spd_;
  entity = entity_;
  entityManager = &entityManager_;
  entityManager_.Add(entity, BossTag{.bossTrans = &object()});
}

void BossBase::BeHit() {
  // One shake at a time: a second would take its starting size from the middle of the first.
  if (isShaking) return;
  isShaking = true;
  // Facing() answers from this field as soon as isShaking is up, so it is filled before the shake
  // writes its first size.
  facing = SideOfScale();
  // Every step of the shake, its last one too, writes the size it shakes with the side it found; the boss's own
  // side goes back over it at once.
  engine::tween::ShakeScale(transform(), kShakeStrength, kShakeSeconds, kShakeVibrato, 0.f)
      .OnUpdate(this, [this] { Face(facing); })
      .OnComplete(this, [this] { isShaking = false; });
}

void BossBase::playAppearFx(engine::Vec3 /*pos*/) {}

void BossBase::GetCurHp(int curHp_, int maxHp_) {
  curHp = curHp_;
  maxHp = maxHp_;
}

void BossBase::Attack() {}

void BossBase::Dead() {
  if (isDead) return;
  // Play "Die" before raising the flag: `Play` refuses every clip once the boss is dead.
  engine::animation::TrackEntry* dying = Play("Die", false);
  isDead = true;
  if (dying) dying->OnComplete({this, [this, dying] { onDeadFinish(*dying); }});
  // Pending timers stay; the kinds' steps end on `isDead`.
  engine::tween::KillTarget(transform());
  // A shake cut short puts back the side it found.
  if (isShaking) Face(facing);
}

void BossBase::onAttackKey(engine::animation::TrackEntry& /*trackEntry*/) {}

// PlayThenMove reaches this through a virtual call, so a kind that overrides it decides what
// follows its one-shot clips.
void BossBase::onAttackFinish(engine::animation::TrackEntry& /*trackEntry*/) {
  if (!isDead) Play("Move", true);
}

void BossBase::onDeadFinish(engine::animation::TrackEntry& /*trackEntry*/) {
  EffectAt("Fx/FX_BossDie", Position());
  CallAfter("delayDispose", kDisposeDelay, &BossBase::delayDispose);
}

// Outside the rush kind each death reports and drops. In the rush kind a boss goes without drops
// while ClearAllBoss answers false. Both ways end in the object's destruction, so nothing may use
// the boss afterwards.
void BossBase::delayDispose() {
  const engine::Vec3 p = Position();
  if (GlabolData::CurMapKind != kBossRushKind) {
    GameManager::Instance->OnBossDead();
    // Drops reads BossIndex as it stands after the GameManager call, so the order of the two
    // matters to the chest.
    Drops(p);
    UIManager::Instance->InsBonusItems(p);
  } else if (LevelManager::Instance->ClearAllBoss()) {
    GameManager::Instance->OnBossDeadForRush();
    Drops(p);
  }
  object().Destroy();
}

void BossBase::Drops(engine::Vec3 p) const {
  // The chest's prizes are the bosses killed, counted with this one.
  Spawner& spawner = *Spawner::Instance;
  // A boss that fell at (2, 3) leaves the chest at (2, 3.4), the meat at (1.5, 3.8) and the magnet
  // at (2.5, 3.8).
  spawner.SpawnTreasure(p.x, p.y + 0.4f, 0.f, LevelManager::Instance->BossIndex);
  spawner.SpawnMeat(p.x - 0.5f, p.y + 0.8f, 0.f);
  spawner.SpawnMagnet(p.x + 0.5f, p.y + 0.8f, 0.f);
}

void BossBase::controlBossInviable(bool flag) {
  if (!entityManager) return;
  // Nothing is remembered for an entity that has no BossComponent yet, and PinToArenaTop, which
  // writes the component whole, puts the flag back to its default. Set it after pinning.
  if (auto* boss = entityManager->TryGet<BossComponent>(entity)) boss->isInvincible = flag;
}

engine::animation::TrackEntry* BossBase::Play(std::string_view name, bool loop) {
  // Callers must expect null for a boss without a skeleton too, not just for a dead one.
  if (isDead || !spin) return nullptr;
  return &spin->SetAnimation(0, name, loop);
}

void BossBase::PlayThenMove(std::string_view name) {
  if (engine::animation::TrackEntry* entry = Play(name, false))
    entry->OnComplete({this, [this, entry] { onAttackFinish(*entry); }});
}

void BossBase::Face(float side) {
  // Stored as well as written to the scale, so that the next update of a running shake applies
  // this side and not the one the shake started with.
  facing = side;
  engine::Vec3 scale = transform().LocalScale();
  // The absolute value makes repeated calls harmless: side -1 turns an x scale of 1.2 or -1.2 into
  // -1.2.
  scale.x = side * std::fabs(scale.x);
  transform().SetLocalScale(scale);
}

float BossBase::Facing() const { return isShaking ? facing : SideOfScale(); }

float BossBase::SideOfScale() const { return transform().LocalScale().x < 0.f ? -1.f : 1.f; }

void BossBase::FaceHero() { Face(Position().x < HeroManager::POS().x ? 1.f : -1.f); }

engine::TweenOf<engine::Vec2> BossBase::WalkTo(engine::Vec2 point, float speed) {
  // SpeedBased makes the last argument of Move units a second instead of seconds: 6 units at speed
  // 1.5 take 4 seconds.
  return engine::tween::Move(transform(), point, speed).SpeedBased().Ease(engine::Ease::Linear);
}

void BossBase::PlaySE(int id) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(id);
}

engine::TweenHandle BossBase::Chase(float speed, std::function<void(float&)> step, std::function<void()> reached) {
  // The handle is weak: the driver's own step holds it, and lets it go with the driver.
  auto chase = std::make_shared<engine::TweenHandle>();
  *chase = Drive(kChaseSeconds, [this, chase, speed, step = std::move(step), reached = std::move(reached)]() mutable {
    // The death spares value tweens: the chase ends itself before it moves a fallen boss.
    if (isDead) return chase->Kill();
    FaceHero();
    const bool there = StepToward(engine::XY(HeroManager::POS()), speed);
    // It runs on the arriving frame too, before `reached`. The speed is the closure's own copy, so
    // a change lasts into the following frames.
    if (step) step(speed);
    // The step may have killed the chase itself, and then `reached` must not run.
    if (!there || !chase->IsAlive()) return;
    chase->Kill();
    if (reached) reached();
  });
  return *chase;
}

void BossBase::PinToArenaTop(float below, engine::Vec2 halfBox, float collisionRange) {
  const UIManager& hub = *UIManager::Instance;
  // With arena limits (-4, -6) and (4, 6) and `below` 1.5 the boss stands at (0, 4.5).
  const engine::Vec3 at{(hub.Limit1.x + hub.Limit2.x) / 2.f, hub.Limit2.y - below, 0.f};
  transform().SetPosition(at);
  if (!entityManager) return;
  // Object and entity hold separate positions, so both are written to keep the hits where the boss
  // is seen.
  entityManager->Set(entity, engine::ecs::Translation{at});
  // The four limits are the corners of the box in world units, top pair first, worked out once: a
  // boss moved later does not carry them along. The speed loses its fraction, 1.8 becoming 1.
  entityManager->Set(entity, BossComponent{.maxHp = hp,
                                           .Hp = hp,
                                           .Damage = dmg,
                                           .Spd = static_cast<int>(spd),
                                           .CollisionRange = collisionRange,
                                           .bossID = bossID,
                                           .IsBoxCollision = true,
                                           .Limit1 = {at.x - halfBox.x, at.y + halfBox.y},
                                           .Limit2 = {at.x + halfBox.x, at.y + halfBox.y},
                                           .Limit3 = {at.x - halfBox.x, at.y - halfBox.y},
                                           .Limit4 = {at.x + halfBox.x, at.y - halfBox.y}});
}

float BossBase::AngleFromUp(engine::Vec2 direction) {
  // With x given first, atan2 measures from the y axis, and the absolute value drops the side: (1,
  // 0) and (-1, 0) both give 90, (0, -1) gives 180.
  return std::fabs(std::atan2(direction.x, direction.y)) * kDegreesPerRadian;
}

engine::Vec3 BossBase::Position() const { return transform().Position(); }

// The tween belongs to the behaviour and not to its transform, which is why
// KillTarget(transform()) in Dead passes it by, while a WalkTo ends there.
engine::TweenHandle BossBase::Drive(float seconds, std::function<void()> step, std::function<void()> done) {
  // The tween's value is never read: only its updates and its end matter.
  auto tween = engine::tween::To(
                   this, [] { return 0; }, [](const int&) {}, 100, seconds)
                   .Ease(engine::Ease::Linear)
                   .OnUpdate(this, std::move(step));
  if (done) tween.OnComplete(this, std::move(done));
  return tween;
}

bool BossBase::StepToward(engine::Vec2 target, float speed) {
  const engine::Vec3 at = Position();
  const engine::Vec2 way = target - engine::XY(at);
  const float left = engine::Length(way);
  const float step = speed * engine::game_time::Delta();
  // At speed 3 a frame of 0.02 s covers 0.06 units: 0.05 left snaps onto the target, 0.6 left
  // moves a tenth of the way. Taking equality here also keeps a zero distance out of the division
  // below.
  if (left <= step) {
    transform().SetPosition(engine::Vec3{target.x, target.y, at.z});
    return true;
  }
  const engine::Vec2 next = engine::XY(at) + way * (step / left);
  transform().SetPosition(engine::Vec3{next.x, next.y, at.z});
  return false;
}

engine::Vec2 BossBase::ArenaCentre() {
  const UIManager& hub = *UIManager::Instance;
  return (hub.Limit1 + hub.Limit2) / 2.f;
}

bool BossBase::NearArenaEdge(engine::Vec3 at, float inset) {
  const UIManager& hub = *UIManager::Instance;
  // With the right limit at 4 and an inset of 0.8, x counts as near from just above 3.2.
  return at.x > hub.Limit2.x - inset || at.x < hub.Limit1.x + inset || at.y < hub.Limit1.y + inset ||
         at.y > hub.Limit2.y - inset;
}

engine::Object& BossBase::EffectAt(std::string_view path, engine::Vec3 pos) {
  engine::Object& effect = engine::Instantiate(path);
  effect.transform().SetPosition(pos);
  return effect;
}

}  // namespace game
