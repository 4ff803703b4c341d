// Killing, restarting, re-aiming and jumping, also from inside callbacks, and killing by target.
#include "tween_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

TEST_F(TweenTest, AKillInsideItsOwnCallbacksAtTheLastStepNeverCompletes) {
  enum class Hook { Start, Update, StepComplete };
  struct Case {
    Hook killIn;
    int steps;
  };
  // The numbers are the step completions expected before the kill. Start kills before the first
  // loop ends, so 0. Update kills at the end of the second loop, ahead of that loop's own step
  // callback, so 1. StepComplete notes its line before killing, so 2.
  for (const Case c : {Case{Hook::Start, 0}, Case{Hook::Update, 1}, Case{Hook::StepComplete, 2}}) {
    SCOPED_TRACE(static_cast<int>(c.killIn));
    log.clear();
    Transform& t = Place("t");
    Tween move;
    // Inside a step callback the loop just ending must not be counted yet: the count reads 0 at
    // the first and 1 at the second. Otherwise the StepComplete case would kill one loop early.
    const auto lastLoop = [&] { return move.CompletedLoops() == 1; };
    move = tween::MoveX(t, 1.f, 0.1f)
               .Loops(2)
               .OnStart(&owner,
                        [&] {
                          if (c.killIn == Hook::Start) move.Kill();
                        })
               .OnUpdate(&owner,
                         [&] {
                           if (c.killIn == Hook::Update && lastLoop() && t.Position().x == 1.f) move.Kill();
                         })
               .OnStepComplete(&owner,
                               [&] {
                                 log.push_back("step");
                                 if (c.killIn == Hook::StepComplete && lastLoop()) move.Kill();
                               })
               .OnComplete(Note("done"));
    // Two loops of 0.1 s take 12 frames, so 20 leave time for a wrong completion to show.
    Frames(20);
    EXPECT_FALSE(move.IsAlive());
    EXPECT_EQ(Count(log), c.steps);
    EXPECT_THAT(log, ::testing::Each("step"));
  }
}

TEST_F(TweenTest, KillingItselfOrALaterTweenInsideACompletionIsSafe) {
  Transform& a = Place("a");
  Transform& b = Place("b");
  Tween first, second;
  first = tween::MoveX(a, 1.f, 0.1f).OnComplete(&owner, [&] {
    log.push_back("first");
    // The tween is already completing, so this must not disturb the callback that is running.
    first.Kill();
    // Passing true completes the tween as it is killed: b jumps to 2 and "second" is noted here.
    // The plain kill after it meets an ended tween, and the step that was due for it in this frame
    // must not note it again.
    second.Kill(true);
    second.Kill();
  });
  // Due to complete in the same step as the first, but killed (and completed by it) first.
  second = tween::MoveX(b, 2.f, 0.1f).OnComplete(Note("second"));
  Frames(10);
  EXPECT_THAT(log, ElementsAre("first", "second"));
  EXPECT_EQ(b.Position().x, 2.f);
  EXPECT_FALSE(first.IsAlive());
}

TEST_F(TweenTest, ALaterTweenKilledInsideACallbackOfTheSameStepDoesNotComplete) {
  Transform& a = Place("a");
  Transform& b = Place("b");
  Tween second;
  // The callback holds a reference to the handle, which is assigned on the next line. This tween
  // is created first, so its completion at frame 6 runs before the second one takes its step.
  tween::MoveX(a, 1.f, 0.1f).OnComplete(&owner, [&] { second.Kill(); });
  second = tween::MoveX(b, 1.f, 0.1f).OnComplete(Note("second"));
  Frames(10);
  EXPECT_TRUE(log.empty());
  // The target keeps its value from frame 5, about 0.97 with the default ease.
  EXPECT_LT(b.Position().x, 1.f);
}

TEST_F(TweenTest, ARestartInsideItsOwnCompletionPlaysItAgain) {
  Transform& t = Place("t");
  Tween bounce;
  int runs = 0;
  bounce = tween::MoveX(t, 1.f, 0.1f).OnStart(Note("start")).OnComplete(&owner, [&] {
    log.push_back("done");
    // The counter allows a single replay, so the second completion ends the tween.
    if (++runs == 1) bounce.Restart();
  });
  Frames(6);
  // The restart has rewound x, but the second "start" is still absent: the replay begins at the
  // next step, not inside the callback.
  EXPECT_THAT(log, ElementsAre("start", "done"));
  EXPECT_TRUE(bounce.IsPlaying());
  EXPECT_EQ(t.Position().x, 0.f);
  Frames(6);
  EXPECT_THAT(log, ElementsAre("start", "done", "start", "done"));
  EXPECT_EQ(t.Position().x, 1.f);
  EXPECT_FALSE(bounce.IsAlive());
}

TEST_F(TweenTest, ARestartInsideItsOwnUpdateStopsThatStep) {
  Transform& t = Place("t");
  Tween move;
  int updates = 0;
  move = tween::MoveX(t, 1.f, 0.5f)
             .OnUpdate(&owner,
                       [&] {
                         // The fifteenth update is halfway through the 30 frames. After the
                         // restart the rest of that step must not write the old value again, so x
                         // is 0 when the frame ends.
                         if (++updates == 15) move.Restart();
                       })
             .OnComplete(Note("done"));
  Frames(15);
  EXPECT_EQ(t.Position().x, 0.f);
  // The whole 30 frames are played anew, not the 15 that were left.
  ExpectAtFrame(30, {"done"});
}

TEST_F(TweenTest, ReAimingInsideAnUpdateGoesOnFromTheCurrentValue) {
  Transform& t = Place("t");
  TweenOf<Vec2> chase;
  int updates = 0;
  chase = tween::Move(t, {1.f, 0.f}, 0.5f)
              .OnUpdate(&owner,
                        [&] {
                          // At half time OutQuad has brought x to 0.75, and the new run starts
                          // from there with its full duration.
                          if (++updates == 15) chase.ChangeEnd({2.f, 1.f});
                        })
              .OnComplete(Note("done"));
  Frames(15);
  const Vec2 reAimedAt = At(t);
  Frames(1);
  EXPECT_GT(t.Position().x, reAimedAt.x);
  EXPECT_GT(t.Position().y, 0.f);
  // One frame of the new run covers 1 - (29/30)^2, about 0.066 of the way, so y must have moved a
  // little but not jumped.
  EXPECT_LT(t.Position().y, 0.2f);
  // One frame has been taken since the change, and 29 more make the full 30.
  ExpectAtFrame(29, {"done"});
  EXPECT_EQ(At(t), Vec2(2.f, 1.f));
}

TEST_F(TweenTest, ATweenStartedByACompletionTakesNoLeftoverTime) {
  Transform& t = Place("t");
  // The move takes 0.01 s of a frame of about 0.0167 s. The rest of the frame is not handed to the
  // tween started here: y is still 0 after this frame, 0.5 after the next and 1 after the third.
  tween::MoveX(t, 1.f, 0.01f).Ease(Ease::Linear).OnComplete(&owner, [&] {
    tween::MoveY(t, 1.f, 2.f * game_time::kFrameSeconds).Ease(Ease::Linear).OnComplete(Note("second"));
  });
  Frames(1);
  EXPECT_EQ(At(t), Vec2(1.f, 0.f));
  Frames(1);
  EXPECT_NEAR(t.Position().y, 0.5f, 1e-5f);
  Frames(1);
  EXPECT_THAT(log, ElementsAre("second"));
  EXPECT_EQ(t.Position().y, 1.f);
}

TEST_F(TweenTest, KillTargetSparesValueTweensWithoutATarget) {
  Object& panel = Object::Create("panel");
  Gauge& gauge = panel.Add<Gauge>();
  Transform& other = Place("other");
  Tween move = tween::Move(panel.transform(), {1.f, 1.f}, 1.f);
  // A tween of a member pointer has the gauge as its target. The getter and setter pair on the
  // next line does not, and so survives a kill by that gauge.
  Tween member = tween::To(&gauge, &Gauge::level, 10, 1.f);
  Tween pair = tween::To(&gauge, &Gauge::Fill, &Gauge::SetFill, 1.f, 1.f).OnComplete(Note("pair"));
  tween::MoveX(other, 3.f, 1.f).Id("named").OnComplete(Note("named"));
  Tween inner = tween::Scale(panel.transform(), 2.f, 0.5f);
  Sequence sequence = tween::NewSequence().Append(inner).AppendInterval(0.5f).OnComplete(Note("sequence"));
  Frames(1);

  // Ends the tweens that act on this transform, also the one inside the sequence. The sequence
  // itself has no such target and plays on to its end with the item gone.
  tween::KillTarget(panel.transform());
  EXPECT_FALSE(move.IsAlive());
  EXPECT_FALSE(inner.IsAlive());
  EXPECT_TRUE(sequence.IsAlive());
  EXPECT_TRUE(member.IsAlive());
  tween::KillTarget(gauge);
  EXPECT_FALSE(member.IsAlive());
  EXPECT_TRUE(pair.IsAlive());
  // An id works as a target too. Passing true completes the tween, so x goes to 3 and "named" is
  // noted at once.
  tween::KillTarget("named", true);
  EXPECT_THAT(log, ElementsAre("named"));
  EXPECT_EQ(other.Position().x, 3.f);

  Frames(60);
  // The pair and the sequence both last 1 s, so they end in the same frame, in the order they were
  // created.
  EXPECT_THAT(log, ElementsAre("named", "pair", "sequence"));
  EXPECT_EQ(gauge.fill, 1.f);
}

TEST_F(TweenTest, GotoPauseAndPlay) {
  Transform& t = Place("t");
  Tween move = tween::MoveX(t, 1.f, 1.f).Ease(Ease::Linear).Delay(2.f).OnComplete(Note("done"));
  // Goto skips the delay and counts from the start of the motion, so 0.25 s gives a quarter of the
  // way without any frame passing.
  move.Goto(0.25f);
  EXPECT_EQ(t.Position().x, 0.25f);
  EXPECT_EQ(move.Elapsed(), 0.25f);
  EXPECT_EQ(move.Duration(), 1.f);
  move.Pause();
  Frames(10);
  EXPECT_TRUE(move.IsAlive());
  EXPECT_FALSE(move.IsPlaying());
  EXPECT_EQ(t.Position().x, 0.25f);
  move.Play();
  // The 15 frames add 0.25 s, which shows that the 10 paused frames were not counted.
  Frames(15);
  EXPECT_NEAR(t.Position().x, 0.5f, 1e-5f);
  // A time past the end is held to the end. The value is written at once, but the completion waits
  // for the next step.
  move.Goto(5.f);
  EXPECT_EQ(t.Position().x, 1.f);
  EXPECT_TRUE(log.empty());
  Frames(1);
  EXPECT_THAT(log, ElementsAre("done"));
  // A handle to an ended tween does nothing.
  move.Restart();
  move.Goto(0.f);
  EXPECT_FALSE(move.IsPlaying());
  EXPECT_EQ(t.Position().x, 1.f);
}

}  // namespace
}  // namespace engine::testing
