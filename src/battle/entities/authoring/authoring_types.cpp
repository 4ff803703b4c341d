// The content names of the battle's authoring behaviours.
#include "battle/entities/authoring/component_authoring.h"
#include "battle/entities/authoring/physics_body_authoring.h"
#include "battle/entities/components/boss_components.h"
#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/hazard_components.h"
#include "battle/entities/components/managed_components.h"
#include "battle/entities/components/pickup_components.h"
#include "battle/entities/components/tags.h"
#include "battle/entities/components/template_references.h"
#include "battle/entities/components/weapon_components.h"
#include "engine/ui/text.h"

namespace game {

// Both values go over as written and no template is looked up, so the conversion is unused. A
// document block that sets neither field gives a 0.4 by 0.4 box with the movable inverse mass.
void PhysicsBodyAuthoring::Convert(engine::ecs::Entity entity, engine::ecs::World& world, const Conversion&) const {
  world.Add(entity, engine::ecs::PhysicsCollider{size});
  world.Add(entity, engine::ecs::PhysicsMass{inverseMass});
}

REGISTER_BEHAVIOUR(PhysicsBodyAuthoring);

namespace {

// Registration happens as a side effect of initialising a namespace constant before the program's
// main work, which is why Register returns a value at all. The constant's name contains the
// component's, so listing a component twice here fails to compile.
#define REGISTER_AUTHORING(Component, Name) \
  [[maybe_unused]] const bool kRegistered##Component = ComponentAuthoring<Component>::Register(#Name)
// The pasted name is turned into a string one macro later: BossComponent registers as
// "BossComponentAuthoring". Renaming a component therefore also renames the key that documents
// must use.
#define REGISTER_COMPONENT_AUTHORING(Component) REGISTER_AUTHORING(Component, Component##Authoring)

REGISTER_COMPONENT_AUTHORING(AniFinishComponent);
REGISTER_COMPONENT_AUTHORING(BossComponent);
REGISTER_COMPONENT_AUTHORING(BulletComponent);
// Eight of its fields are entities. A block that names just bloodEntity declares one reference,
// and the other seven convert to the null entity.
REGISTER_COMPONENT_AUTHORING(EnemyComponent);
REGISTER_COMPONENT_AUTHORING(EnemyFxComponent);
REGISTER_COMPONENT_AUTHORING(EntityGameObjectComponent);
REGISTER_COMPONENT_AUTHORING(FireTimeComponent);
REGISTER_COMPONENT_AUTHORING(Lifetime);
REGISTER_COMPONENT_AUTHORING(MoveDiagonalComponent);
REGISTER_COMPONENT_AUTHORING(MoveForward);
REGISTER_COMPONENT_AUTHORING(RotComponent);
REGISTER_COMPONENT_AUTHORING(SlowdownComponent);
REGISTER_COMPONENT_AUTHORING(TurnableComponent);
REGISTER_COMPONENT_AUTHORING(WeaponComponent);
REGISTER_COMPONENT_AUTHORING(TestComponent);
REGISTER_COMPONENT_AUTHORING(AniTag);
REGISTER_COMPONENT_AUTHORING(BladeTag);
REGISTER_COMPONENT_AUTHORING(BossBulletTag);
REGISTER_COMPONENT_AUTHORING(BossTag);
REGISTER_COMPONENT_AUTHORING(BulletEnemyTag);
REGISTER_COMPONENT_AUTHORING(BulletTag);
REGISTER_COMPONENT_AUTHORING(CoinTag);
REGISTER_COMPONENT_AUTHORING(CritTag);
REGISTER_COMPONENT_AUTHORING(EliteTag);
REGISTER_COMPONENT_AUTHORING(EnemyDeadTag);
REGISTER_COMPONENT_AUTHORING(EnemyTag);
REGISTER_COMPONENT_AUTHORING(ExpFxTag);
REGISTER_COMPONENT_AUTHORING(ExpTag);
REGISTER_COMPONENT_AUTHORING(FenceTag);
// Despite the name this holds a scene object, which is copied as a reference; FollowTargetTag
// holds an entity and so resolves to a template.
REGISTER_COMPONENT_AUTHORING(FollowEntityTag);
REGISTER_COMPONENT_AUTHORING(FollowGameObjectTag);
REGISTER_COMPONENT_AUTHORING(FollowTag);
REGISTER_COMPONENT_AUTHORING(FollowTargetTag);
REGISTER_COMPONENT_AUTHORING(HeroTag);
REGISTER_COMPONENT_AUTHORING(ItemTag);
REGISTER_COMPONENT_AUTHORING(LaserTag);
REGISTER_COMPONENT_AUTHORING(LightingTag);
REGISTER_COMPONENT_AUTHORING(PoisonTag);
REGISTER_COMPONENT_AUTHORING(PrefabTag);
REGISTER_COMPONENT_AUTHORING(TextTag);
REGISTER_COMPONENT_AUTHORING(TrapTag);
// The spawner's own converters of the template references; a text's critical mark is left null.
REGISTER_AUTHORING(SpawnerDeadAni, SpawnerAuthoring_DeadAni);
// These names are spelled out because they break the usual pattern, which would give
// "SpawnerExpAuthoring" for the line above.
REGISTER_AUTHORING(SpawnerExp, SpawnerAuthoring_Exp);
REGISTER_AUTHORING(Spawner_SpawnAndRemove, SpawnerAuthoring_SpawnAndRemove);
REGISTER_AUTHORING(SpawnerText, SpawnerAuthoring_Text);

}  // namespace
}  // namespace game
