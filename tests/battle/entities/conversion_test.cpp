// Template objects becoming entity templates: references, managed references, place and the repeated conversion.
#include "battle/entities/authoring/conversion.h"

#include <gtest/gtest.h>

#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/managed_components.h"
#include "battle/entities/components/pickup_components.h"
#include "battle/entities/components/tags.h"
#include "content/yaml.h"
#include "engine/ecs/physics.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"
#include "engine/scene/field_io.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_tree.h"

namespace game {
namespace {

using engine::ecs::Entity;

// Builds a small object tree from YAML text, converts some of its children into entity templates
// and checks what their components hold. The paths in the text become object references while the
// tree is bound, so the conversion starts from finished links. A test then compares the entity
// stored in a component with the one PrimaryOf gives for the referenced object. SetUp parses,
// builds and binds anew for each test, with a world and a conversion of the test's own.
constexpr const char* kTemplates = R"(
name: Templates
children:
  - name: Enemy
    position: [0, 0, 1]
    EnemyTagAuthoring: {}
    EnemyComponentAuthoring: {attackArea: 0.3, bloodEntity: /Templates/Blood, poisonEntity: null}
    EnemyFxComponentAuthoring: {fxSpd: 1}
    PhysicsBodyAuthoring: {inverseMass: 0.1}
  - name: Blood
    scale: [2, 2, 1]
    LifetimeAuthoring: {Value: 0.5}
  - name: Gem
    ExpTagAuthoring: {ExpValue: 8, expFxEntity: /Templates/Flash}
    EntityGameObjectComponentAuthoring: {gameobject: /Templates/Flash, desSelf: true}
  - name: Flash
    ExpFxTagAuthoring: {}
  - name: Empty
    position: [900, 900]
)";

class ConversionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneTree::Get().Reset();
    engine::Binder binder;
    // References point into the document until they are bound.
    document = content::ParseYaml(kTemplates, "templates.yaml");
    tree = engine::BuildObject(document, binder);
    // Binding waits until the whole tree is built, because Enemy refers to Blood and Gem to Flash,
    // which both stand later in the text.
    binder.Resolve({tree.get()}, true);
  }
  void TearDown() override {
    // The objects go before the scene tree is reset, the reverse of the order in SetUp.
    tree.reset();
    engine::SceneTree::Get().Reset();
  }
  engine::Object* Child(const char* name) const { return tree->FindChild(name); }

  // Stands before conversion, which is constructed from it: members are made in this order and
  // destroyed in reverse.
  engine::ecs::World world;
  Conversion conversion{world};
  engine::Node document;
  std::unique_ptr<engine::Object> tree;
};

TEST_F(ConversionTest, AReferencedObjectBecomesItsOwnTemplateAndANullReferenceTheNullEntity) {
  const Entity enemy = conversion.Convert(Child("Enemy"));
  // Blood is not passed to Convert here. PrimaryOf gives its template, and the check of
  // bloodEntity below shows that Enemy's reference leads to the same entity.
  const Entity blood = conversion.PrimaryOf(Child("Blood"));
  ASSERT_TRUE(world.IsTemplate(enemy));
  ASSERT_TRUE(world.IsTemplate(blood));
  EXPECT_NE(enemy, blood);

  const auto& component = world.Get<EnemyComponent>(enemy);
  EXPECT_EQ(component.bloodEntity, blood);
  EXPECT_TRUE(component.poisonEntity.IsNull());
  // The text sets poisonEntity to null and does not mention shieldEntity at all; both end as the
  // null entity.
  EXPECT_TRUE(component.shieldEntity.IsNull());
  EXPECT_FLOAT_EQ(component.attackArea, 0.3f);
  EXPECT_FLOAT_EQ(world.Get<EnemyFxComponent>(enemy).fxSpd, 1.f);
  EXPECT_TRUE(world.Has<EnemyTag>(enemy));
  EXPECT_FLOAT_EQ(world.Get<engine::ecs::PhysicsMass>(enemy).inverseMass, 0.1f);
  EXPECT_EQ(world.Get<engine::ecs::Translation>(enemy).value, engine::Vec3(0.f, 0.f, 1.f));
  // Enemy's text gives no rotation, yet its template carries one.
  EXPECT_TRUE(world.Has<engine::ecs::Rotation>(enemy));
  EXPECT_FLOAT_EQ(world.Get<Lifetime>(blood).Value, 0.5f);
  EXPECT_EQ(world.Get<engine::ecs::NonUniformScale>(blood).value, engine::Vec3(2.f, 2.f, 1.f));
  // Templates are hidden from every query; an instance copies the references as they are.
  EXPECT_EQ(world.Count<EnemyTag>(), 0);
  const Entity live = world.Instantiate(enemy);
  EXPECT_EQ(world.Get<EnemyComponent>(live).bloodEntity, blood);
  EXPECT_EQ(world.Count<EnemyTag>(), 1);
}

TEST_F(ConversionTest, AManagedReferenceKeepsItsSceneObject) {
  const Entity gem = conversion.Convert(Child("Gem"));
  // Gem names Flash twice: expFxEntity turns into Flash's entity template, while gameobject goes
  // on pointing at the scene object itself.
  EXPECT_EQ(world.Get<ExpTag>(gem).expFxEntity, conversion.PrimaryOf(Child("Flash")));
  EXPECT_EQ(world.Get<ExpTag>(gem).ExpValue, 8);
  const auto& paired = world.Get<EntityGameObjectComponent>(gem);
  EXPECT_EQ(paired.gameobject.Get(), Child("Flash"));
  EXPECT_TRUE(paired.desSelf);
}

TEST_F(ConversionTest, SeparateConversionsOfOneObjectGiveDistinctTemplates) {
  engine::Object* empty = Child("Empty");
  const Entity first = conversion.ConvertSeparately(empty);
  const Entity second = conversion.ConvertSeparately(empty);
  const Entity third = conversion.ConvertSeparately(empty);
  const Entity fourth = conversion.ConvertSeparately(empty);
  EXPECT_NE(first, second);
  EXPECT_NE(second, third);
  EXPECT_NE(third, fourth);
  EXPECT_NE(first, fourth);
  // Changing one leaves the others as they were.
  world.Add(second, Lifetime{3.f});
  EXPECT_FALSE(world.Has<Lifetime>(first));
  // The text gives only two numbers for the position, so z is 0.
  EXPECT_EQ(world.Get<engine::ecs::Translation>(fourth).value, engine::Vec3(900.f, 900.f, 0.f));
  // A plain Convert after the separate ones returns the first template made, not a fifth.
  EXPECT_EQ(conversion.Convert(empty), first);
}

}  // namespace
}  // namespace game
