/*
 * Brings the battle's entity factory up in two stages and hands its operations to the shared
 * entity world. Creation publishes the instance and converts the template objects, so entity
 * templates exist before the start stage touches them. The start stage then stamps the gem
 * templates, restores weapons or lays out the first gems, and begins the check for monsters far
 * from the hero. Gems are copies of their templates, which is why stamping comes before laying
 * out.
 */
#include "battle/entities/spawner.h"

#include "battle/entities/battle_world.h"
#include "battle/entities/components/pickup_components.h"
#include "battle/heroes/hero_manager.h"
#include "engine/core/random_points.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"
#include "engine/scene/behaviour_type.h"
#include "foundation/state/glabol_data.h"
#include "foundation/state/museum_data.h"
#include "foundation/state/reconnection_data.h"
#include "foundation/tables/Template/static_item_director.h"

namespace game {

REGISTER_BEHAVIOUR(Spawner);

using engine::Vec3;
using engine::ecs::Entity;

namespace {

/// The magnet artifact's number among the museum levels.
constexpr int kMagnetArtifact = 211;
constexpr float kRestingPickUpDistance = 0.72f;

}  // namespace

void Spawner::OnCreate() {
  Instance = this;
  ConvertTemplates();
  initHeroWeapon();
}

void Spawner::OnStart() {
  PrepareGemTemplates();
  if (ReconnectionData::ChooseReconnect()) {
    // A resumed battle gets its weapons back and no new starting gems; map kind 3 gets neither.
    RestoreWeapons();
  } else if (GlabolData::CurMapKind != 3) {
    LayStartingGems();
  }
  CheckFarFromPlayer();
}

engine::ecs::World& Spawner::EntityManagerProxy() const { return battle_world::Get(); }

Entity Spawner::SpawnHeroEntity() { return EntityManagerProxy().Instantiate(heroEntityPrefab); }

// Sizes count from 1 while gem kinds count from 0, so kind 0 is asked for as size 1 and takes
// `Stone1`. Without the director's row every size is worth 0.
int Spawner::mappingExp(int n) {
  const auto* row = Template::static_item_director::Tables.Find(1);
  if (!row) return 0;
  switch (n) {
    case 1: return row->Stone1;
    case 2: return row->Stone2;
    case 3: return row->Stone3;
    case 4: return row->Stone4;
    default: return 0;
  }
}

void Spawner::PrepareGemTemplates() {
  const float magnet = static_cast<float>(GlabolData::MagnetLv);
  const auto artifact = MuseumData::MuseumWeaponLv.find(kMagnetArtifact);
  // Looking the artifact up with `find` adds no entry to the museum levels; an artifact not held
  // counts as level 0.
  const float artifactLevel = artifact == MuseumData::MuseumWeaponLv.end() ? 0.f : static_cast<float>(artifact->second);
  engine::ecs::World& world = EntityManagerProxy();
  for (int kind = 0; kind < 4; ++kind) {
    // The pull grows by 0.4 a magnet level, and by one per cent of that for each artifact level:
    // magnet 2 with artifact 50 gives 0.8 + 0.4 = 1.2.
    world.Set(expEntitys[kind], ExpTag{.ExpValue = mappingExp(kind + 1),
                                       .checkDist = kRestingPickUpDistance,
                                       .expFxEntity = expFxEntity,
                                       .plusDist = magnet * 0.4f + magnet * 0.4f * artifactLevel * 0.01f});
  }
}

void Spawner::LayStartingGems() {
  engine::ecs::World& world = EntityManagerProxy();
  const Vec3 hero = HeroManager::POS();
  // The first nineteen are the smallest gems, the rest the next size.
  constexpr int kSmallGems = 19;
  for (int i = 0; i < kStartingGems; ++i) {
    const Entity gem = world.Instantiate(expEntitys[i < kSmallGems ? 0 : 1]);
    // Normalizing keeps only the direction of the random point; the distance is drawn separately
    // below.
    const engine::Vec2 direction = engine::Normalize(engine::rng::InsideUnitCircle());
    const float near = engine::rng::Float(1.f, 2.f);
    const float far = engine::rng::Float(1.f, 2.f);
    const engine::Vec2 offset = direction * engine::rng::Float(near, far);
    world.Set(gem, engine::ecs::Translation{{hero.x + offset.x, hero.y + offset.y, 5.f}});
  }
}

void Spawner::Draw(engine::render::DrawList& list) { battle_world::Draw(list); }

}  // namespace game
