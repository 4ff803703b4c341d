// Sequences: items, intervals and callbacks on one timeline, their loops, and what cannot go in.
#include "tween_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

TEST_F(TweenTest, ASequencePlaysItsItemsIntervalsAndCallbacksInTimelineOrder) {
  Transform& t = Place("t");
  // The timeline is MoveX from 0 to 0.5, a gap to 0.75, then "mid" and the zero-length jump both
  // at 0.75, and MoveY from 0.75 to 1. The callback at 0 is added last but belongs first, since
  // the time decides the order.
  Sequence sequence = tween::NewSequence()
                          .Append(tween::MoveX(t, 1.f, 0.5f).OnComplete(Note("a")))
                          .AppendInterval(0.25f)
                          .AppendCallback(Note("mid"))
                          .Append(tween::MoveX(t, 2.f, 0.f).OnComplete(Note("jump")))
                          .Append(tween::MoveY(t, 1.f, 0.25f).OnComplete(Note("b")))
                          .InsertCallback(0.f, Note("zero"))
                          .OnComplete(Note("done"));
  EXPECT_EQ(sequence.Duration(), 1.f);
  // Building the sequence runs nothing; even the callback at time 0 waits for the first step.
  EXPECT_TRUE(log.empty());
  Frames(1);
  EXPECT_THAT(log, ElementsAre("zero"));
  Frames(29);
  EXPECT_THAT(log, ElementsAre("zero", "a"));
  EXPECT_EQ(t.Position().x, 1.f);
  // This stops at frame 44, about 0.733 s, still inside the interval. The next frame reaches 0.75
  // and runs "mid" and the jump in one step, in the order they were appended.
  Frames(14);
  EXPECT_THAT(log, ElementsAre("zero", "a"));
  Frames(1);
  EXPECT_THAT(log, ElementsAre("zero", "a", "mid", "jump"));
  EXPECT_EQ(t.Position().x, 2.f);
  // MoveY begins at 0.75 too, but no time has passed for it yet.
  EXPECT_EQ(t.Position().y, 0.f);
  Frames(15);
  EXPECT_THAT(log, ElementsAre("zero", "a", "mid", "jump", "b", "done"));
  EXPECT_EQ(At(t), Vec2(2.f, 1.f));
  EXPECT_FALSE(sequence.IsAlive());
}

TEST_F(TweenTest, JoinedAndInsertedItemsRunAlongside) {
  Transform& t = Place("t");
  // Join starts its item together with the one before, so the first two share 0 to 0.5. The
  // inserted scale runs from 0.25 to 0.75 and so stretches the sequence to 0.75.
  Sequence sequence = tween::NewSequence()
                          .Append(tween::MoveX(t, 1.f, 0.5f))
                          .Join(tween::MoveY(t, 1.f, 0.5f))
                          .Insert(0.25f, tween::Scale(t, 2.f, 0.5f))
                          .OnComplete(Note("done"));
  EXPECT_EQ(sequence.Duration(), 0.75f);
  // Frame 14 is about 0.233 s, just before the inserted item begins, so the scale must still be
  // untouched.
  Frames(14);
  EXPECT_GT(t.Position().x, 0.f);
  EXPECT_EQ(t.Position().x, t.Position().y);
  EXPECT_EQ(t.LocalScale().x, 1.f);
  Frames(16);
  EXPECT_EQ(At(t), Vec2(1.f, 1.f));
  EXPECT_GT(t.LocalScale().x, 1.f);
  Frames(15);
  EXPECT_EQ(t.LocalScale().x, 2.f);
  EXPECT_THAT(log, ElementsAre("done"));
}

TEST_F(TweenTest, ASequenceLoopRewindsItsItemsAndRunsItsCallbacksAgain) {
  Transform& t = Place("t");
  tween::NewSequence()
      .Append(tween::MoveX(t, 1.f, 0.25f).OnStart(Note("start")))
      .AppendCallback(Note("end"))
      .Loops(2)
      .OnStepComplete(Note("loop"))
      .OnComplete(Note("done"));
  Frames(15);
  // Frame 15 ends the first loop and enters the second in the same step, so the item's start
  // callback is already there a second time and x is back near 0.
  EXPECT_THAT(log, ElementsAre("start", "end", "loop", "start"));
  EXPECT_NEAR(t.Position().x, 0.f, 1e-4f);
  Frames(15);
  EXPECT_THAT(log, ElementsAre("start", "end", "loop", "start", "end", "loop", "done"));
  // The last loop is not rewound; the item stays at its end.
  EXPECT_EQ(t.Position().x, 1.f);

  log.clear();
  // A loop count of 0 plays once, like a count of 1.
  tween::NewSequence().Append(tween::MoveX(t, 3.f, 0.25f)).Loops(0).OnComplete(Note("once"));
  Frames(15);
  EXPECT_THAT(log, ElementsAre("once"));
}

TEST_F(TweenTest, AYoyoSequenceShowsItsValuesBackWithoutCallbacks) {
  Transform& t = Place("t");
  // The way out and the way back count as one loop each, so Loops(2) is a single round trip of 60
  // frames.
  tween::NewSequence()
      .Append(tween::MoveX(t, 1.f, 0.25f))
      .AppendCallback(Note("callback"))
      .Append(tween::MoveY(t, 1.f, 0.25f))
      .Loops(2, LoopType::Yoyo)
      .OnComplete(Note("done"));
  Frames(30);
  EXPECT_EQ(At(t), Vec2(1.f, 1.f));
  // Frame 45 is halfway back. Items are undone in reverse order, so y has returned to 0 while x
  // has yet to move.
  Frames(15);
  EXPECT_EQ(t.Position().x, 1.f);
  EXPECT_NEAR(t.Position().y, 0.f, 1e-4f);
  Frames(15);
  EXPECT_EQ(At(t), Vec2(0.f, 0.f));
  // The way back passes the callback's time again but does not run it, so it is noted once.
  EXPECT_THAT(log, ElementsAre("callback", "done"));
}

TEST_F(TweenTest, AnItemMayRestartOrKillItsSequence) {
  Transform& t = Place("t");
  // Declared before it is built because the callbacks below capture it by reference; they run in
  // later frames, when it has been assigned.
  Sequence sequence;
  int runs = 0;
  sequence = tween::NewSequence()
                 .Append(tween::MoveX(t, 1.f, 0.25f)
                             .OnComplete(&owner,
                                         [&] {
                                           log.push_back("a");
                                           // The counter limits this to one restart; without it
                                           // the first item would replay without end.
                                           if (++runs == 1) sequence.Restart();
                                         }))
                 .Append(tween::MoveY(t, 1.f, 0.25f)
                             .OnUpdate(&owner,
                                       [&] {
                                         // With the default OutQuad ease, y is about 0.46 four
                                         // frames into this item and about 0.56 after five, so the
                                         // kill comes at frame 35, before the item or the sequence
                                         // can complete.
                                         if (t.Position().y > 0.5f) sequence.Kill();
                                       }))
                 .OnComplete(Note("done"));
  Frames(15);
  // The restart inside the completion at frame 15 rewinds x in that same step.
  EXPECT_EQ(t.Position().x, 0.f);
  Frames(30);
  EXPECT_THAT(log, ElementsAre("a", "a"));
  EXPECT_FALSE(sequence.IsAlive());
  EXPECT_LT(t.Position().y, 1.f);
}

TEST_F(TweenTest, EmptyAndKilledSequences) {
  Transform& t = Place("t");
  // A sequence with nothing in it still waits for the next step to complete, so the callback does
  // not run inside the call that sets it.
  tween::NewSequence().OnComplete(Note("empty"));
  EXPECT_TRUE(log.empty());
  Frames(1);
  EXPECT_THAT(log, ElementsAre("empty"));

  Tween punch = tween::PunchPosition(t, {1.f, 0.f}, 1.f);
  Sequence sequence = tween::NewSequence().Append(punch).OnComplete(Note("sequence"));
  Frames(5);
  EXPECT_NE(At(t), Vec2(0.f));
  // The kill reaches the items: the punch ends with its sequence and puts its target back, as it
  // does when killed alone.
  sequence.Kill();
  EXPECT_FALSE(punch.IsAlive());
  EXPECT_EQ(At(t), Vec2(0.f));
  Frames(60);
  EXPECT_THAT(log, ElementsAre("empty"));
}

TEST_F(TweenTest, ASequenceWhoseTargetsAreAllDestroyedEndsSilently) {
  Transform& t = Place("t");
  // The endless loop means that the sequence cannot end by running out, so only the lost target
  // can end it. The destruction comes at frame 10 of a 30-frame loop, before "loop" could be
  // noted.
  Sequence sequence = tween::NewSequence().Append(tween::MoveX(t, 1.f, 0.5f)).Loops(-1).OnStepComplete(Note("loop"));
  Frames(10);
  t.object().Destroy();
  Frames(60);
  EXPECT_FALSE(sequence.IsAlive());
  EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, WhatCannotGoIntoASequenceIsRefused) {
  Transform& t = Place("t");
  Tween begun = tween::MoveX(t, 1.f, 1.f);
  // One step is enough for the tween to count as begun, and a begun tween is refused.
  Frames(1);
  Sequence sequence = tween::NewSequence();
  EXPECT_THROW(sequence.Append(begun), Error);
  // A speed-based tween learns its duration at its first step, so it has no known length to place
  // on a timeline. The endless one below has no end after which the next item could start.
  EXPECT_THROW(sequence.Append(tween::MoveX(t, 1.f, 1.f).SpeedBased()), Error);
  EXPECT_THROW(sequence.Append(tween::MoveX(t, 1.f, 1.f).Loops(-1)), Error);
  EXPECT_THROW(sequence.Append(sequence), Error);
  Tween inner = tween::MoveY(t, 1.f, 1.f);
  sequence.Append(inner);
  // The inner tween already belongs to the first sequence, and a tween can have one owner at most.
  EXPECT_THROW(tween::NewSequence().Append(inner), Error);
  EXPECT_THROW(sequence.SpeedBased(), Error);
}

}  // namespace
}  // namespace engine::testing
