// The spawner's monsters: an ordinary monster with its special kind, its drop and its shots.
#include <cmath>

#include "battle/director/battle_kind.h"
#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/hazard_components.h"
#include "battle/entities/components/template_references.h"
#include "battle/entities/spawner.h"
#include "battle/entities/sprite_records.h"
#include "battle/heroes/hero_manager.h"
#include "engine/core/random.h"
#include "engine/ecs/physics.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"
#include "foundation/state/glabol_data.h"
#include "foundation/utility/vosk_algo.h"

namespace game {

using engine::Vec2;
using engine::Vec3;
using engine::ecs::Entity;

namespace {

/// Special kinds of a spawn row.
constexpr int kDiagonal = 1;
// This kind still walks by MoveForward, but its flip is chosen once from the side of the hero it
// appears on.
constexpr int kFacesAtSpawn = 4;
constexpr float kDiagonalSeconds = 10.f;
constexpr double kFireInterval = 3.;
// Bullet numbers count from 1, so number 3 is entry 2 of bulletEntity.
constexpr int kAimedBullet = 3;
constexpr float kAimedBulletSpeed = 60.f;

/// Sheets of the effects that ride on or follow a monster.
constexpr SheetAnimation kShield{16, 0, 0, 6.f, 4, 4, 0.7f, 0.7f, 11, true};
constexpr SheetAnimation kFlame{16, 0, 0, 6.f, 4, 4, 0.5f, 0.5f, 12, true};
constexpr SheetAnimation kBurstSmallFx{16, 0, 0, 6.f, 4, 4, 1.5f, 1.5f, 14, true};
constexpr SheetAnimation kBurstLargeFx{16, 0, 1, 6.f, 4, 4, 2.f, 2.f, 16, true};
constexpr SheetAnimation kBlood{18, 0, 0, 3.f, 6, 3, 1.f, 1.f, 4, true};
/// The monster sheet: a grid of 32 by 32 cells, walked at 24 frames a second.
constexpr int kSheetCells = 32;
constexpr float kWalkFrameRate = 24.f;
/// A monster's drawn half-size and its body's radius, as shares of its scale.
constexpr float kSizeShare = 0.5f;
constexpr float kBodyShare = 0.4f;
/// Monsters walk over the ground effects.
constexpr float kMonsterDepth = 1.f;
/// A touch deals this share of the table damage, before strength and difficulty.
constexpr float kTouchShare = 0.5f;
/// Units from the monster's middle at which its touch lands.
constexpr float kTouchReach = 0.3f;
/// Seconds a poisoner's cloud lasts.
constexpr float kPoisonSeconds = 3.f;
/// The monster that fires one aimed shot as it appears.
constexpr std::string_view kShooterOnArrival = "M101";

// Gives the sheet material of the fire that KindExtras writes for a kDeathFire monster; an id not
// listed here falls back to material 0.
int DeathFireMaterial(std::string_view id) {
  if (id == "M039") return 17;
  if (id == "M046") return 13;
  return 0;
}

}  // namespace

// Clones the enemy template, then fills a local EnemyComponent in two passes: KindExtras supplies
// what depends on the monster's kind, and this method adds health, damage and the death animation.
// The component reaches the world in a single Set near the end, so a field changed after that Set
// would be lost.
void Spawner::SpawnEnemy(std::string_view id, Vec2 walkBegin, int walkLength, Vec2 deadBegin, int deadLength, int hp,
                         int dmg, Vec3 pos, float spd, float scale, float monsterStrength, std::string_view drop,
                         int specialType, int monsterType, int bulletNumber) {
  // At the cap the request is dropped without a trace: no entity is made and the counter stays as
  // it was.
  if (CurMonsterNumber >= kMonsterCap) return;
  engine::ecs::World& world = EntityManagerProxy();
  const Entity monster = world.Instantiate(enemyEntityPrefab);
  // 0 means the monster does not shoot. Other values count from 1, so 2 picks entry 1, and at()
  // throws for a number beyond the list. The shots carry the table damage, without strength or
  // difficulty.
  if (bulletNumber != 0) {
    world.Add(monster, FireTimeComponent{.fireTime = 0., .fireCD = kFireInterval, .dmg = dmg});
    world.Add(monster, Spawner_SpawnAndRemove{.Prefab = bulletEntity.at(bulletNumber - 1)});
  }
  // Body and picture both follow scale: a scale of 2 gives a body of 0.8 and a drawn half-size of
  // 1.
  world.Add(monster, engine::ecs::PhysicsCollider{Vec2(kBodyShare * scale)});
  world.Set(monster, EnemyFxComponent{.fxSpd = 1.f, .oriSize = kSizeShare * scale});

  // The kind's extras get the table hp and dmg, before the strength and difficulty factors below.
  EnemyComponent enemy = KindExtras(id, monsterType, hp, dmg);
  world.Set(monster, engine::ecs::Translation{{pos.x, pos.y, kMonsterDepth}});
  AddWalk(monster, pos, spd, specialType, kSizeShare * scale, walkBegin, walkLength);
  // The record goes on the shared blood template, not on this monster; the monster only keeps a
  // reference to that template.
  world.Add(bloodEntity, kBlood.Record());

  const float difficulty = GlabolData::GlobalDifficulty;
  // Health is cut down to a whole number while touch damage is rounded up, so a small positive
  // damage still counts as 1. With strength 1.5 and difficulty 1, 15 hp becomes 22.5 and then 22,
  // and a dmg of 5 becomes 3.75 and then 4.
  enemy.MaxHp = enemy.Hp = static_cast<int>(static_cast<float>(hp) * monsterStrength * difficulty);
  enemy.Damage = static_cast<int>(std::ceil(monsterStrength * kTouchShare * static_cast<float>(dmg) * difficulty));
  // The component holds whole units only: 2.7 is stored as 2, while the movement component added
  // in AddWalk keeps 2.7.
  enemy.Spd = static_cast<int>(spd);
  enemy.DeadKeyBeginX = static_cast<int>(deadBegin.x);
  enemy.DeadKeyBeginY = static_cast<int>(deadBegin.y);
  enemy.DeadAniLen = deadLength;
  enemy.MonsterType = monsterType;
  enemy.attackArea = kTouchReach;
  enemy.bloodEntity = bloodEntity;
  world.Set(monster, enemy);

  // getDrop turns the list of chances into a gem kind from 0 to 3, so every monster gets some gem
  // template, even with an empty list.
  world.Add(monster, SpawnerExp{.Prefab = expEntitys[getDrop(VoskAlgo::GetFloatListFromString(drop))]});
  if (id == kShooterOnArrival) bulletFire(pos, dmg);
  ++CurMonsterNumber;
}

// Starts from an empty component and fills in only what the kind needs. Most kinds store a
// reference to a shared template whose record is rewritten here first; the shielded kind gets live
// entities of its own.
EnemyComponent Spawner::KindExtras(std::string_view id, int monsterType, int hp, int dmg) {
  engine::ecs::World& world = EntityManagerProxy();
  EnemyComponent enemy{};
  switch (monsterType) {
    case EnemyComponent::kPoisoner:
      world.Set(poisonEntity, PoisonTag{.keepTime = kPoisonSeconds, .curTime = 0.f, .dmg = dmg});
      enemy.poisonEntity = poisonEntity;
      enemy.DeadWillBomb = true;
      break;
    case EnemyComponent::kShielded:
      // Shield and flame are cloned now, one pair for each monster, and their handles are kept in
      // the component because nothing else here records them.
      enemy.shieldEntity = world.Instantiate(shieldEntity);
      world.Add(enemy.shieldEntity, kShield.Record());
      enemy.burningEntity = world.Instantiate(burningEntity);
      world.Add(enemy.burningEntity, kFlame.Record());
      break;
    // The braces give the local record its own scope; without them the later case labels would
    // jump over its initialisation, which C++ does not allow.
    case EnemyComponent::kDeathFire: {
      SheetAnimation fire{16, 0, 1, 6.f, 4, 4, 2.f, 2.f, DeathFireMaterial(id), true};
      world.Set(bombFireEntity, fire.Record());
      enemy.bombFireEntity = bombFireEntity;
      break;
    }
    case EnemyComponent::kBurster:
      world.Set(emptyEntity, kBurstSmallFx.Record());
      enemy.childEnitty = emptyEntity;
      break;
    case EnemyComponent::kIceBurster:
      world.Set(emptyEntity, kBurstLargeFx.Record());
      enemy.childEnitty = emptyEntity;
      break;
    // Keeps the unscaled table health, which differs from MaxHp whenever strength times difficulty
    // is not 1.
    case EnemyComponent::kSurvivor: enemy.commonValueInt = hp; break;
    default: break;
  }
  // The coin and bomb references are set for every kind after the switch; a null entity stands for
  // no coin outside a gold map and no bomb without the hero's ability.
  enemy.coinEntity = GlabolData::CurMapKind == kGoldKind ? coinEntity : engine::ecs::kNullEntity;
  const HeroManager* heroes = HeroManager::Instance.Get();
  enemy.selfBombEntity = heroes && heroes->AbilityBomb >= 1 ? bombEntity : engine::ecs::kNullEntity;
  return enemy;
}

// Gives the monster one of two movement components, never both, then its text and death templates
// and its walking sheet.
void Spawner::AddWalk(Entity monster, Vec3 pos, float spd, int specialType, float size, Vec2 walkBegin,
                      int walkLength) {
  engine::ecs::World& world = EntityManagerProxy();
  const Vec3 hero = HeroManager::POS();
  int flip = 1;
  bool ignoreFacePlayer = false;
  if (specialType == kDiagonal) {
    world.Add(monster, MoveDiagonalComponent{.speed = spd});
    // Only diagonal walkers get a lifetime here, since they do not follow the ordinary forward
    // movement.
    world.Add(monster, Lifetime{kDiagonalSeconds});
    // A monster left of the hero gets flip 1; one to the right, or exactly level, gets -1.
    flip = pos.x < hero.x ? 1 : -1;
    ignoreFacePlayer = true;
  } else {
    world.Add(monster, MoveForward{.speed = spd});
    if (specialType == kFacesAtSpawn) flip = pos.x < hero.x ? 1 : -1;
  }
  world.Add(monster, SpawnerText{.Prefab = textEntity, .CritPrefab = critEntity});
  world.Add(monster, SpawnerDeadAni{.Prefab = deadAniEntity});

  SpriteSheetAnimation_Data walk = SheetAnimation{.frames = walkLength,
                                                  .column = static_cast<int>(walkBegin.x),
                                                  .row = static_cast<int>(walkBegin.y),
                                                  .frameTime = kWalkFrameRate,
                                                  .columns = kSheetCells,
                                                  .rows = kSheetCells,
                                                  .scaleX = size,
                                                  .scaleY = size}
                                       .Record();
  walk.flip = flip;
  walk.ignoreFacePlayer = ignoreFacePlayer;
  world.Add(monster, walk);
}

// Draws afresh for each kind in turn, so the chances are not shares of one total: with 0.5 and
// 0.5, kind 0 comes up half the time, kind 1 a quarter, and kind 3 takes practically all the rest.
// A chance given for kind 3 changes nothing, since a miss there returns 3 as well.
int Spawner::getDrop(const std::vector<float>& chances) {
  // A shorter list reads its missing chances as 0; gem kind 3 is what is left when every draw misses.
  for (int kind = 0; kind < 4; ++kind) {
    const float chance = kind < static_cast<int>(chances.size()) ? chances[kind] : 0.f;
    if (engine::rng::Float(0.f, 1.f) <= chance) return kind;
  }
  return 3;
}

// Fires one bullet at where the hero stands now. The direction is fixed at this moment and serves
// both the sprite's rotation and the flight, so the two must come from the same vector.
void Spawner::bulletFire(Vec3 from, int dmg) {
  engine::ecs::World& world = EntityManagerProxy();
  const Entity bullet = world.Instantiate(bulletEntity.at(kAimedBullet - 1));
  world.Set(bullet, engine::ecs::Translation{from});
  const Vec3 hero = HeroManager::POS();
  const Vec2 direction = engine::Normalize(Vec2{hero.x - from.x, hero.y - from.y});
  world.Set(bullet, engine::ecs::Rotation::FromDegrees(Angle(direction)));
  world.Set(bullet, BulletComponent{.spd = kAimedBulletSpeed, .rot = {direction.x, direction.y, 0.f}, .dmg = dmg});
}

// Degrees counted counterclockwise from straight up. Passing x before y to atan2 measures
// clockwise from the y axis, and the return line reverses that: left (-1, 0) gives 90, down gives
// 180, right (1, 0) gives 270, and straight up gives 360 rather than 0.
float Spawner::Angle(Vec2 direction) {
  const float degrees = std::atan2(direction.x, direction.y) * engine::kDegreesPerRadian;
  return direction.x >= 0.f ? 360.f - degrees : -degrees;
}

}  // namespace game
