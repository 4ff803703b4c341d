// Loops: restart, yoyo and incremental, finite and endless.
#include "tween_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

TEST_F(TweenTest, EachLoopTypeEndsExactlyOnItsLastFrame) {
  struct Case {
    LoopType type;
    int loops;
    int frames;
    float end;
  };
  // Each loop takes 6 frames. Incremental loops start where the last one ended, so three of them
  // reach 3. A yoyo ends at the far side after an odd count and at its start after an even one. A
  // count of 0 still plays once.
  const Case cases[] = {
      {LoopType::Restart, 3, 18, 1.f}, {LoopType::Incremental, 3, 18, 3.f}, {LoopType::Yoyo, 3, 18, 1.f},
      {LoopType::Yoyo, 2, 12, 0.f},    {LoopType::Restart, 0, 6, 1.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << static_cast<int>(c.type) << ", loops " << c.loops);
    log.clear();
    Transform& t = Place("t");
    tween::MoveX(t, 1.f, 0.1f).Loops(c.loops, c.type).OnComplete(Note("done"));
    ExpectAtFrame(c.frames, {"done"});
    EXPECT_EQ(t.Position().x, c.end);
  }
}

TEST_F(TweenTest, AYoyoMirrorsItsEaseOnTheWayBack) {
  Transform& t = Place("t");
  tween::MoveX(t, 1.f, 0.5f).Loops(2, LoopType::Yoyo).OnStepComplete(Note("step")).OnComplete(Note("done"));
  Frames(15);
  // Frames 15 and 45 are equally far from the turn at frame 30, so a mirrored ease gives the same
  // value at both. An ease that started afresh on the way back would not.
  const float out = t.Position().x;
  Frames(15);
  EXPECT_EQ(t.Position().x, 1.f);
  EXPECT_THAT(log, ElementsAre("step"));
  Frames(15);
  EXPECT_NEAR(t.Position().x, out, 1e-5f);
  Frames(15);
  EXPECT_EQ(t.Position().x, 0.f);
  EXPECT_THAT(log, ElementsAre("step", "step", "done"));
}

TEST_F(TweenTest, AnEndlessLoopNeverCompletesAndTurnsPast360) {
  Transform& t = Place("t");
  Tween spin = tween::Rotate(t, 720.f, 0.25f).Ease(Ease::Linear).Loops(-1).OnStepComplete(Note("lap"));
  spin.OnComplete(Note("done"));
  Frames(8);
  // After 8 of 15 frames the angle is 720 * 8 / 15 = 384, which shows that it is not wrapped at a
  // full turn.
  EXPECT_GT(t.LocalRotation(), 360.f);
  // 150 frames in all are 2.5 s, or ten laps of 0.25 s. Elapsed counts across the laps.
  Frames(142);
  EXPECT_EQ(log.size(), 10u);
  EXPECT_EQ(spin.CompletedLoops(), 10);
  EXPECT_NEAR(spin.Elapsed(), 2.5f, 1e-4f);
  EXPECT_TRUE(spin.IsPlaying());
  spin.Kill();
  Frames(1);
  EXPECT_EQ(log.size(), 10u);
  EXPECT_FALSE(spin.IsAlive());
}

TEST_F(TweenTest, LoopsShorterThanAFrameKeepTimeAndLoopsOfNoLengthTakeAStepEach) {
  Transform& t = Place("t");
  int shortLaps = 0, emptyLaps = 0;
  // Several laps fit into one frame, and the leftover time has to carry over to give 100 in a
  // second; the tolerance of one allows for rounding at the last lap.
  tween::MoveX(t, 1.f, 0.01f).Loops(-1).OnStepComplete(&owner, [&] { ++shortLaps; });
  // A loop of no length uses up no time, so one step could run it without end; it is held to one
  // lap a step.
  tween::MoveY(t, 1.f, 0.f).Loops(-1).OnStepComplete(&owner, [&] { ++emptyLaps; });
  Frames(60);
  EXPECT_NEAR(shortLaps, 100, 1);
  EXPECT_EQ(emptyLaps, 60);
}

}  // namespace
}  // namespace engine::testing
