/*
 * Fights with beams in two timed skills that share a gate: standing columns around the hero, and a
 * pair of sweeps, one across and one up or down. A beam starts as a mere look copied into the
 * scene, and the spawner then makes it hurt. Each skill must clear its own flag when its time is
 * up, the columns at the end of their routine and the sweeps through a delayed call. Beams are
 * gathered in allFxs, so that the end of the boss can take down those still there.
 */
#include "battle/director/bosses/boss11.h"

#include <cmath>

#include "battle/entities/spawner.h"
#include "battle/heroes/hero_manager.h"
#include "battle/ui/ui_manager.h"
#include "engine/animation/skeleton.h"
#include "engine/core/random.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "foundation/services/sound/sfx.h"

namespace game {

REGISTER_BEHAVIOUR(Boss11);

namespace {
/// The boss stands this far below the arena's top.
constexpr float kBelowTop = 2.f;
constexpr engine::Vec2 kBoxHalf{3.f, 1.3f};
constexpr float kColumnGap = 1.5f;
/// From the columns' warning to their beams, and from there to the skill's end.
constexpr float kColumnWarning = 0.8f;
constexpr float kColumnsSeconds = 10.f;
constexpr float kSweepSeconds = 15.f;
/// How far past the middle a sweep across, and one up or down, ends.
constexpr float kAcrossPast = 4.f;
constexpr float kUpDownPast = 2.f;
}  // namespace

void Boss11::Init(int bossID_, int hp_, int dmg_, float spd_, engine::ecs::Entity entity_,
                  engine::ecs::World& entityManager_) {
  BossBase::Init(bossID_, hp_, dmg_, spd_, entity_, entityManager_);
  // The fight's health is the one given here, not the one the entity was made with.
  PinToArenaTop(kBelowTop, kBoxHalf, 0.f);
  // The second skill asks at 2, 4, 6 seconds and the first at 1, 4, 7; a refused call is dropped
  // and the next one asks again.
  CallEvery("Skill2", 2.f, 2.f, &Boss11::Skill2);
  CallEvery("Skill1", 1.f, 3.f, &Boss11::Skill1);
}

void Boss11::PlaySkill() {
  if (engine::animation::TrackEntry* skill = Play("Skill", false)) skill->OnComplete({this, &Boss11::ResetIdle});
}

void Boss11::ResetIdle() {
  // The skill clip may end after the boss has fallen, and Idle must not replace the death clip
  // then.
  if (!isDead) Play("Idle", true);
}

void Boss11::SetSkill2False() { skills.isUseSkill2 = false; }

// The look must be set. The new beam does no harm until the caller hands it to the spawner.
engine::Object& Boss11::Beam(const engine::Ref<engine::Object>& look, engine::Vec3 at) {
  engine::Object& beam = engine::Instantiate(*look);
  beam.SetActive(true);
  beam.transform().SetPosition(at);
  allFxs.emplace_back(&beam);
  return beam;
}

void Boss11::Skill1() {
  if (isDead || !skills.OpenFirst()) return;
  PlaySkill();
  StartRoutine(IESkill1());
}

engine::Routine Boss11::IESkill1() {
  // The hero's x is read once, so the columns stay where the hero stood: with the hero at 2 they
  // rise at 0.5, 2 and 3.5. Stepping aside during the warning therefore helps.
  const float h = HeroManager::POS().x;
  const UIManager& hub = *UIManager::Instance;
  const float m = (hub.Limit1.y + hub.Limit2.y) / 2.f;
  std::vector<engine::Ref<engine::Object>> columns;
  for (const float x : {h - kColumnGap, h, h + kColumnGap}) columns.emplace_back(&Beam(fx1, {x, m, 0.f}));
  // The beams' looks warn first; each starts to hurt only when it lights.
  co_await engine::WaitSeconds(kColumnWarning);
  PlaySE(Sfx::kBossLaser);
  for (const engine::Ref<engine::Object>& column : columns) {
    // A beam may have been destroyed during the wait, so each reference is tested again.
    if (column) Spawner::Instance->InsBoss11Laser(column->transform().Position(), dmg, *column);
  }
  co_await engine::WaitSeconds(kColumnsSeconds);
  // The flag falls 0.8 + 10 = 10.8 seconds after the skill began.
  skills.isUseSkill1 = false;
}

void Boss11::Skill2() {
  if (isDead || !skills.OpenSecond()) return;
  PlaySkill();
  const UIManager& hub = *UIManager::Instance;
  const engine::Vec2 c = ArenaCentre();
  // Half the arena's width, and below it half its height, measured from the centre to Limit1.
  const float w = std::fabs(hub.Limit1.x - c.x);
  const float v = std::fabs(hub.Limit1.y - c.y);
  const int pattern = engine::rng::Int(1, 5);
  // Pattern 1 comes from the right and upward, 2 from the left and upward, 3 from the right and
  // downward; anything higher comes from the left and downward.
  const bool fromRight = pattern == 1 || pattern == 3;
  const bool upward = pattern <= 2;
  struct Sweep {
    engine::Vec3 start, end, way;
    float speed;
    bool upright;
  };
  // The speed equals the length of the path, so both sweeps take the same time whatever the
  // arena's shape. With w 5 the beam starts 5 to one side of the centre, ends 4 past it and covers
  // 9 units at speed 9; with v 8 the other covers 10 at speed 10.
  const Sweep across{.start = {fromRight ? c.x + w : c.x - w, c.y, 0.f},
                     .end = {fromRight ? c.x - kAcrossPast : c.x + kAcrossPast, c.y, 0.f},
                     .way = {fromRight ? -1.f : 1.f, 0.f, 0.f},
                     .speed = w + kAcrossPast,
                     .upright = false};
  const Sweep upDown{.start = {c.x, upward ? c.y - v : c.y + v, 0.f},
                     .end = {c.x, upward ? c.y + kUpDownPast : c.y - kUpDownPast, 0.f},
                     .way = {0.f, upward ? 1.f : -1.f, 0.f},
                     .speed = v + kUpDownPast,
                     .upright = true};
  PlaySE(Sfx::kBossLaser);
  for (const Sweep& sweep : {across, upDown}) {
    engine::Object& beam = Beam(fx2, sweep.start);
    if (sweep.upright) beam.transform().SetLocalRotation(90.f);
    Spawner::Instance->InsBoss11Laser(dmg, beam, sweep.start, sweep.speed, sweep.way, sweep.end);
  }
  // The flag is held by time, not by the beams: it falls after 15 seconds even if they are gone
  // sooner.
  CallAfter("SetSkill2False", kSweepSeconds, &Boss11::SetSkill2False);
}

void Boss11::RemoveBeams() {
  for (auto beam = allFxs.rbegin(); beam != allFxs.rend(); ++beam) {
    // Beams that have already gone leave empty references in the list, which are passed over.
    if (*beam) (*beam)->Destroy();
  }
  allFxs.clear();
}

// The beams are objects of their own and would not vanish with the boss's death clip, so they are
// removed when it ends.
void Boss11::onDeadFinish(engine::animation::TrackEntry& trackEntry) {
  BossBase::onDeadFinish(trackEntry);
  RemoveBeams();
}

}  // namespace game
