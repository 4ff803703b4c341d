// The battle's entity factory: turns the battle's template objects into entity templates when the scene starts,
// puts monsters, elites, fences, bosses and traps into the entity world, keeps the monster count, removes monsters
// left far behind the hero, and draws the world's sprites.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ecs/entity.h"
#include "engine/render/drawable.h"
#include "engine/scene/routine.h"

namespace engine {
class Object;
}
namespace engine::ecs {
class World;
}

namespace game {

struct BossBulletTag;
struct EnemyComponent;

class Spawner : public engine::render::Drawable {
 public:
  /// The battle's one spawner; the last one created.
  static inline engine::Ref<Spawner> Instance;

  /// `SpawnEnemy` refuses while this many monsters are counted.
  static constexpr int kMonsterCap = 1500;
  /// The far check runs this often, in seconds.
  static constexpr float kFarCheckPeriod = 3.f;
  static constexpr int kStartingGems = 27;

  // The template objects. Templates are hidden children of the spawner's object.
  engine::Ref<engine::Object> heroPrefab;
  engine::Ref<engine::Object> enemyPrefab;
  engine::Ref<engine::Object> elitePrefab;
  engine::Ref<engine::Object> bossPrefab;
  engine::Ref<engine::Object> fencePrefab;
  /// By trap number, from 1.
  std::vector<engine::Ref<engine::Object>> trapPrefabs;
  /// By bullet number, from 1.
  std::vector<engine::Ref<engine::Object>> bulletPrefab;
  engine::Ref<engine::Object> bossBullet1Prefab;
  engine::Ref<engine::Object> bossBullet2Prefab;
  engine::Ref<engine::Object> bossBullet3Prefab;
  engine::Ref<engine::Object> bossBullet4Prefab;
  engine::Ref<engine::Object> bossBullet5Prefab;
  engine::Ref<engine::Object> bossBullet6Prefab;
  engine::Ref<engine::Object> bossBullet7Prefab;
  engine::Ref<engine::Object> bossBullet7Prefab2;
  engine::Ref<engine::Object> bossBullet9Prefab;
  engine::Ref<engine::Object> bossBullet10Prefab;
  engine::Ref<engine::Object> bossBullet11Prefab;
  engine::Ref<engine::Object> bossBullet14Prefab;
  /// Gem kinds 0 to 3.
  std::array<engine::Ref<engine::Object>, 4> expPrefabs;
  /// 0 magnet, 1 meat.
  std::array<engine::Ref<engine::Object>, 4> itemPrefabs;
  engine::Ref<engine::Object> textPrefab;
  engine::Ref<engine::Object> critPrefab;
  engine::Ref<engine::Object> deadAniPrefab;
  engine::Ref<engine::Object> poisonPrefab;
  engine::Ref<engine::Object> bombPrefab;
  engine::Ref<engine::Object> bloodPrefab;
  engine::Ref<engine::Object> stonePrefab;
  engine::Ref<engine::Object> coinPrefab;
  engine::Ref<engine::Object> coinFxPrefab;
  engine::Ref<engine::Object> picklePrefab;
  engine::Ref<engine::Object> expFxPrefab;
  /// Converted four times: the shield, the flame, the death fire and the child effect each get their own.
  engine::Ref<engine::Object> emptyPrefab;
  /// Instantiated as a scene object, never converted.
  engine::Ref<engine::Object> treasurePrefab;
  engine::Ref<engine::Object> w001Prefab;
  engine::Ref<engine::Object> w002Prefab;
  engine::Ref<engine::Object> w003Prefab;
  engine::Ref<engine::Object> w004Prefab;
  engine::Ref<engine::Object> w006Prefab;
  engine::Ref<engine::Object> w007Prefab;
  engine::Ref<engine::Object> w0077Prefab;
  engine::Ref<engine::Object> w007FireRoadPrefab;
  engine::Ref<engine::Object> w008Prefab;
  engine::Ref<engine::Object> w008PrefabSlow;
  engine::Ref<engine::Object> w009Prefab;
  engine::Ref<engine::Object> w0015Prefab;
  engine::Ref<engine::Object> w0015InnerPrefab;
  engine::Ref<engine::Object> w0016Prefab;
  FIELDS(heroPrefab, enemyPrefab, elitePrefab, bossPrefab, fencePrefab, trapPrefabs, bulletPrefab, bossBullet1Prefab,
         bossBullet2Prefab, bossBullet3Prefab, bossBullet4Prefab, bossBullet5Prefab, bossBullet6Prefab,
         bossBullet7Prefab, bossBullet7Prefab2, bossBullet9Prefab, bossBullet10Prefab, bossBullet11Prefab,
         bossBullet14Prefab, expPrefabs, itemPrefabs, textPrefab, critPrefab, deadAniPrefab, poisonPrefab, bombPrefab,
         bloodPrefab, stonePrefab, coinPrefab, coinFxPrefab, picklePrefab, expFxPrefab, emptyPrefab, treasurePrefab,
         w001Prefab, w002Prefab, w003Prefab, w004Prefab, w006Prefab, w007Prefab, w0077Prefab, w007FireRoadPrefab,
         w008Prefab, w008PrefabSlow, w009Prefab, w0015Prefab, w0015InnerPrefab, w0016Prefab)

  // The entity templates made from them; the null entity until the spawner is created.
  engine::ecs::Entity heroEntityPrefab;
  engine::ecs::Entity enemyEntityPrefab;
  engine::ecs::Entity eliteEntityPrefab;
  engine::ecs::Entity bossEntityPrefab;
  engine::ecs::Entity fenceEntityPrefab;
  std::vector<engine::ecs::Entity> trapEntitys;
  std::vector<engine::ecs::Entity> bulletEntity;
  engine::ecs::Entity bossBullet1Entity;
  engine::ecs::Entity bossBullet2Entity;
  engine::ecs::Entity bossBullet3Entity;
  engine::ecs::Entity bossBullet4Entity;
  engine::ecs::Entity bossBullet5Entity;
  engine::ecs::Entity bossBullet6Entity;
  engine::ecs::Entity bossBullet7Entity;
  engine::ecs::Entity bossBullet7Entity2;
  engine::ecs::Entity bossBullet9Entity;
  engine::ecs::Entity bossBullet10Entity;
  engine::ecs::Entity bossBullet11Entity;
  engine::ecs::Entity bossBullet14Entity;
  std::array<engine::ecs::Entity, 4> expEntitys{};
  std::array<engine::ecs::Entity, 4> itemEntitys{};
  engine::ecs::Entity textEntity;
  engine::ecs::Entity critEntity;
  engine::ecs::Entity deadAniEntity;
  engine::ecs::Entity poisonEntity;
  engine::ecs::Entity burningEntity;
  engine::ecs::Entity bombEntity;
  engine::ecs::Entity shieldEntity;
  engine::ecs::Entity bombFireEntity;
  engine::ecs::Entity emptyEntity;
  engine::ecs::Entity bloodEntity;
  engine::ecs::Entity stoneEntity;
  engine::ecs::Entity coinEntity;
  engine::ecs::Entity coinFxEnitty;
  engine::ecs::Entity pickleEntity;
  engine::ecs::Entity expFxEntity;
  engine::ecs::Entity w001Entity;
  engine::ecs::Entity w002Entity;
  engine::ecs::Entity w003Entity;
  engine::ecs::Entity w004Entity;
  engine::ecs::Entity w006Entity;
  engine::ecs::Entity w007Entity;
  engine::ecs::Entity w0077Entity;
  engine::ecs::Entity w007FireRoadEntity;
  engine::ecs::Entity w008Entity;
  engine::ecs::Entity w008EntitySlow;
  engine::ecs::Entity w009Entity;
  engine::ecs::Entity w0015Entity;
  engine::ecs::Entity w0015InnerEntity;
  engine::ecs::Entity w0016Entity;

  /// Monsters alive: `SpawnEnemy` counts them in and the systems that remove them count them out.
  int CurMonsterNumber = 0;
  /// Experience of the gem kinds, for splitting a sum into gems.
  std::array<int, 4> expGroup{8, 15, 20, 40};
  /// Gem counts of the last split.
  std::array<int, 4> expNums{};

  /// Every entity operation of the battle goes through this world.
  engine::ecs::World& EntityManagerProxy() const;
  engine::ecs::Entity SpawnHeroEntity();

  /// Removes, without kill rewards, every monster and elite farther from the hero than the camera's visible height,
  /// then checks again in 3 s. Fences stay.
  void CheckFarFromPlayer();
  /// Every monster, elite and fence goes, without kill rewards.
  void ClearAllEnemies();
  void ClearAllEnemiesWithoutFence();
  /// Disposes the entity world and makes a fresh one; every entity handle goes stale.
  void ClearAllEntities();

  /// A monster of a spawn row: walk and death first cells and lengths on the monster sheet, table health, damage
  /// and speed, a scale, the caller's strength, the drop chances ("a|b|c|d"), the special and monster kinds and a
  /// bullet number (0 none).
  void SpawnEnemy(std::string_view id, engine::Vec2 walkBegin, int walkLength, engine::Vec2 deadBegin, int deadLength,
                  int hp, int dmg, engine::Vec3 pos, float spd, float scale, float monsterStrength,
                  std::string_view drop, int specialType, int monsterType, int bulletNumber);
  /// The gem kind 0 to 3 for drop chances; 3 when every draw misses.
  int getDrop(const std::vector<float>& chances);
  /// A shot of the third monster bullet from a point at the hero.
  void bulletFire(engine::Vec3 from, int dmg);
  /// The turn in degrees of a direction as the bullets face it: up 360, left 90, down 180, right 270.
  static float Angle(engine::Vec2 direction);
  void SpawnElite(std::string_view id, engine::Vec3 pos, float spd, int hp, int dmg, std::string_view drop,
                  float monsterStrength);
  /// One arena-wall piece.
  void SpawnFence(engine::Vec3 pos);
  /// The collision entity of a boss scene object.
  engine::ecs::Entity SpawnBoss(engine::Vec3 pos, int hp, int dmg, float spd, int maxHp, int bossID);
  /// A trap of number `id`, from 1.
  void SpawnTrap(int id, engine::Vec3 pos);
  /// A trap of template `index`, from 0; the style is not used.
  void SpawnAllocTrap(int index, int style, engine::Vec3 pos);

  /// The experience of gem size n, 1 to 4, from the director's first row; 0 for any other n.
  static int mappingExp(int n);

  void Draw(engine::render::DrawList& list) override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void ConvertTemplates();
  void initHeroWeapon();
  void PrepareGemTemplates();
  /// The resumed battle's weapons and buffs, as far as they are known pieces of sound levels.
  void RestoreWeapons();
  void LayStartingGems();
  engine::ecs::Entity AddMonster(std::string_view id, engine::Vec3 pos, float spd, float scale, int monsterType,
                                 int specialType, int hp, int dmg, int bulletNumber);
  engine::Routine delayInsTrap(int n, float lifetime, engine::ecs::Entity trap);
  /// A monster record with what its kind carries (poison, shield, fires, bursts) and its drops' templates; the
  /// kind's effect templates are set up on the way.
  EnemyComponent KindExtras(std::string_view id, int monsterType, int hp, int dmg);
  /// The walk of a new monster: its mover by its special kind, its hit texts and death, and its walking sheet.
  void AddWalk(engine::ecs::Entity monster, engine::Vec3 pos, float spd, int specialType, float size,
               engine::Vec2 walkBegin, int walkLength);

  // --- Hazards the bosses throw, pickups and hit effects. ---
 public:
  /// The boss bullets: each takes its aim, speed, reach and flags from its kind; `index` is the bullet's place in
  /// its volley, from 1, each step turning the aim by 45 degrees. Damage in whole points, times in seconds.
  void InsBoss1Bullet(engine::Vec3 pos, engine::Vec3 dire, int index, int dmg);
  void InsBoss2Bullet(engine::Vec3 pos, engine::Vec3 dire, int index, int dmg);
  void InsBoss3Bullet(engine::Vec3 pos, engine::Vec3 dire, int index, int dmg);
  /// A landing hit.
  void InsBoss4Bullet(engine::Vec3 pos, int dmg);
  /// A spinning bullet that homes on the hero.
  void InsBoss5Bullet(engine::Vec3 pos, int dmg);
  void InsBoss6Bullet(engine::Vec3 pos, int dmg);
  /// The same ground hit as the sixth boss's, kept for a boss that no longer throws it.
  void InsBoss8Bullet(engine::Vec3 pos, int dmg);
  /// Gone on its first touch; a `lifeTime` of 0 keeps the template's.
  void InsBoss7Bullet(engine::Vec3 pos, engine::Vec3 dire, int dmg, float lifeTime);
  /// A petrifying bullet with a trail riding on it.
  void InsBoss7Bullet2(engine::Vec3 pos, int offset, int dmg, float lifeTime);
  /// Turned by `angle` degrees about z, and it keeps that turn.
  void InsBoss9Bullet(engine::Vec3 pos, engine::Vec3 dire, int dmg, float angle);
  /// A punch or landing that lasts 0.1 s.
  void InsBoss13Bullet(engine::Vec3 pos, int dmg);
  /// An egg blast that lasts 0.1 s.
  void InsBoss14Bullet1(engine::Vec3 pos, int dmg);
  void InsBoss14Bullet(engine::Vec3 pos, engine::Vec3 dire, int index, int dmg);
  /// A standing beam that hurts along the whole height of the field at its x, for 5 s; `fx` is its look.
  void InsBoss11Laser(engine::Vec3 pos, int dmg, engine::Object& fx);
  /// A beam that sweeps along `dir` (one of the four axes) until it reaches `end`, then stays 3 s.
  void InsBoss11Laser(int dmg, engine::Object& fx, engine::Vec3 pos, float speed, engine::Vec3 dir, engine::Vec3 end);
  /// A blade that rides on `bladeObj` and cuts the hero within half a unit.
  void InsBoss10Blade(int dmg, engine::Object& bladeObj);

  /// Splits `totalExp` into gems, biggest that fit at random, and bursts them out of `pos`; a rest below the
  /// smallest gem is dropped.
  void InsExpStone(engine::Vec3 pos, int totalExp);
  /// A magnet (`firstTime` not 0) or, at random, a magnet or a meat one unit above the hero.
  void SpawnItem(int firstTime);
  void SpawnMagnet(float x, float y, float z);
  void SpawnMeat(float x, float y, float z);
  /// A treasure chest scene object with `result` prizes, kept inside a corridor map.
  void SpawnTreasure(float x, float y, float z, int result);
  /// An altar scene object somewhere away from the hero.
  void SpawnAltar();
  /// Where an altar goes: 10 to 15 units from the hero on an open map, up or down the corridor on a corridor map.
  engine::Vec3 getPoint();
  /// A hit effect at `pos` from the next frame, for a quarter of a second; `fxID` 2 has a look of its own.
  void InsHitFx(int fxID, engine::Vec3 pos);
  /// The sheet material of a hit effect number.
  static int mappingFxMat(int fxID);

 private:
  engine::ecs::Entity InsBossBullet(engine::ecs::Entity prefab, engine::Vec3 pos, const BossBulletTag& tag);
  void SetBulletLifetime(engine::ecs::Entity bullet, float lifeTime);
  engine::ecs::Entity InsPickup(int index, float x, float y, float z, int kind, std::string_view fx);
  /// Places a corridor map's pickup back inside the strip.
  static float KeepInCorridor(float x);
  engine::Routine InsHitFxNextFrame(int fxID, engine::Vec3 pos);
};

}  // namespace game
