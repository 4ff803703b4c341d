// The stick and its mover: the steps that move the hero within the box, the clamps and the hexagonal arena, the
// angle that the aiming heroes read, and the player's choice to see the stick.
#include <gtest/gtest.h>

#include "battle/heroes/hero_fixture.h"
#include "battle/heroes/joystick_mover.h"
#include "battle/heroes/shared/aim.h"
#include "engine/ecs/transform.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/graphic.h"
#include "engine/ui/joystick.h"
#include "platform/preferences/preferences.h"

namespace game::testing {
namespace {

class JoystickMoverTest : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    GlabolData::InHexCheck = false;
    hero = &MakeHero(5);
    mover = &engine::Object::Create("Main Camera").Add<JoystickMover>();
    mover->Bind(*heroes->HeroObject, *hero);
    mover->RegisteEvent({mover, [this] { ++idles; }}, {mover, [this] { ++moves; }});
  }
  void TearDown() override {
    GlabolData::InHexCheck = false;
    HeroTest::TearDown();
  }
  /// Where the step put the hero entity; the figure follows it at the frame's end, and the next step starts there.
  engine::Vec3 Entity() const { return World().Get<engine::ecs::Translation>(heroes->heroEntity).value; }
  void Step(engine::Vec2 stick) {
    mover->Step(stick, 0.1f);
    Frames(1);
  }

  HeroBase* hero = nullptr;
  JoystickMover* mover = nullptr;
  int idles = 0, moves = 0;
};

TEST_F(JoystickMoverTest, StepsKeepToTheBoxUntilItIsLiftedAndStandStillWhenMovingIsOff) {
  // 12 x 0.25 units a second: a step of 0.1 s covers 0.3 units.
  mover->SetLimit({-1.f, -1.f}, {0.2f, 1.f});
  Step({1.f, 0.f});
  EXPECT_EQ(Entity().x, 0.2f);
  EXPECT_EQ(Entity().z, -1.f);
  EXPECT_EQ(moves, 1);

  mover->CancleLimit();
  Step({1.f, 0.f});
  EXPECT_FLOAT_EQ(Entity().x, 0.5f);

  heroes->MoveSwitch = false;
  Step({1.f, 0.f});
  EXPECT_FLOAT_EQ(Entity().x, 0.5f);
  EXPECT_EQ(idles, 1);
  EXPECT_EQ(moves, 2);
}

TEST_F(JoystickMoverTest, AStepOutOfTheHexagonStaysPutButStillCountsAsMoving) {
  GlabolData::InHexCheck = true;
  GlabolData::MirrorPos = {0.f, 0.f, 0.f};
  Step({-1.f, 0.f});
  EXPECT_FLOAT_EQ(Entity().x, -0.3f);
  heroes->ChangePos({2.9f, 0.f, -1.f});
  heroes->SyncPos({2.9f, 0.f, -1.f});
  Step({1.f, 0.f});
  EXPECT_FLOAT_EQ(Entity().x, 2.9f);
  EXPECT_EQ(moves, 2);
}

TEST(StickAngleTest, TheUpperLeftFoldsOntoTheUpperRightAndDownComesOutNear180) {
  struct Case {
    engine::Vec2 stick;
    float angle;
  };
  const Case cases[] = {
      {{1.f, 0.f}, -90.f},  {{1.f, 1.f}, -45.f},   {{-1.f, 1.f}, -45.f},  {{0.f, 1.f}, 0.f},
      {{0.f, -1.f}, 180.f}, {{1.f, -1.f}, -135.f}, {{-1.f, -1.f}, 225.f}, {{0.f, 0.f}, -90.f},
  };
  for (const Case& c : cases) EXPECT_NEAR(StickAngle(c.stick), c.angle, 0.01f) << c.stick.x << " " << c.stick.y;
  // The slightly short pi pushes straight down just past -90, so it folds to 180 and not to -180.
  EXPECT_GT(StickAngle({0.f, -1.f}), 0.f);
}

TEST_F(JoystickMoverTest, AStickThePlayerHidWorksUnseen) {
  for (const int shown : {0, 1}) {
    SCOPED_TRACE(shown);
    platform::preferences::SetInt("joySetting", shown);
    engine::Object& stickObject = engine::Instantiate("Kit/Joystick");
    engine::ui::Joystick& stick = *stickObject.Get<engine::ui::Joystick>();
    // The mover takes up a stick that comes after it.
    Frames(1);
    for (const engine::Object* part : {stick.background.Get(), stick.knob.Get()}) {
      EXPECT_EQ(part->Get<engine::ui::Image>()->color.a, shown == 1 ? 1.f : 0.f);
    }
    const float before = Entity().x;
    stick.Hold({1.f, 0.f});
    Frames(2);
    stick.Hold({});
    EXPECT_GT(Entity().x, before);
    stickObject.Destroy();
    Frames(1);
  }
}

}  // namespace
}  // namespace game::testing
