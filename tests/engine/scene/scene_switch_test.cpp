// Scene loads: when they take effect, what survives them, and what they do with objects made while a scene goes.
#include "engine/scene/scene.h"
#include "scene_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

void BuildNothing(Scene&, std::string_view) {}

struct Coin : Journal {
  Coin() { label = "coin"; }
};

/// Leaves something behind when destroyed, as a monster drops a coin.
struct Dropper : Behaviour {
  void OnDestroy() override { Object::Create("coin").Add<Coin>(); }
};

class SceneSwitchTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    scenes::SetBuilder(&BuildNothing);
    SceneTree::Get().LoadNow("Lobby");
  }
};

TEST_F(SceneSwitchTest, ALoadTakesEffectAtTheFramesEndAndSurvivorsStay) {
  Ref<Object> screen = &Object::Create("screen");
  Ref<Object> music = &Object::Create("music");
  music->SurviveSceneChange();

  scenes::Load("Battle");
  EXPECT_EQ(scenes::Current().Name(), "Lobby");
  EXPECT_TRUE(screen);
  Frames(1);
  EXPECT_EQ(scenes::Current().Name(), "Battle");
  EXPECT_FALSE(screen);
  EXPECT_TRUE(music);
}

TEST_F(SceneSwitchTest, WhatTheGoingSceneMakesGoesWithIt) {
  Object::Create("monster").Add<Dropper>();
  Journal::Lines().clear();

  scenes::Load("Battle");
  Frames(1);
  EXPECT_EQ(scenes::Current().RootCount(), 0);
  EXPECT_THAT(Journal::Lines(), ElementsAre("coin.Create", "coin.Show", "coin.Hide", "coin.Destroy"));
  Frames(2);

  // So does what a survivor makes as everything goes, when the game shuts down.
  Object& music = Object::Create("music");
  music.Add<Dropper>();
  music.SurviveSceneChange();
  Journal::Lines().clear();
  SceneTree::Get().Reset();
  EXPECT_THAT(Journal::Lines(), ElementsAre("coin.Create", "coin.Show", "coin.Hide", "coin.Destroy"));
}

TEST_F(SceneSwitchTest, ASceneThatCannotBeBuiltIsAnEngineErrorAndTheGameGoesOn) {
  scenes::SetBuilder([](Scene&, std::string_view name) { Fail("there is no scene \"{}\"", name); });
  scenes::Load("Nowhere");
  EXPECT_NO_THROW(Frames(2));
  EXPECT_THAT(TakeErrors(), ElementsAre("there is no scene \"Nowhere\""));
}

}  // namespace
}  // namespace engine::testing
