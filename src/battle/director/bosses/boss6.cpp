/*
 * Cycles charge, shield and power wave through `Attack`, which counts `attackTimes` and is entered
 * again at the end of a skill: from a clip's end, a stun's delay or a ball's landing. `stoneList`,
 * filled once by `initStone`, links the skills: a charge or a thrown ball takes stones out through
 * `destroyStone`, and the wave turns some of those left into safe places. `Update` runs beside
 * this and sets the hero's depth against the stones. `HitShield` wears the shield down, and
 * `ShieldEnds` follows only if it was not broken first.
 */
#include "battle/director/bosses/boss6.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "battle/entities/components/boss_components.h"
#include "battle/entities/spawner.h"
#include "battle/heroes/hero_manager.h"
#include "battle/ui/ui_manager.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/skeleton.h"
#include "engine/core/random.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/world_text.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/state/glabol_data.h"

namespace game {

REGISTER_BEHAVIOUR(Boss6);

namespace {
/// Near a stone the hero and the boss are drawn behind or in front of it.
constexpr float kStoneNear = 1.7f;
constexpr float kStoneZ = 3.f;
/// The charge runs into a stone this near, and reaches the hero this near.
constexpr float kStoneHit = 0.5f;
constexpr float kHeroHit = 1.f;
constexpr float kStunAfterStone = 3.f;
constexpr float kStunAfterShield = 5.f;
constexpr float kShieldHitGap = 0.1f;
constexpr float kSkill2FxDelay = 5.85f;
constexpr float kBallSpeed = 8.f;
constexpr float kSafeStoneSeconds = 5.f;
constexpr float kMarkerAbove = 0.8f;
constexpr float kSafeRadius = 1.f;
constexpr float kHazardPeriod = 0.06f;
constexpr float kHazardLead = 1.f;
constexpr float kStoneEntityZ = 2.f;

void PlayEffect(const engine::Ref<engine::animation::ParticleSystem>& effect) {
  if (effect) effect->Play();
}

void StopEffect(const engine::Ref<engine::animation::ParticleSystem>& effect, bool clear = false) {
  if (!effect) return;
  effect->Stop();
  if (clear) effect->Clear();
}

void ShowEffect(const engine::Ref<engine::animation::ParticleSystem>& effect, bool shown) {
  if (effect) effect->object().SetActive(shown);
}

// Depth is left out because z serves the draw order here: a boss at z 3 beside a stone at z 0
// would otherwise measure at least 3 apart and never run into it.
float PlanarDistance(engine::Vec3 a, engine::Vec3 b) { return engine::Distance(engine::XY(a), engine::XY(b)); }

}  // namespace

void Boss6::Init(int bossID_, int hp_, int dmg_, float spd_, engine::ecs::Entity entity_,
                 engine::ecs::World& entityManager_) {
  BossBase::Init(bossID_, hp_, dmg_, spd_, entity_, entityManager_);
  initStone();
  CallAfter("Attack", 1.f, &Boss6::Attack);
}

void Boss6::initStone() {
  engine::ecs::World& world = Spawner::Instance->EntityManagerProxy();
  const engine::Vec3 at = Position();
  for (const engine::Vec3& offset : stonePos) {
    engine::Object& stone = EffectAt("Fx/FX_B006_S1_1", at + offset);
    stoneList.emplace_back(&stone);
    // The stone's entity only marks the place; nothing removes it before the battle's world goes.
    const engine::ecs::Entity marker = world.Instantiate(Spawner::Instance->stoneEntity);
    const engine::Vec3 placed = stone.transform().Position();
    world.Set(marker, engine::ecs::Translation{{placed.x, placed.y, kStoneEntityZ}});
  }
}

void Boss6::Update() {
  if (isDead) return;
  const engine::Vec3 hero = HeroManager::POS();
  for (const engine::Ref<engine::Object>& stone : stoneList) {
    if (!stone) continue;
    const engine::Vec3 at = stone->transform().Position();
    // The half unit shifts the line at which the hero changes sides: with a stone at y 2, a hero
    // at 2.4 gets -3 and one at 2.6 gets 3. With two stones near, the later in the list decides.
    if (PlanarDistance(at, hero) < kStoneNear) GlabolData::OverrideZ = hero.y - 0.5f > at.y ? kStoneZ : -kStoneZ;
  }
}

void Boss6::destroyStone(engine::Object& stone) {
  EffectAt("Fx/FX_B006_S1_2", stone.transform().Position());
  PlaySE(Sfx::kStoneBreak);
  // The list loses the stone before it is destroyed, so no later pass finds it. A caller walking
  // `stoneList` must walk a copy, since this erase would upset its iteration.
  std::erase_if(stoneList, [&](const engine::Ref<engine::Object>& kept) { return kept.Get() == &stone; });
  stone.Destroy();
}

void Boss6::controlBossShield(bool flag) {
  if (!entityManager) return;
  if (auto* boss = entityManager->TryGet<BossComponent>(entity)) boss->isShielding = flag;
}

void Boss6::Attack() {
  ShowEffect(dizzleParticle, false);
  if (isDead) return;
  ++attackTimes;
  Play("Idle", true);
  switch (attackTimes % 3) {
    case 1: CallAfter("skill1Rush", 1.f, &Boss6::skill1Rush); break;
    case 2:
      // With no stone left there is nothing to smash: the power wave comes at once.
      if (stoneList.empty()) {
        // The nested call counts on by one, from remainder 2 to 0, so it goes one level deep and
        // its own timer starts the wave.
        Attack();
      } else {
        CallAfter("skillEarth", 1.f, &Boss6::skillEarth);
      }
      break;
    default: CallAfter("skillPowerWave", 1.f, &Boss6::skillPowerWave); break;
  }
}

// --- The charge. ---

void Boss6::skill1Rush() {
  if (isDead) return;
  PlayEffect(collectionParticle);
  if (engine::animation::TrackEntry* ready = Play("Skill1_Ready", false)) {
    ready->OnComplete({this, [this] { Charge(); }});
  }
}

void Boss6::Charge() {
  PlayEffect(runParticle);
  Play("Skill1_Moving", true);
  rushTime = 0.f;
  // The first charge starts at the speed given to the boss, a later one at the speed the last one ended with.
  rushTc = Chase(spd, [this](float& speed) { ChargeStep(speed); });
}

void Boss6::ChargeStep(float& speed) {
  // `rushTime` gains a quarter a second and the floor is 2, so the speed stays 2 for the first 8
  // seconds, then climbs to 3 at 12. This also overwrites `spd`, whatever value the charge began
  // with.
  rushTime = std::min(rushTime + engine::game_time::Delta() * 0.25f, 3.f);
  speed = spd = std::max(rushTime, 2.f);
  const engine::Vec3 hero = HeroManager::POS();
  if (PlanarDistance(Position(), hero) < kHeroHit) {
    StopEffect(runParticle);
    rushTc.Kill();
    // Loops; only its first lap's end moves on.
    if (engine::animation::TrackEntry* hit = Play("Skill1_Hit", true)) {
      auto once = std::make_shared<bool>(false);
      hit->OnComplete({this, [this, once] {
                         if (std::exchange(*once, true)) return;
                         Attack();
                       }});
    }
    PlayEffect(skill1Particle);
  }
  // Also in the update that reached the hero: a stone hit there stuns, and "Vertigo" takes over.
  for (const engine::Ref<engine::Object>& stone : std::vector(stoneList)) {
    if (!stone) continue;
    const engine::Vec3 at = stone->transform().Position();
    const float apart = PlanarDistance(Position(), at);
    if (apart >= kStoneNear) continue;
    const engine::Vec3 boss = Position();
    transform().SetPosition(engine::Vec3{boss.x, boss.y, boss.y > at.y ? kStoneZ : -kStoneZ});
    if (apart >= kStoneHit) continue;
    StopEffect(runParticle);
    rushTc.Kill();
    Stunned(kStunAfterStone);
    destroyStone(*stone);
    // One stone ends the charge; going on could stun again and book a second `Attack`.
    return;
  }
}

void Boss6::Stunned(float seconds) {
  ShowEffect(dizzleParticle, true);
  Play("Vertigo", true);
  CallAfter("Attack", seconds, &Boss6::Attack);
}

// --- The shield. ---

void Boss6::skillEarth() {
  if (isDead) return;
  ShowEffect(dizzleParticle, false);
  PlayEffect(shieldParticle);
  controlBossShield(true);
  canHit = true;
  PlaySE(Sfx::kShieldUp);
  if (engine::animation::TrackEntry* shield = Play("Skill2", false)) {
    shield->OnComplete({this, [this] { ShieldEnds(); }});
  }
  shieldCurHp = shieldMaxHp;
  if (text) {
    // Never mirrored with the boss.
    const float side = Facing();
    const engine::Vec3 scale = text->transform().LocalScale();
    text->transform().SetLocalScale(engine::Vec3{side * std::abs(scale.x), scale.y, scale.z});
    text->SetText(fmt::format("{}", shieldCurHp));
    text->object().SetActive(true);
  }
  CallAfter("skill2Fx", kSkill2FxDelay, &Boss6::skill2Fx);
}

void Boss6::skill2Fx() { PlayEffect(skill2Particle); }

// Takes one point for an accepted hit, then shuts for 0.1 seconds, so a shield of 20 lasts at
// least 1.9 seconds however many hits arrive. At zero no reopening is booked: `canHit` stays false
// until the next `skillEarth`.
void Boss6::HitShield() {
  if (!canHit) return;
  canHit = false;
  --shieldCurHp;
  if (text) text->SetText(fmt::format("{}", shieldCurHp));
  if (shieldCurHp != 0) {
    CallAfter("hitBack", kShieldHitGap, &Boss6::hitBack);
    return;
  }
  // Broken: stunned, and "Vertigo" takes the place of the shield's clip, whose end never comes.
  if (text) text->object().SetActive(false);
  controlBossShield(false);
  StopEffect(shieldParticle, /*clear=*/true);
  PlayEffect(shieldDisappearParticle);
  PlaySE(Sfx::kShieldBreak);
  Stunned(kStunAfterShield);
}

void Boss6::hitBack() { canHit = true; }

// Reached when the shield held until its clip ended. The boss then throws a ball at a random stone
// and stands idle until it lands, since the landing is what calls `Attack`.
void Boss6::ShieldEnds() {
  if (text) text->object().SetActive(false);
  StopEffect(shieldParticle, /*clear=*/true);
  PlayEffect(shieldDisappearParticle);
  PlayEffect(skill2Particle);
  controlBossShield(false);
  if (stoneList.empty()) {
    Attack();
    return;
  }
  engine::Ref<engine::Object> target =
      stoneList[static_cast<std::size_t>(engine::rng::Int(0, static_cast<int>(stoneList.size())))];
  engine::Object& ball = EffectAt("Fx/FX_B006_G1_4_Trail", Position());
  Play("Idle", true);
  engine::Ref<engine::Object> flying = &ball;
  engine::Ref<Boss6> self = this;
  // The ball belongs to itself: it lands, and goes, even when the boss has died in its flight.
  engine::tween::Move(ball.transform(), engine::XY(target->transform().Position()), kBallSpeed)
      .SpeedBased()
      .Ease(engine::Ease::Linear)
      .OnComplete(&ball, [flying, target, self] {
        // The stone or the boss may be gone by the landing, so each reference is tested before
        // use. The stone goes first, so that `Attack` sees only the stones left.
        if (self && target) self->destroyStone(*target);
        if (flying) flying->Destroy();
        if (self) self->Attack();
      });
}

// --- The power wave. ---

void Boss6::skillPowerWave() {
  if (isDead) return;
  waveTimes = 0;
  ShowEffect(dizzleParticle, false);
  if (engine::animation::TrackEntry* wave = Play("Skill3", false)) {
    wave->OnComplete({this, [this] { PowerWaveEnds(); }});
  }
  if (stoneList.empty()) {
    safeStoneIndex = -1;
  } else {
    // The wave draws from a copy: taking a stone out of the draw must leave `stoneList`, and the
    // stone itself, in place.
    tempStoneList = stoneList;
    const int count = static_cast<int>(tempStoneList.size());
    safeStoneIndex = count == 1 ? 0 : engine::rng::Int(0, count);
    setSafeStone();
  }
  CallEvery("insSkill3Weapon", 0.25f, kHazardPeriod, &Boss6::insSkill3Weapon);
  if (skill3Particle) {
    // Detached from the boss for the length of the wave; `PowerWaveEnds` attaches it again, and
    // `Dead` destroys it separately.
    skill3Particle->object().SetParent(nullptr, /*keepWorldPlace=*/true);
    skill3Particle->Play();
  }
}

void Boss6::setSafeStone() {
  ++waveTimes;
  const engine::Ref<engine::Object> stone = tempStoneList[static_cast<std::size_t>(safeStoneIndex)];
  if (!stone) return;
  const engine::Vec3 at = stone->transform().Position();
  safeShieldGO = &EffectAt("Fx/FX_B006_N1_3", {at.x, at.y + kMarkerAbove, 1.f});
  tempStoneList.erase(tempStoneList.begin() + safeStoneIndex);
  CallAfter("clearSafeStone", kSafeStoneSeconds, &Boss6::clearSafeStone);
}

void Boss6::clearSafeStone() {
  if (safeShieldGO) safeShieldGO->Destroy();
  // A wave has at most three safe stones, and no new one once a single stone is left to draw: four
  // stones give up to three turns, three give two, two give one.
  if (waveTimes > 2 || safeStoneIndex == -1 || tempStoneList.size() <= 1) {
    safeStoneIndex = -1;
    return;
  }
  std::vector<int> candidates;
  for (int i = 0; i < static_cast<int>(tempStoneList.size()); ++i) {
    if (i != safeStoneIndex) candidates.push_back(i);
  }
  safeStoneIndex = candidates.size() == 1
                       ? candidates.front()
                       : candidates[static_cast<std::size_t>(engine::rng::Int(0, static_cast<int>(candidates.size())))];
  setSafeStone();
}

engine::Vec2 Boss6::HazardPoint() const {
  const UIManager& hub = *UIManager::Instance;
  engine::Vec2 point;
  // Points are redrawn until one lies a full unit or more from the marker, which sits 0.8 above
  // its stone: for a stone at (2, 1) the marker is at (2, 1.8), so (2, 1) is refused and (2, 0.7)
  // is taken.
  do {
    point = {engine::rng::Float(hub.Limit1.x, hub.Limit2.x), engine::rng::Float(hub.Limit1.y, hub.Limit2.y)};
    // Only the running wave's safe stone, with its marker still on the field, makes a safe zone: a wave without one
    // rains anywhere, even round a marker the last wave left standing.
  } while (safeStoneIndex != -1 && safeShieldGO &&
           engine::Distance(point, engine::XY(safeShieldGO->transform().Position())) < kSafeRadius);
  return point;
}

void Boss6::insSkill3Weapon() {
  if (isDead) return;
  const engine::Vec2 point = HazardPoint();
  EffectAt("Fx/FX_B006_N1_2", {point.x, point.y, 0.f});
  // Each mark has its own routine and its own copy of the point: marks come every 0.06 seconds and
  // strike after 1, so about sixteen wait at once.
  StartRoutine(delayDmg({point.x, point.y, 0.f}));
}

engine::Routine Boss6::delayDmg(engine::Vec3 pos) {
  co_await engine::WaitSeconds(kHazardLead);
  Spawner::Instance->InsBoss6Bullet(pos, dmg);
}

void Boss6::PowerWaveEnds() {
  if (skill3Particle) {
    StopEffect(skill3Particle, /*clear=*/true);
    skill3Particle->object().SetParent(&object(), /*keepWorldPlace=*/true);
  }
  // The repeating call has no end of its own. Marks already down keep their routines and still
  // strike within the second.
  Cancel("insSkill3Weapon");
  Attack();
}

void Boss6::Dead() {
  if (isDead) return;
  // `Update` stops at death, so the depth it last set is cleared here.
  GlabolData::OverrideZ = 0.f;
  rushTc.Kill();
  if (safeShieldGO) safeShieldGO->Destroy();
  if (skill3Particle) skill3Particle->object().Destroy();
  // Destroyed directly, not through `destroyStone`, which would erase from the list this loop
  // walks.
  for (const engine::Ref<engine::Object>& stone : stoneList) {
    if (stone) stone->Destroy();
  }
  stoneList.clear();
  CancelAll();
  BossBase::Dead();
}

}  // namespace game
