/*
 * Tests how a singleton component is found, made and replaced. Instance returns the component
 * already known, else one it finds in the scene, else a new one on an object in the survivors
 * scene. A component created while another is in charge destroys its own object, and once the
 * instance is gone the search starts over.
 */
#include "foundation/framework/vosk_singleton.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_fixture.h"

namespace game {
namespace {

using engine::testing::SceneTest;

class Service : public VoskSingleton<Service> {
 public:
  int setups = 0;

 protected:
  void Setup() override {
    // The base step has to run as well; the counter then shows whether set-up happened more than
    // once.
    VoskSingleton::Setup();
    ++setups;
  }
};

/// Asks for the service while it is created, before the service's own creation step has run.
class EarlyCaller : public engine::Behaviour {
 public:
  Service* seen = nullptr;

 protected:
  void OnCreate() override { seen = &VoskSingleton<Service>::Instance(); }
};

int ObjectsWithService() { return static_cast<int>(engine::scenes::FindAllBehaviours<Service>(true).size()); }

TEST_F(SceneTest, InstanceMakesOneHiddenSurvivorAndKeepsIt) {
  EXPECT_FALSE(Service::IsBuild());
  Service& first = Service::Instance();
  EXPECT_EQ(&Service::Instance(), &first);
  EXPECT_TRUE(Service::IsBuild());
  EXPECT_EQ(ObjectsWithService(), 1);
  EXPECT_EQ(first.object().OwnerScene(), &engine::scenes::Survivors());
}

TEST_F(SceneTest, ASecondCopyRemovesItsOwnObject) {
  Service& first = engine::Object::Create("First").Add<Service>();
  engine::Object& second = engine::Object::Create("Second");
  second.Add<Service>();
  // The copy goes during Add itself, with no frame in between.
  EXPECT_FALSE(second.IsAlive());
  EXPECT_EQ(&Service::Instance(), &first);
  EXPECT_EQ(ObjectsWithService(), 1);
}

TEST_F(SceneTest, TheComponentThatInstanceFoundFirstIsNoSecondCopy) {
  engine::Object& holder = engine::Object::Create("Holder");
  // While the object is inactive, creation waits until both components are attached. Activating it
  // creates the caller first, so Instance finds the service before the service's own creation
  // step, which must then not take itself for a second copy.
  holder.SetActive(false);
  auto& caller = holder.Add<EarlyCaller>();
  auto& service = holder.Add<Service>();
  holder.SetActive(true);
  EXPECT_EQ(caller.seen, &service);
  EXPECT_TRUE(holder.IsAlive());
  EXPECT_EQ(service.setups, 1);
  EXPECT_EQ(&Service::Instance(), &service);
}

TEST_F(SceneTest, AGoneInstanceIsLookedForAgain) {
  engine::Object& placed = engine::Object::Create("Placed");
  placed.Add<Service>();
  placed.Destroy();
  EXPECT_FALSE(Service::IsBuild());
  auto& again = engine::Object::Create("Again").Add<Service>();
  EXPECT_EQ(&Service::Instance(), &again);
  // With the placed one gone too, nothing is left to find, so the next Instance has to make its
  // own.
  again.object().Destroy();
  Service& made = Service::Instance();
  EXPECT_EQ(made.object().OwnerScene(), &engine::scenes::Survivors());
}

}  // namespace
}  // namespace game
