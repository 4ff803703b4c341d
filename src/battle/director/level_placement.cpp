// Where the director's enemies enter the field, and the extra enemies of a row: specials, elites and traps. Also
// the boss rush's spawn points, the summoner boss's monsters and the coin burst of gold battles.
#include <cmath>
#include <exception>
#include <optional>

#include "battle/director/battle_kind.h"
#include "battle/director/level_manager.h"
#include "battle/director/monster_stats.h"
#include "battle/entities/components/sprite_sheet_data.h"
#include "battle/entities/spawner.h"
#include "battle/heroes/hero_manager.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"
#include "engine/render/drawable.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "foundation/logging/game_debug.h"
#include "foundation/state/glabol_data.h"
#include "foundation/tables/Template/static_elite_attribute.h"

namespace game {

namespace {

constexpr int kSummonedMonster = 5;
constexpr int kFormationA = 1;
constexpr int kFormationB = 4;
/// Monsters walk over the ground effects.
constexpr float kMonsterDepth = 1.f;
/// An open map's spawn ring around the hero, in units past the camera's widening.
constexpr float kRingNear = 4.f;
constexpr float kRingFar = 6.f;
/// Units the view's half-height grows with each widening of the camera.
constexpr float kWideningStep = 2.f;
/// A corridor's spawns: past the screen's edge by a gap and then a random half unit more.
constexpr float kCorridorGap = 4.3f;
/// A map of kind 3 spawns on a ring round the world's middle, whatever the hero's place.
constexpr int kCentredMap = 3;
constexpr float kCentredNear = 3.f;
constexpr float kCentredFar = 5.f;
/// The ring formation: its radius in units, and its turn in radians from one monster to the next.
constexpr float kRingRadius = 3.8f;
constexpr float kRingTurn = 7.2f;
/// The two-line formation: this many monsters a line, this far apart from this x, past the screen's edges.
constexpr int kLineLength = 12;
constexpr float kLineSpacing = 0.625f;
constexpr float kLineStartX = -3.5f;
constexpr float kLineGap = 4.f;

/// The offsets of a special group around its centre, nearest first.
constexpr engine::Vec3 kNearPos[] = {
    {0.f, 0.f, 0.f},   {0.5f, 0.f, 0.f},   {-0.5f, 0.f, 0.f},   {0.f, 0.5f, 0.f}, {0.5f, 0.5f, 0.f}, {-0.5f, 0.5f, 0.f},
    {0.f, -0.5f, 0.f}, {0.5f, -0.5f, 0.f}, {-0.5f, -0.5f, 0.f}, {1.f, 0.f, 0.f},  {-1.f, 0.f, 0.f},  {0.f, 1.f, 0.f},
    {1.f, 1.f, 0.f},   {-1.f, 1.f, 0.f},   {0.f, -1.f, 0.f},    {1.f, -1.f, 0.f}, {-1.f, -1.f, 0.f}};
constexpr int kNearCount = static_cast<int>(std::size(kNearPos));

engine::Vec3 RandomDirection() {
  const float angle = engine::rng::Float(0.f, 2.f * engine::kPi);
  return {std::cos(angle), std::sin(angle), 0.f};
}

/// 1 or 2, even odds.
int Toss() { return engine::rng::Int(1, 3); }

/// The world y of the screen's top edge.
float ScreenTopY() {
  const auto* camera = engine::render::MainCamera();
  if (!camera) return 0.f;
  return camera->object().transform().Position().y + camera->orthographicSize;
}

void TrySpawning(const auto& spawn) {
  try {
    spawn();
  } catch (const std::exception& error) {
    GameDebug::LogError(fmt::format("e:{}", error.what()));
  }
}

}  // namespace

engine::Vec3 LevelManager::GetNormalPoint() {
  const engine::Vec3 hero = HeroManager::POS();
  const float k = static_cast<float>(cameraPlusIndex);
  switch (mapKind) {
    case kOpenMap: {
      const float r = engine::rng::Float(distPlus + kRingNear, distPlus + kRingFar);
      const engine::Vec3 offset = RandomDirection() * r;
      return {hero.x + offset.x, hero.y + offset.y, kMonsterDepth};
    }
    case kCorridorMap: {
      // Corridor points keep to the corridor's own x, whatever the hero's.
      const float x = engine::rng::Float(-LevelManager::kCorridorHalfWidth, LevelManager::kCorridorHalfWidth);
      const float gap = kWideningStep * k + kCorridorGap;
      // Added left to right, (y + widening) + gap: the rounding of that sum is part of a replayed run.
      if (Toss() == 1)
        return {x, hero.y + kWideningStep * k + kCorridorGap + engine::rng::Float(0.5f, 1.f), kMonsterDepth};
      return {x, hero.y - gap + engine::rng::Float(-1.f, -0.5f), kMonsterDepth};
    }
    case kCentredMap: {
      const engine::Vec3 offset = RandomDirection() * engine::rng::Float(kCentredNear, kCentredFar);
      return {offset.x, offset.y, kMonsterDepth};
    }
    default: return {0.f, 0.f, kMonsterDepth};
  }
}

engine::Vec3 LevelManager::GetBossRushPoint() {
  const engine::Vec3 offset = RandomDirection() * engine::rng::Float(distPlus + kRingNear, kRingFar);
  return {offset.x, offset.y, kMonsterDepth};
}

engine::Vec3 LevelManager::GetCirclePoint(int index) const {
  const engine::Vec3 hero = HeroManager::POS();
  const float angle = kRingTurn * static_cast<float>(index);
  return {hero.x + kRingRadius * std::cos(angle), hero.y + kRingRadius * std::sin(angle), kMonsterDepth};
}

engine::Vec3 LevelManager::GetLinePoint(int index) const {
  const engine::Vec3 hero = HeroManager::POS();
  const float k = static_cast<float>(cameraPlusIndex);
  const float gap = kWideningStep * k + kLineGap;
  if (index < kLineLength) return {static_cast<float>(index) * kLineSpacing + kLineStartX, hero.y + gap, kMonsterDepth};
  return {static_cast<float>(index - kLineLength) * kLineSpacing + kLineStartX, hero.y - gap, kMonsterDepth};
}

void LevelManager::insSpecial(int type, int monsterID, int monsterNum, float monsterStrength) {
  if (monsterNum <= 0) return;
  // Specials grow with the row, not with the monster level. Read inside the guard, like each spawn.
  std::optional<MonsterStats> stats;
  const auto make = [&] {
    if (!stats)
      stats = MonsterStats::Make(monsterID, curIndex, /*lateHealth=*/false, GlabolData::CurMapKind == kStoryKind);
    return *stats;
  };
  const bool formation = type == kFormationA || type == kFormationB;
  const float k = static_cast<float>(cameraPlusIndex);
  const float s = (k + 3.f) * (engine::rng::Int(0, 2) == 1 ? -1.f : 1.f);
  const float h = 2.f * k + 5.f;
  const int half = monsterNum / 2;
  for (int i = 0; i < monsterNum; ++i) {
    engine::Vec3 pos;
    if (formation) {
      // Two groups at opposite corners of the world's middle, one up and one down.
      const bool first = i < half;
      const int j = first ? i : i - half;
      const engine::Vec3 offset = j < kNearCount ? kNearPos[j] : engine::Vec3{};
      pos = first ? engine::Vec3{s + offset.x, h + offset.y, 0.f} : engine::Vec3{-s + offset.x, -h + offset.y, 0.f};
    } else {
      pos = GetNormalPoint();
    }
    const SpecialData special{.specialType = type, .specialId = monsterID, .specialNum = monsterNum};
    TrySpawning([&] { make().Spawn(pos, monsterStrength, special.specialType); });
  }
}

void LevelManager::insElite(int monsterID, int monsterNum, float monsterStrength) {
  if (monsterNum <= 0) return;
  const auto& row = Template::static_elite_attribute::Tables[monsterID];
  const int hp = row.Hp + curLv * row.HpAdd;
  const int dmg = row.Dph + curLv * row.DphAdd;
  for (int i = 0; i < monsterNum; ++i) {
    const engine::Vec3 pos = GlabolData::CurMapKind == kBossRushKind ? GetBossRushPoint() : GetNormalPoint();
    Spawner::Instance->SpawnElite(row.CharacterId, pos, engine::ParseFloat(row.Ms1), hp, dmg, row.Drop,
                                  monsterStrength);
  }
}

void LevelManager::insTrap(int trapId) {
  const float top = ScreenTopY();
  switch (trapId) {
    case 1: Spawner::Instance->SpawnTrap(trapId, {0.f, top, 1.f}); break;
    case 2:
      // The five traps keep the row's trap id, also when a later row has begun by the time they fall.
      for (int i = 0; i < 5; ++i) StartRoutine(insSmallTrp(1.5f * static_cast<float>(i), i, top, trapId));
      break;
    case 3: {
      const engine::Vec3 hero = HeroManager::POS();
      Spawner::Instance->SpawnAllocTrap(2, 1, {hero.x - 1.5f, top, 1.f});
      Spawner::Instance->SpawnAllocTrap(2, 2, {hero.x + 1.5f, top, 1.f});
      break;
    }
    default: break;
  }
}

engine::Routine LevelManager::insSmallTrp(float delay, int index, float screenTop, int trapId) {
  co_await engine::WaitSeconds(delay);
  if (Spawner::Instance) Spawner::Instance->SpawnTrap(trapId, {index % 2 == 0 ? 1.7f : -1.7f, screenTop, 1.f});
}

void LevelManager::InsPositionEnemy(engine::Vec3 pos) {
  const MonsterStats stats =
      MonsterStats::Make(kSummonedMonster, curLv, /*lateHealth=*/false, GlabolData::CurMapKind == kStoryKind);
  stats.Spawn(pos, 1.f, 0);
}

void LevelManager::InsCoin(engine::Vec3 beginPos) { StartRoutine(CoinAfterFrame(beginPos)); }

engine::Routine LevelManager::CoinAfterFrame(engine::Vec3 beginPos) {
  co_await engine::NextFrame();
  if (!Spawner::Instance) co_return;
  engine::ecs::World& world = Spawner::Instance->EntityManagerProxy();
  const engine::ecs::Entity coin = world.Instantiate(Spawner::Instance->coinFxEnitty);
  world.Set(coin, engine::ecs::Translation{beginPos});
  world.Add(coin, SpriteSheetAnimation_Data{.currentFrame = 0,
                                            .frameCount = 9,
                                            .frameTimerCD = 4.f,
                                            .UvGrid_X = 3,
                                            .UvGrid_Y = 3,
                                            .flip = 1,
                                            .firstKey = true,
                                            .scaleX = 0.3f,
                                            .scaleY = 0.3f,
                                            .matIndex = 21,
                                            .color = engine::Color{1.f, 1.f, 1.f, 1.f},
                                            .readAll = true});
}

float LevelManager::GetMaxDist() {
  const auto* camera = engine::render::MainCamera();
  return camera ? 2.f * camera->orthographicSize : 10.f;
}

}  // namespace game
