// Named timers and routines: order, deferral, pausing and lifetime.
#include "engine/scene/routine.h"
#include "scene_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

struct Clocked : Behaviour {
  std::vector<std::string> fired;
  void A() { fired.push_back("A"); }
  void B() { fired.push_back("B"); }
  void C() { fired.push_back("C"); }
  void Tick() { fired.push_back("tick"); }
  // Runs as a timer itself, so it sets a new timer while timers are firing.
  void AddZero() { CallAfter("z", 0.f, &Clocked::C); }
};

TEST_F(SceneTest, EqualDueTimesFireInTheOrderTheyWereSet) {
  Clocked& clock = Object::Create("clock").Add<Clocked>();
  clock.CallAfter("x", 0.1f, &Clocked::B);
  clock.CallAfter("y", 0.05f, &Clocked::C);
  // The same name as the first timer, yet it does not replace it: both fire. C is due at 0.05 and
  // comes first; B and A share 0.1 and keep the order they were set in.
  clock.CallAfter("x", 0.1f, &Clocked::A);
  Frames(10);
  EXPECT_THAT(clock.fired, ElementsAre("C", "B", "A"));
}

TEST_F(SceneTest, ADelayOfZeroIsNeverInlineAndATimerSetWhileFiringWaitsAFrame) {
  Clocked& clock = Object::Create("clock").Add<Clocked>();
  clock.CallAfter("now", 0.f, &Clocked::AddZero);
  EXPECT_TRUE(clock.fired.empty());
  Frames(1);
  // The first frame fires AddZero, whose new timer is due at once but must wait for the next
  // frame. Otherwise a timer that sets itself again with no delay would never let the frame end.
  EXPECT_TRUE(clock.fired.empty());
  Frames(1);
  EXPECT_THAT(clock.fired, ElementsAre("C"));
}

TEST_F(SceneTest, ARepeatingTimerFiresAtMostOnceAFrameAndGoesOnWhileHidden) {
  Object& object = Object::Create("clock");
  Clocked& clock = object.Add<Clocked>();
  // The period is much shorter than a frame, so several repeats fall due in each one. They are not
  // made up for: five frames give five ticks.
  clock.CallEvery("tick", 0.f, 0.002f, &Clocked::Tick);
  object.SetActive(false);
  Frames(5);
  EXPECT_EQ(clock.fired.size(), 5u);
}

TEST_F(SceneTest, CancelByNameStopsEveryTimerOfThatNameAndDestructionStopsAll) {
  Object& object = Object::Create("clock");
  Clocked& clock = object.Add<Clocked>();
  clock.CallAfter("x", 0.f, &Clocked::A);
  clock.CallAfter("x", 0.f, &Clocked::B);
  clock.CallAfter("y", 0.f, &Clocked::C);
  clock.Cancel("x");
  EXPECT_FALSE(clock.IsScheduled("x"));
  Frames(1);
  EXPECT_THAT(clock.fired, ElementsAre("C"));

  int late = 0;
  clock.CallAfter("late", 0.5f, [&] { ++late; });
  object.Destroy();
  // Long enough to pass the 0.5 seconds, so the timer would have fired had it outlived its object.
  Frames(60);
  EXPECT_EQ(late, 0);
}

TEST_F(SceneTest, TimersRunInGameTimeAndStopWhilePaused) {
  Clocked& clock = Object::Create("clock").Add<Clocked>();
  clock.CallAfter("x", 0.5f, &Clocked::A);
  game_time::SetScale(0.f);
  Frames(60);
  EXPECT_TRUE(clock.fired.empty());
  game_time::SetScale(1.f);
  // The 60 paused frames counted for nothing, so the full half second still has to pass here.
  Frames(31);
  EXPECT_THAT(clock.fired, ElementsAre("A"));
}

struct Waiter : Behaviour {
  std::vector<std::string> steps;
  bool flag = false;

  Routine Sequence() {
    steps.push_back("begin");
    co_await NextFrame();
    steps.push_back("frame");
    // Asked again frame by frame, not by time, so it can end at time scale zero.
    co_await WaitUntil([this] { return flag; });
    steps.push_back("flag");
    co_await Inner();
    steps.push_back("end");
  }
  Routine Inner() {
    steps.push_back("inner");
    co_await WaitSeconds(0.1f);
    steps.push_back("inner done");
  }
  Routine FailsAtOnce() {
    Fail("failed before its first wait");
    // Makes this function a coroutine although it is never reached. The exception is then kept by
    // the routine instead of leaving the call directly.
    co_return;
  }
  Routine WaitsOnAFailure() {
    co_await FailsAtOnce();
    steps.push_back("after the failure");
  }
  Routine DestroySelf() {
    co_await NextFrame();
    object().Destroy();
    // Writing to a member is still valid here, because a destroyed object is freed only at the
    // frame's end.
    steps.push_back("after destroy");
  }
};

TEST_F(SceneTest, ARoutineRunsInlineToItsFirstWaitAndWaitsAtTimeScaleZero) {
  Waiter& waiter = Object::Create("waiter").Add<Waiter>();
  waiter.StartRoutine(waiter.Sequence());
  EXPECT_THAT(waiter.steps, ElementsAre("begin"));

  game_time::SetScale(0.f);
  Frames(1);
  EXPECT_THAT(waiter.steps, ElementsAre("begin", "frame"));
  waiter.flag = true;
  Frames(1);
  // One frame goes through two steps: the flag ends the wait, and the awaited Inner runs inline up
  // to its own first wait.
  EXPECT_THAT(waiter.steps, ElementsAre("begin", "frame", "flag", "inner"));
  Frames(30);
  // WaitSeconds counts game time, so 30 frames at scale zero do not bring it closer to its end.
  EXPECT_EQ(waiter.steps.size(), 4u);
  game_time::SetScale(1.f);
  Frames(8);
  EXPECT_THAT(waiter.steps, ElementsAre("begin", "frame", "flag", "inner", "inner done", "end"));
}

TEST_F(SceneTest, HidingStopsRoutinesAndAnOwnerMayDestroyItselfInsideOne) {
  Object& object = Object::Create("waiter");
  Waiter& waiter = object.Add<Waiter>();
  waiter.StartRoutine(waiter.Sequence());
  object.SetActive(false);
  object.SetActive(true);
  Frames(3);
  // Hiding ends the routine for good; showing the object again does not resume it, so "frame"
  // never comes.
  EXPECT_THAT(waiter.steps, ElementsAre("begin"));

  Waiter& doomed = Object::Create("doomed").Add<Waiter>();
  doomed.StartRoutine(doomed.DestroySelf());
  Frames(3);
}

TEST_F(SceneTest, WhatARoutineThrowsBeforeItsFirstWaitReachesItsStarter) {
  Waiter& waiter = Object::Create("waiter").Add<Waiter>();
  EXPECT_THROW(waiter.StartRoutine(waiter.FailsAtOnce()), Error);
  // The failure passes through the awaiting routine to the starter, and the step after the
  // co_await is not reached.
  EXPECT_THROW(waiter.StartRoutine(waiter.WaitsOnAFailure()), Error);
  EXPECT_TRUE(waiter.steps.empty());

  // One that nobody started is reported as it goes.
  { waiter.FailsAtOnce(); }
  // Taking the error out also keeps it from failing this test, as an engine error otherwise would.
  EXPECT_THAT(TakeErrors(), ElementsAre("failed before its first wait"));
}

}  // namespace
}  // namespace engine::testing
