// Tracks and entries: when completion handlers fire, what they may do, and how clips are named.
#include <gmock/gmock.h>

#include "animation_fixture.h"
#include "engine/core/callback.h"

namespace engine::testing {
namespace {

using animation::Skeleton;
using animation::TrackEntry;
using ::testing::ElementsAre;

/// A handler that writes `label` down.
Action Note(std::vector<std::string>& fired, std::string label) {
  return Action::Unowned([&fired, label] { fired.push_back(label); });
}

TEST_F(SkeletonTest, AOnceClipFiresOnceAtItsEndAndThenHoldsItsLastPose) {
  Skeleton& duo = Figure("Test/Duo");
  std::vector<std::string> fired;
  TrackEntry& swing = duo.SetAnimation(0, "Swing", false).OnComplete(Note(fired, "swing"));
  Frames(29);
  EXPECT_TRUE(fired.empty());
  EXPECT_FALSE(swing.IsComplete());
  Frames(1);
  EXPECT_THAT(fired, ElementsAre("swing"));
  EXPECT_TRUE(swing.IsComplete());
  Frames(60);
  EXPECT_THAT(fired, ElementsAre("swing"));
  EXPECT_FLOAT_EQ(duo.PoseOf("arm").rotation, 90.f);
  EXPECT_EQ(duo.CurrentAnimation(0), "Swing");
}

TEST_F(SkeletonTest, ALoopingClipFiresAtTheEndOfEachLap) {
  Skeleton& duo = Figure("Test/Duo");
  std::vector<std::string> fired;
  TrackEntry& bob = duo.SetAnimation(0, "Bob", true).OnComplete(Note(fired, "lap"));
  Frames(15);
  EXPECT_NEAR(duo.PoseOf("body").position.y, 10.f, 0.01f);
  Frames(15);
  EXPECT_EQ(fired.size(), 1u);
  EXPECT_TRUE(bob.IsComplete());
  Frames(90);
  EXPECT_EQ(fired.size(), 4u);
  EXPECT_EQ(duo.CurrentAnimation(0), "Bob");
}

TEST_F(SkeletonTest, AReplacedEntryNeverFiresEvenWhenItsEndIsDueInThatStep) {
  Skeleton& duo = Figure("Test/Duo");
  std::vector<std::string> fired;
  // Between frames, as an update would do it, one frame before the end: the same name starts a new entry, which
  // takes none of the old one's handlers.
  duo.SetAnimation(0, "Swing", false).OnComplete(Note(fired, "first"));
  Frames(29);
  duo.SetAnimation(0, "Swing", false).OnComplete(Note(fired, "second"));
  Frames(1);
  EXPECT_TRUE(fired.empty());
  Frames(29);
  EXPECT_THAT(fired, ElementsAre("second"));

  // Within one step: track 0's handler replaces track 1's entry, whose end falls in that same step.
  fired.clear();
  duo.SetAnimation(0, "Swing", false).OnComplete(Action::Unowned([&] {
    fired.push_back("swing");
    duo.SetAnimation(1, "Bob", true);
  }));
  duo.SetAnimation(1, "Blink", false).OnComplete(Note(fired, "blink"));
  Frames(30);
  EXPECT_THAT(fired, ElementsAre("swing"));
  EXPECT_EQ(duo.CurrentAnimation(1), "Bob");
}

TEST_F(SkeletonTest, HandlersMaySetClearOrDestroyButNoneFiresInsideASet) {
  const struct {
    const char* what;
    std::function<void(Skeleton&)> handler;
    std::string_view clipAfter;
  } cases[] = {
      {"set", [](Skeleton& figure) { figure.SetAnimation(0, "Bob", true); }, "Bob"},
      {"clear", [](Skeleton& figure) { figure.ClearTrack(0); }, ""},
      {"destroy", [](Skeleton& figure) { figure.object().Destroy(); }, ""},
      {"set on the other track", [](Skeleton& figure) { figure.SetAnimation(1, "Swing", false); }, "Swing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Skeleton& duo = Figure("Test/Duo");
    const Ref<Skeleton> alive = duo;
    int fired = 0;
    duo.SetAnimation(0, "Swing", false).OnComplete(Action::Unowned([&] {
      ++fired;
      c.handler(duo);
    }));
    Frames(30);
    EXPECT_EQ(fired, 1);
    Frames(60);
    EXPECT_EQ(fired, 1);
    if (!alive) continue;
    EXPECT_EQ(duo.CurrentAnimation(0), c.clipAfter);
    // Setting a clip again, even one whose end has passed, fires nothing there and then.
    duo.SetAnimation(0, "Swing", false).OnComplete(Action::Unowned([&] { ++fired; }));
    EXPECT_EQ(fired, 1);
    duo.object().Destroy();
  }
}

TEST_F(SkeletonTest, AQueuedClearEmptiesTheTrackWhenItsClipEnds) {
  Skeleton& duo = Figure("Test/Duo");
  std::vector<std::string> fired;
  duo.SetAnimation(1, "Bob", true).OnComplete(Note(fired, "lap"));
  Frames(10);
  duo.ClearTrackAtEnd(1);
  Frames(19);
  EXPECT_EQ(duo.CurrentAnimation(1), "Bob");
  Frames(1);
  EXPECT_THAT(fired, ElementsAre("lap"));
  EXPECT_EQ(duo.CurrentAnimation(1), "");
  Frames(30);
  EXPECT_THAT(fired, ElementsAre("lap"));

  // A once-clip that already holds its end goes at once.
  duo.SetAnimation(0, "Swing", false);
  Frames(30);
  duo.ClearTrackAtEnd(0);
  EXPECT_EQ(duo.CurrentAnimation(0), "");
  EXPECT_FLOAT_EQ(duo.PoseOf("arm").rotation, 0.f);
}

TEST_F(SkeletonTest, TheFirstClipIsTheDefaultOrTheOneContentNames) {
  Skeleton& duo = Figure("Test/Duo");
  EXPECT_EQ(duo.CurrentAnimation(0), "Bob");
  EXPECT_TRUE(duo.Current(0)->Loop());
  Frames(15);
  EXPECT_NEAR(duo.PoseOf("body").position.y, 10.f, 0.01f);
  EXPECT_EQ(Figure("Test/Trio").CurrentAnimation(0), "");

  Skeleton& named = Object::Create("Named").Add<Skeleton>();
  named.rig = "Test/Duo";
  named.animation = "Swing";
  named.loop = false;
  EXPECT_EQ(named.CurrentAnimation(0), "Swing");
  EXPECT_FALSE(named.Current(0)->Loop());

  // A set before the figure first needs a pose comes first.
  Skeleton& early = Object::Create("Early").Add<Skeleton>();
  early.rig = "Test/Duo";
  early.SetAnimation(0, "Hop", false);
  EXPECT_EQ(early.CurrentAnimation(0), "Hop");
}

TEST_F(SkeletonTest, NamesAreExactAndAnUnknownOneIsAnEngineError) {
  Skeleton& duo = Figure("Test/Duo");
  EXPECT_EQ(duo.SetAnimation(1, "Show Idle", true).Name(), "Show Idle");
  EXPECT_EQ(duo.SetAnimation(0, "Attack_Rush", false).Name(), "Attack_Rush");
  EXPECT_TRUE(duo.HasAnimation("Show Idle"));
  for (const char* name : {"show idle", "Show  Idle", "Attack Rush", "Attack_Rush ", ""}) {
    EXPECT_THROW(duo.SetAnimation(0, name, false), Error) << name;
    EXPECT_FALSE(duo.HasAnimation(name)) << name;
  }
  // A refused set leaves the track as it was.
  EXPECT_EQ(duo.CurrentAnimation(0), "Attack_Rush");
  EXPECT_THROW(duo.SetAnimation(2, "Bob", true), Error);
  EXPECT_THROW(duo.PoseOf("leg"), Error);
}

}  // namespace
}  // namespace engine::testing
