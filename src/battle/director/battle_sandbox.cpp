/*
 * Walks through the monster table on a timer, one table row a call, and places that row's monsters
 * on an arc around the position the hero manager gives. The timer holds back while the spawner
 * counts too many monsters. Apart from the timer, each frame moves the hero along its circle, and
 * the late step copies the hero's position to the camera.
 */
#include "battle/director/battle_sandbox.h"

#include <cmath>
#include <vector>

#include "battle/entities/spawner.h"
#include "battle/heroes/hero_manager.h"
#include "engine/core/strings.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "foundation/tables/Template/static_monster_attribute.h"
#include "foundation/tables/tab_manager.h"
#include "foundation/utility/vosk_algo.h"

namespace game {

REGISTER_BEHAVIOUR(BattleSandbox);

using engine::Vec2;
using engine::Vec3;

namespace {

/// Beyond the view of a camera of size 5, well inside the far check's reach.
constexpr float kArrivalRadius = 6.5f;

// Numbers that are lacking read as 0, so a key with the single number 3 gives (3, 0).
Vec2 CellOf(const std::string& key) {
  const std::vector<float> parts = VoskAlgo::GetFloatListFromString(key);
  return {parts.empty() ? 0.f : parts[0], parts.size() < 2 ? 0.f : parts[1]};
}

}  // namespace

void BattleSandbox::OnCreate() {
  TabManager::ThreadLoad({});
  if (HeroManager* heroes = HeroManager::Instance.Get()) heroes->HeroObject = hero;
}

void BattleSandbox::OnStart() { CallEvery("NextRow", 0.f, rowSeconds, &BattleSandbox::NextRow); }

void BattleSandbox::NextRow() {
  const Spawner* spawner = Spawner::Instance.Get();
  // The limit is tested before a row, not within it: at 374 counted, all 16 monsters still go out.
  // A row held back does not advance rowsSent, so no kind is skipped.
  if (!spawner || spawner->CurMonsterNumber >= crowdLimit) return;
  SpawnRow(rowsSent++);
}

void BattleSandbox::SpawnRow(int kind) {
  Spawner* spawner = Spawner::Instance.Get();
  const auto& monsters = Template::static_monster_attribute::Tables;
  if (!spawner || monsters.Empty()) return;
  // The kind wraps at the table's end: with 10 rows, kind 12 takes the row at index 2.
  const auto& row = *(monsters.begin() + kind % monsters.Count());
  const Vec3 centre = HeroManager::POS();
  // Each row comes from its own side, spread over a third of the circle.
  const float middle = static_cast<float>(kind) * 2.4f;
  for (int i = 0; i < rowSize; ++i) {
    // Angles are in radians. With 16 monsters the offsets run from -1.05 to about 0.92 around the
    // middle, and the next kind's middle lies 2.4, about 137 degrees, further round.
    const float angle = middle + (static_cast<float>(i) / static_cast<float>(rowSize) - 0.5f) * 2.1f;
    const Vec3 at{centre.x + std::cos(angle) * kArrivalRadius, centre.y + std::sin(angle) * kArrivalRadius, 0.f};
    spawner->SpawnEnemy(row.CharacterId, CellOf(row.MoveKey), row.MoveLen, CellOf(row.DeadKey), row.DeadLen, row.Hp,
                        row.Dph, at, engine::TryParseFloat(row.Ms1).value_or(0.f),
                        engine::TryParseFloat(row.Scale).value_or(1.f), 1.f, row.Drop, 0, row.Type, row.PjId);
  }
}

void BattleSandbox::Update() {
  engine::Object* walker = hero.Get();
  if (!walker || walkRadius <= 0.f) return;
  // Speed over radius is the angle a second: 0.8 / 2 gives 0.4 radians, a full circle in about 16
  // seconds. The test above keeps a radius of 0 out of the division.
  walked += heroSpeed * engine::game_time::Delta() / walkRadius;
  walker->transform().SetPosition(Vec2{std::cos(walked) * walkRadius, std::sin(walked) * walkRadius});
}

void BattleSandbox::LateUpdate() {
  if (!hero || !mainCamera) return;
  const Vec3 at = hero->transform().Position();
  mainCamera->transform().SetPosition(Vec2{at.x, at.y});
}

}  // namespace game
