// The spawner's pickups: bursts of experience gems, the magnet and the meat with the effect objects that show
// them, treasure chests and altars.
#include <string>

#include "battle/director/level_manager.h"
#include "battle/entities/altar_logic.h"
#include "battle/entities/components/managed_components.h"
#include "battle/entities/components/pickup_components.h"
#include "battle/entities/spawner.h"
#include "battle/entities/target_icon_controller.h"
#include "battle/entities/treasure_logic.h"
#include "battle/heroes/hero_manager.h"
#include "battle/heroes/joystick_mover.h"
#include "engine/core/random_points.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"
#include "engine/render/drawable.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"

namespace game {

using engine::Vec3;
using engine::ecs::Entity;

namespace {

// Places in itemEntitys, separate from the ItemTag kinds that are passed along with them.
constexpr int kMagnetIndex = 0;
constexpr int kMeatIndex = 1;
/// A bursting gem cannot be attracted until it lands.
constexpr float kBurstingCheckDist = -999.f;
/// Depths of the pickups: the chest over the meat over the magnet.
constexpr float kMagnetDepth = 2.1f;
constexpr float kMeatDepth = 2.2f;
constexpr float kChestDepth = 2.3f;
/// A corridor map's pickups stay inside these; the two sides are not alike.
constexpr float kCorridorEdge = 3.2f;
constexpr float kCorridorLeftPlace = -2.8f;

// Without a level manager the map counts as open, so pickups are not held to the corridor.
int MapKind() {
  const LevelManager* level = LevelManager::Instance.Get();
  return level ? level->mapKind : LevelManager::kOpenMap;
}

/// A direction in the plane, from a point drawn inside the unit circle; zero for a point too near the centre.
engine::Vec2 BurstDirection() { return engine::Normalize(engine::rng::InsideUnitCircle()); }

}  // namespace

// Splits the experience into random gems, then throws them out around pos. Each turn takes the
// drawn kind if it fits, else the smallest, and stops when neither does. If the kinds were worth
// 2, 5, 10 and 20, a total of 13 could go as 10, then 2 when 20 is drawn, and the last 1 would be
// dropped.
void Spawner::InsExpStone(Vec3 pos, int totalExp) {
  // The counts live in a member, so they must be cleared or the previous burst's gems would be
  // made again.
  expNums = {};
  int rest = totalExp;
  int kind = engine::rng::Int(0, 4);
  while (true) {
    if (rest >= expGroup[kind]) {
      ++expNums[kind];
      // The loop ends only because each turn lowers rest, so the values in expGroup must stay
      // above zero.
      rest -= expGroup[kind];
    } else if (rest >= expGroup[0]) {
      ++expNums[0];
      rest -= expGroup[0];
    } else {
      break;
    }
    kind = engine::rng::Int(0, 4);
  }
  engine::ecs::World& world = EntityManagerProxy();
  for (int gemKind = 0; gemKind < 4; ++gemKind) {
    for (int n = 0; n < expNums[gemKind]; ++n) {
      const Entity gem = world.Instantiate(expEntitys[gemKind]);
      const engine::Vec2 direction = BurstDirection();
      // The landing distance is drawn between two bounds that are themselves random, so gems land
      // 1 to 2 units away and gather towards the middle of that ring.
      const float near = engine::rng::Float(1.f, 2.f);
      const float far = engine::rng::Float(1.f, 2.f);
      const float reach = engine::rng::Float(near, far);
      // The tag is copied, changed and set back, which keeps the template's other values, such as
      // those that tell gem kinds apart.
      ExpTag tag = world.Get<ExpTag>(gem);
      tag.AppearAni = true;
      tag.AppearPos = {pos.x + direction.x * reach, pos.y + direction.y * reach, 5.f};
      tag.checkDist = kBurstingCheckDist;
      world.Set(gem, tag);
      // The gem starts at the burst's centre; AppearPos above is only where it is to land.
      world.Set(gem, engine::ecs::Translation{pos});
    }
  }
}

// A nonzero firstTime always gives the magnet, without a draw; otherwise the draw chooses between
// magnet and meat. Either appears one unit above the hero.
void Spawner::SpawnItem(int firstTime) {
  const Vec3 hero = HeroManager::POS();
  if (firstTime != 0 || engine::rng::Int(0, 2) == 1) {
    SpawnMagnet(hero.x, hero.y + 1.f, 0.f);
  } else {
    SpawnMeat(hero.x, hero.y + 1.f, 0.f);
  }
}

// On a corridor map, -3.5 moves to -2.8 and 3.5 to 3.2, while anything strictly between the edges,
// such as -3.1, stays. Other maps return x untouched.
float Spawner::KeepInCorridor(float x) {
  if (MapKind() != LevelManager::kCorridorMap) return x;
  if (x <= -kCorridorEdge) return kCorridorLeftPlace;
  if (x >= kCorridorEdge) return kCorridorEdge;
  return x;
}

// Makes a pickup in two halves: an entity with the item's tag and a scene object that shows it,
// tied together by EntityGameObjectComponent. Both use the corrected x, so they stay aligned; the
// depth applies to the entity alone.
Entity Spawner::InsPickup(int index, float x, float y, float depth, int kind, std::string_view fx) {
  x = KeepInCorridor(x);
  engine::ecs::World& world = EntityManagerProxy();
  const Entity item = world.Instantiate(itemEntitys[index]);
  world.Set(item, engine::ecs::Translation{{x, y, depth}});
  world.Set(item, ItemTag{.Kind = kind, .Value = 0});
  engine::Object& shown = engine::Instantiate(std::string(fx));
  shown.transform().SetPosition(Vec3{x, y, 0.f});
  world.Add(item, EntityGameObjectComponent{.gameobject = &shown, .desSelf = false, .destroyTime = 0.f});
  return item;
}

void Spawner::SpawnMagnet(float x, float y, float z) {
  static_cast<void>(z);
  const Entity magnet = InsPickup(kMagnetIndex, x, y, kMagnetDepth, ItemTag::kMagnet, "Fx/FX_magnet");
  const auto& shown = EntityManagerProxy().Get<EntityGameObjectComponent>(magnet).gameobject;
  // The magnet's scene object is also listed for the target icons; SpawnMeat adds no such entry.
  TargetIconController::Instance().ItemMagnetDatas.push_back(shown);
}

void Spawner::SpawnMeat(float x, float y, float z) {
  static_cast<void>(z);
  InsPickup(kMeatIndex, x, y, kMeatDepth, ItemTag::kMeat, "Fx/FX_medbox");
}

void Spawner::SpawnTreasure(float x, float y, float z, int result) {
  static_cast<void>(z);
  // treasurePrefab is dereferenced unchecked, so it must be set before a chest is spawned.
  engine::Object& chest = engine::Instantiate(*treasurePrefab);
  Vec3 at{x, y + 0.5f, kChestDepth};
  const engine::render::SceneCamera* camera = engine::render::MainCamera();
  const JoystickMover* mover = camera ? camera->object().Get<JoystickMover>() : nullptr;
  // With a sideways limit, a chest beyond it moves one unit back. This is a single step, not a
  // clamp: with a limit of 3, 3.5 becomes 2.5 but 5 becomes 4.
  if (mover && mover->limitX) {
    if (at.x < -mover->xVal) {
      at.x += 1.f;
    } else if (at.x > mover->xVal) {
      at.x -= 1.f;
    }
  }
  chest.transform().SetPosition(at);
  chest.SetActive(true);
  chest.Require<TreasureLogic>().InitTreasure(result);
  TargetIconController::Instance().ItemTreasureDatas.emplace_back(&chest);
}

void Spawner::SpawnAltar() {
  // The sound is optional; the altar is placed even when no sound manager exists.
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySE(Sfx::kAltarAppear);
  engine::Object& altar = engine::Instantiate("Fx/FX_jitan");
  altar.transform().SetPosition(getPoint());
  altar.Require<AltarLogic>().InitTreasure();
}

// Picks the altar's place by map: 10 to 15 units from the hero in any direction on an open map, or
// 6 to 15 units up or down a corridor with x drawn from -2 to 2 regardless of the hero's x. Any
// other map gives the origin.
Vec3 Spawner::getPoint() {
  const Vec3 hero = HeroManager::POS();
  switch (MapKind()) {
    case LevelManager::kOpenMap: {
      const float reach = engine::rng::Float(10.f, 15.f);
      const engine::Vec2 direction = BurstDirection();
      return {hero.x + direction.x * reach, hero.y + direction.y * reach, hero.z - 2.f};
    }
    case LevelManager::kCorridorMap: {
      const float reach = engine::rng::Float(6.f, 15.f);
      const bool up = engine::rng::Int(0, 2) == 1;
      const float x = engine::rng::Float(-2.f, 2.f);
      return {x, up ? hero.y + reach : hero.y - reach, -2.f};
    }
    default: return {};
  }
}

}  // namespace game
