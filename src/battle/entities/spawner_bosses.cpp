// The spawner's larger enemies and the arena: elites, the collision entity of a boss, and fence pieces.
#include "battle/director/enemies/elite_base.h"
#include "battle/entities/components/boss_components.h"
#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/managed_components.h"
#include "battle/entities/components/tags.h"
#include "battle/entities/components/template_references.h"
#include "battle/entities/spawner.h"
#include "battle/entities/sprite_records.h"
#include "engine/core/resources.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"
#include "engine/scene/instantiate.h"
#include "foundation/state/glabol_data.h"
#include "foundation/utility/vosk_algo.h"

namespace game {

using engine::Vec3;
using engine::ecs::Entity;

namespace {

// A value of `GlabolData::CurMapKind`; `Spawner::OnStart` tests the same number to leave out the
// starting gems.
constexpr int kBossRushBattle = 3;
// Large enough that ordinary hits do not wear a wall down, and well within the range of an int.
constexpr int kFenceHealth = 9'999'999;
/// The fence's cell on the monster sheet.
constexpr SheetAnimation kFence{1, 30, 6, 24.f, 32, 32, 0.5f, 0.5f, 0};

}  // namespace

// Builds the elite in two halves: an entity that carries health, hits and drops, and a scene
// object that is drawn and steered by its `EliteBase`. The entity comes first because the
// behaviour is given its handle.
void Spawner::SpawnElite(std::string_view id, Vec3 pos, float spd, int hp, int dmg, std::string_view drop,
                         float monsterStrength) {
  engine::ecs::World& world = EntityManagerProxy();
  const Entity elite = world.Instantiate(eliteEntityPrefab);
  world.Set(elite, engine::ecs::Translation{{pos.x, pos.y, 1.f}});
  world.Add(elite, SpawnerText{.Prefab = textEntity, .CritPrefab = critEntity});
  const float difficulty = GlabolData::GlobalDifficulty;
  // Strength and difficulty multiply health and damage alike, and damage is halved as well. With
  // strength 1.5 and difficulty 1.25, 100 health becomes 187 and 10 damage becomes 9.
  const int health = static_cast<int>(static_cast<float>(hp) * monsterStrength * difficulty);
  // Unlike a monster's, an elite's damage is cut toward zero.
  world.Set(elite,
            EnemyComponent{.MaxHp = health,
                           .Hp = health,
                           .Damage = static_cast<int>(monsterStrength * 0.5f * static_cast<float>(dmg) * difficulty),
                           .Spd = static_cast<int>(spd),
                           .attackArea = 0.6f,
                           .isElite = true});
  // The gem is drawn now, not at death. `getDrop` answers 0 to 3, which fits the four gem
  // templates without a further check.
  world.Add(elite, SpawnerExp{.Prefab = expEntitys[getDrop(VoskAlgo::GetFloatListFromString(drop))]});
  // The elite's scene object draws it.
  world.Add(elite, SpriteSheetAnimation_Data{.isElite = true});
  world.Add(elite, SpawnerDeadAni{.Prefab = deadAniEntity});
  const std::string resource = fmt::format("Elite/{}", id);
  // With no scene template of this name the entity stays in the world as built so far, without an
  // object or an `EliteTag`.
  if (!engine::resources::Has("template", resource)) return;
  engine::Object& object = engine::Instantiate(resource);
  object.transform().SetPosition(pos);
  // The behaviour gets the exact speed, while the enemy record holds it cut to a whole number: 1.8
  // is 1 there.
  if (EliteBase* behaviour = object.Get<EliteBase>()) behaviour->Init(spd, elite);
  world.Add(elite, EliteTag{.eliteTrans = &object});
}

void Spawner::SpawnFence(Vec3 pos) {
  engine::ecs::World& world = EntityManagerProxy();
  const Entity fence = world.Instantiate(fenceEntityPrefab);
  world.Set(fence, engine::ecs::Translation{pos});
  // Only the damage number is given; the critical mark stays the null entity.
  world.Add(fence, SpawnerText{.Prefab = textEntity});
  const bool bossRush = GlabolData::CurMapKind == kBossRushBattle;
  // A copy, so that hiding the walls of a boss rush does not touch the shared constant. The scale
  // has to be settled before `Record` is called.
  SheetAnimation look = kFence;
  // A boss rush keeps its walls, unseen and harmless.
  if (bossRush) look.scaleX = look.scaleY = 0.f;
  world.Add(fence, look.Record());
  // A wall's damage is a flat 3, scaled neither by strength nor by difficulty, and pushes do not
  // move it.
  world.Set(fence, EnemyComponent{.MaxHp = kFenceHealth,
                                  .Hp = kFenceHealth,
                                  .Damage = bossRush ? 0 : 3,
                                  .attackArea = 0.3f,
                                  .IgnoreRepel = true,
                                  .IsFence = true});
}

// Uses the numbers as given: any scaling of health or damage for difficulty is up to the caller,
// unlike in `SpawnElite`. The entity is returned so that the boss's scene object can keep hold of
// it.
Entity Spawner::SpawnBoss(Vec3 pos, int hp, int dmg, float spd, int maxHp, int bossID) {
  // Every caller passes the health as the maximum too; the health decides both.
  static_cast<void>(maxHp);
  engine::ecs::World& world = EntityManagerProxy();
  const Entity boss = world.Instantiate(bossEntityPrefab);
  world.Set(boss, engine::ecs::Translation{pos});
  world.Add(boss, SpawnerText{.Prefab = textEntity});
  // Health lives in a `BossComponent` here, not in the `EnemyComponent` that elites and fences
  // set. The speed loses its fraction, so 2.7 is stored as 2.
  world.Set(
      boss,
      BossComponent{
          .maxHp = hp, .Hp = hp, .Damage = dmg, .Spd = static_cast<int>(spd), .CollisionRange = 1.f, .bossID = bossID});
  // Lets queries for enemies find the boss as well.
  world.Add(boss, EnemyTag{});
  return boss;
}

}  // namespace game
