// When tweens begin, step and end: exact ends, creation order, delays, clocks, zero lengths and speeds, lost targets.
#include "tween_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

TEST_F(TweenTest, TheLastStepGivesTheExactEndThenCompletesInCreationOrder) {
  Transform& a = Place("a", {0.3f, 0.1f});
  Transform& b = Place("b");
  Transform& c = Place("c");
  // An inactive object's tween still runs and completes with the others.
  c.object().SetActive(false);
  // These decimals have no exact float form, so interpolating up to them could miss by a rounding
  // error. The last step has to give the end value itself.
  const Vec2 aEnd{0.7f, -1.3f};
  Vec2 seenAtCompletion{};
  // The tween on b is created first, so its completion comes before the one on a, although a was
  // placed first.
  tween::MoveX(b, 0.7f, 0.5f).Ease(Ease::InOutCubic).OnComplete(Note("b"));
  tween::Move(a, aEnd, 0.5f).OnComplete(&owner, [&] {
    seenAtCompletion = At(a);
    log.push_back("a");
  });
  tween::Scale(c, 0.3f, 0.5f).Ease(Ease::OutBack).OnComplete(Note("c"));

  ExpectAtFrame(30, {"b", "a", "c"});
  EXPECT_EQ(seenAtCompletion, aEnd);
  EXPECT_EQ(b.Position().x, 0.7f);
  EXPECT_EQ(c.LocalScale(), Vec3(0.3f, 0.3f, 1.f));
  EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TweenTest, OutQuadUnlessToldAndTheStartValueIsReadAtTheFirstStep) {
  Transform& t = Place("t");
  tween::MoveX(t, 1.f, 1.f);
  // The target is moved after the tween is made but before its first step, so the motion runs from
  // 0.5 to 1. Halfway in time, OutQuad gives 0.5 + 0.5 * 0.75 = 0.875.
  t.SetLocalPosition(Vec2{0.5f, 0.f});
  Frames(30);
  EXPECT_NEAR(t.Position().x, 0.5f + 0.5f * Eased(Ease::OutQuad, 0.5f), 1e-4f);
}

TEST_F(TweenTest, ZeroLengthCompletesAtTheNextStepNeverInline) {
  Transform& t = Place("t");
  Tween jump = tween::MoveX(t, 5.f, 0.f).OnStart(Note("start")).OnComplete(Note("done"));
  // Creating the tween must neither move the target nor run a callback, or code that is still
  // setting up could be called back too early.
  EXPECT_EQ(t.Position().x, 0.f);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(jump.IsPlaying());
  Frames(1);
  EXPECT_EQ(t.Position().x, 5.f);
  EXPECT_THAT(log, ElementsAre("start", "done"));
}

TEST_F(TweenTest, SpeedBasedTakesItsDurationFromTheDistanceAtTheStart) {
  Transform& t = Place("t");
  // The distance from the origin is 50, so at a speed of 100 the move takes 0.5 s. Until the first
  // step has read the start value, the duration reads 0.
  Tween move = tween::Move(t, {30.f, 40.f}, 100.f).SpeedBased().OnComplete(Note("done"));
  EXPECT_EQ(move.Duration(), 0.f);
  Frames(1);
  EXPECT_EQ(move.Duration(), 0.5f);
  // The step that worked out the duration also counts as motion, so 29 more frames make 30.
  ExpectAtFrame(29, {"done"});
  EXPECT_EQ(At(t), Vec2(30.f, 40.f));
}

TEST_F(TweenTest, ZeroSpeedTakesNoTimeAndGivesNoNan) {
  Transform& t = Place("t");
  // Dividing the distance by this speed would give infinity here, and 0 / 0, which is not a
  // number, for the target below that is already at its end. Both must finish in one step, on
  // their exact ends.
  tween::Move(t, {30.f, 40.f}, 0.f).SpeedBased().OnComplete(Note("done"));
  Transform& still = Place("still", {1.f, 1.f});
  tween::Move(still, {1.f, 1.f}, 0.f).SpeedBased().OnComplete(Note("still"));
  Frames(1);
  EXPECT_EQ(At(t), Vec2(30.f, 40.f));
  EXPECT_EQ(At(still), Vec2(1.f, 1.f));
  EXPECT_THAT(log, ElementsAre("done", "still"));
}

TEST_F(TweenTest, TheStartCallbackComesAtTheFirstStepAfterTheDelay) {
  Transform& t = Place("t");
  tween::MoveX(t, 1.f, 0.5f).Delay(0.5f).OnStart(Note("start")).OnComplete(Note("done"));
  tween::MoveY(t, 1.f, 0.5f).OnStart(Note("undelayed"));
  EXPECT_TRUE(log.empty());
  Frames(1);
  EXPECT_THAT(log, ElementsAre("undelayed"));
  // Frame 30 is where the delay of 0.5 s runs out. The start callback comes then, with x still at
  // 0, and the motion takes the 30 frames after that.
  ExpectAtFrame(29, {"start"});
  EXPECT_NEAR(t.Position().x, 0.f, 1e-5f);
  ExpectAtFrame(30, {"done"});
  EXPECT_EQ(t.Position().x, 1.f);
}

struct Panel : Behaviour {
  bool closed = false;
  void Close() { closed = true; }
  void Open() {
    // From shows the scale of 0 before the first frame, so the panel does not flash at full size.
    // RealTime lets the pop-in play while the game clock stands still; the move below follows the
    // game clock.
    tween::Scale(transform(), 1.f, 0.15f).From(0.f).Ease(Ease::OutBack).RealTime();
    tween::Move(transform(), {0.f, 100.f}, 0.5f).OnComplete(this, &Panel::Close);
  }
};

TEST_F(TweenTest, APopInShowsItsStartAtOnceAndRunsInRealTime) {
  Panel& panel = Object::Create("panel").Add<Panel>();
  game_time::SetScale(0.f);
  panel.Open();
  EXPECT_EQ(panel.transform().LocalScale(), Vec3(0.f, 0.f, 1.f));
  // Nine frames are the 0.15 s of the pop-in. The move has not advanced, so the panel is not
  // closed yet.
  Frames(9);
  EXPECT_EQ(panel.transform().LocalScale(), Vec3(1.f));
  EXPECT_FALSE(panel.closed);
  game_time::SetScale(1.f);
  Frames(30);
  EXPECT_TRUE(panel.closed);
}

TEST_F(TweenTest, RealTimeTweensRunWhilePausedAndGameOnesWait) {
  Transform& game = Place("game");
  Transform& real = Place("real");
  Tween gameMove = tween::MoveX(game, 1.f, 0.25f).OnComplete(Note("game"));
  tween::MoveX(real, 1.f, 0.25f).RealTime().OnComplete(Note("real"));
  game_time::SetScale(0.f);
  Frames(15);
  EXPECT_EQ(game.Position().x, 0.f);
  EXPECT_EQ(real.Position().x, 1.f);
  // A tween held back by a stopped clock still counts as playing; it is not paused.
  EXPECT_TRUE(gameMove.IsPlaying());
  game_time::SetScale(1.f);
  Frames(15);
  // The game tween was created first but ends last, since its 15 frames begin when the clock runs
  // again.
  EXPECT_THAT(log, ElementsAre("real", "game"));
  EXPECT_EQ(game.Position().x, 1.f);
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweensSilently) {
  Transform& doomed = Place("doomed");
  Tween move = tween::Move(doomed, {5.f, 5.f}, 0.5f).OnComplete(Note("move"));
  Tween punch = tween::PunchScale(doomed, 1.f, 0.5f).OnComplete(Note("punch"));
  Frames(10);
  doomed.object().Destroy();
  // The handle sees the lost target at once, without waiting for a step.
  EXPECT_FALSE(move.IsPlaying());
  // The frames run well past the 0.5 s, so a completion that was due after the target was lost
  // would show up in the log.
  Frames(60);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(move.IsAlive());
  EXPECT_FALSE(punch.IsAlive());
  EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TweenTest, AValueTweenWhoseOwnerIsGoneEndsSilently) {
  Object& object = Object::Create("gauge");
  Gauge& gauge = object.Add<Gauge>();
  int writes = 0;
  gauge.writes = &writes;
  tween::To(&gauge, &Gauge::Fill, &Gauge::SetFill, 1.f, 0.5f).OnComplete(Note("done"));
  Frames(5);
  // One write for each frame: making the tween does not call the setter.
  EXPECT_EQ(writes, 5);
  object.Destroy();
  Frames(60);
  // After the owner is destroyed the setter must not be called again, since it would write to a
  // behaviour that is gone.
  EXPECT_EQ(writes, 5);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace engine::testing
