// The spawner's entity templates: every template object converted once, in a fixed order, when the battle starts.
#include "battle/entities/authoring/conversion.h"
#include "battle/entities/spawner.h"
#include "engine/scene/object.h"

namespace game {

// Fills the entity fields that the spawn methods clone, so it must run before the first spawn. All
// conversions here share one Conversion object.
void Spawner::ConvertTemplates() {
  Conversion conversion(EntityManagerProxy());
  const auto convert = [&conversion](const engine::Ref<engine::Object>& object) {
    return conversion.Convert(object.Get());
  };
  heroEntityPrefab = convert(heroPrefab);
  enemyEntityPrefab = convert(enemyPrefab);
  eliteEntityPrefab = convert(elitePrefab);
  bossEntityPrefab = convert(bossPrefab);
  bossBullet1Entity = convert(bossBullet1Prefab);
  bossBullet2Entity = convert(bossBullet2Prefab);
  bossBullet3Entity = convert(bossBullet3Prefab);
  bossBullet4Entity = convert(bossBullet4Prefab);
  bossBullet5Entity = convert(bossBullet5Prefab);
  bossBullet6Entity = convert(bossBullet6Prefab);
  bossBullet7Entity = convert(bossBullet7Prefab);
  bossBullet7Entity2 = convert(bossBullet7Prefab2);
  bossBullet9Entity = convert(bossBullet9Prefab);
  bossBullet10Entity = convert(bossBullet10Prefab);
  bossBullet11Entity = convert(bossBullet11Prefab);
  bossBullet14Entity = convert(bossBullet14Prefab);
  fenceEntityPrefab = convert(fencePrefab);
  // The lists are emptied first, so running this again does not leave old entities in front. Their
  // order is part of the contract: SpawnTrap takes id 1 as entry 0, SpawnAllocTrap takes its index
  // as it is, and bullet number 3 is entry 2.
  trapEntitys.clear();
  for (const auto& trap : trapPrefabs) trapEntitys.push_back(convert(trap));
  bulletEntity.clear();
  for (const auto& bullet : bulletPrefab) bulletEntity.push_back(convert(bullet));
  // The index is the kind itself: getDrop's result selects from expEntitys, and in itemEntitys
  // entry 0 is the magnet and entry 1 the meat.
  for (int kind = 0; kind < 4; ++kind) {
    expEntitys[kind] = convert(expPrefabs[kind]);
    itemEntitys[kind] = convert(itemPrefabs[kind]);
  }
  textEntity = convert(textPrefab);
  critEntity = convert(critPrefab);
  poisonEntity = convert(poisonPrefab);
  bombEntity = convert(bombPrefab);
  bloodEntity = convert(bloodPrefab);
  // Spawns rewrite these templates' records for their own uses, so each needs one of its own.
  shieldEntity = conversion.ConvertSeparately(emptyPrefab.Get());
  burningEntity = conversion.ConvertSeparately(emptyPrefab.Get());
  bombFireEntity = conversion.ConvertSeparately(emptyPrefab.Get());
  // Hit effects clone this one and add a sprite of their own, while both burster kinds write their
  // burst record straight onto it.
  emptyEntity = conversion.ConvertSeparately(emptyPrefab.Get());
  stoneEntity = convert(stonePrefab);
  coinEntity = convert(coinPrefab);
  coinFxEnitty = convert(coinFxPrefab);
  expFxEntity = convert(expFxPrefab);
  deadAniEntity = convert(deadAniPrefab);
  pickleEntity = convert(picklePrefab);
}

// Converts the hero's weapon templates with a Conversion of its own, so it shares no conversion
// state with ConvertTemplates, though both create their entities in the same world. The weapon
// entities hold nothing usable until this has run.
void Spawner::initHeroWeapon() {
  Conversion conversion(EntityManagerProxy());
  const auto convert = [&conversion](const engine::Ref<engine::Object>& object) {
    return conversion.Convert(object.Get());
  };
  w001Entity = convert(w001Prefab);
  w002Entity = convert(w002Prefab);
  w003Entity = convert(w003Prefab);
  w004Entity = convert(w004Prefab);
  w006Entity = convert(w006Prefab);
  w007Entity = convert(w007Prefab);
  w0077Entity = convert(w0077Prefab);
  w007FireRoadEntity = convert(w007FireRoadPrefab);
  w008Entity = convert(w008Prefab);
  w008EntitySlow = convert(w008PrefabSlow);
  w009Entity = convert(w009Prefab);
  w0015Entity = convert(w0015Prefab);
  w0015InnerEntity = convert(w0015InnerPrefab);
  w0016Entity = convert(w0016Prefab);
}

}  // namespace game
