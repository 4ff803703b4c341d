// The order and re-entry of behaviour hooks, and what destruction does at once and what at the frame's end.
#include "scene_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Counts in the destructor and not in OnDestroy, so it tells when the memory is really released.
// The counter is shared by the whole process, so a test sets it to 0 before it measures.
struct Counted : Behaviour {
  ~Counted() override { ++freed; }
  static inline int freed = 0;
};

// The label is set after Add returns, so a hook that Add itself runs is written with the default
// "?". Tests therefore clear the journal before the part they check.
Journal& Labelled(Object& object, std::string label) {
  Journal& journal = object.Add<Journal>();
  journal.label = std::move(label);
  return journal;
}

TEST_F(SceneTest, FirstActivationCreatesAndShowsParentsFirstAndStartsLater) {
  Object& parent = Object::Create("parent");
  parent.SetActive(false);
  Object& child = Object::Create("child", &parent);
  Labelled(parent, "p");
  Labelled(child, "c");
  Journal::Lines().clear();

  parent.SetActive(true);
  EXPECT_THAT(Journal::Lines(), ElementsAre("p.Create", "p.Show", "c.Create", "c.Show"));

  Journal::Lines().clear();
  Frames(1);
  // Start waits for the first frame, and every Start comes before the first Update.
  EXPECT_THAT(Journal::Lines(), ElementsAre("p.Start", "c.Start", "p.Update", "c.Update"));
}

TEST_F(SceneTest, HideRunsOnlyOnARealChangeAndMayHideAgainInsideItself) {
  Object& object = Object::Create("object");
  Journal& journal = Labelled(object, "o");
  // The hook hides the object again while it is being hidden. That must count as no change, or
  // Hide would be written twice or recurse without end.
  journal.onHide = [&](Journal&) { object.SetActive(false); };
  Journal::Lines().clear();

  object.SetActive(false);
  object.SetActive(false);
  EXPECT_THAT(Journal::Lines(), ElementsAre("o.Hide"));
  object.SetActive(true);
  EXPECT_THAT(Journal::Lines(), ElementsAre("o.Hide", "o.Show"));
}

TEST_F(SceneTest, AHiddenObjectIsNeverCreatedYetItsMethodsWork) {
  Object& hidden = Object::Create("hidden");
  hidden.SetActive(false);
  Journal& journal = Labelled(hidden, "h");
  Frames(2);
  // rfind with position 0 matches only at the start of the line, so this asks that the last line
  // was not written by "h". The journal is shared and not cleared here, so lines of earlier tests
  // may still be in it.
  EXPECT_TRUE(Journal::Lines().empty() || Journal::Lines().back().rfind("h.", 0) != 0);
  EXPECT_FALSE(journal.IsActive());
}

TEST_F(SceneTest, DestroyedObjectsReadAsAbsentAndLeaveAtOnceButAreFreedAtTheFrameEnd) {
  Object& parent = Object::Create("parent");
  Object& child = Object::Create("child", &parent);
  child.Add<Counted>();
  Ref<Object> handle = &child;
  Counted::freed = 0;

  child.Destroy();
  // A second Destroy and a sibling move must do no harm: the object has left the tree but its
  // memory stays until the frame ends.
  child.Destroy();
  child.SetAsLastSibling();
  EXPECT_FALSE(handle);
  EXPECT_EQ(parent.ChildCount(), 0);
  EXPECT_EQ(Counted::freed, 0);
  // Going through a reference to a destroyed object throws, even though the object is not freed
  // yet.
  EXPECT_THROW(handle->Name(), Error);

  Frames(1);
  EXPECT_EQ(Counted::freed, 1);
}

TEST_F(SceneTest, DestroyHidesThenDestroysEveryLevel) {
  Object& parent = Object::Create("parent");
  Labelled(parent, "p");
  Labelled(Object::Create("child", &parent), "c");
  Frames(1);
  Journal::Lines().clear();

  parent.Destroy();
  // The whole subtree is hidden before the first Destroy hook runs, and parents come first in both
  // passes.
  EXPECT_THAT(Journal::Lines(), ElementsAre("p.Hide", "c.Hide", "p.Destroy", "c.Destroy"));
}

TEST_F(SceneTest, ChildLookupsSeeHiddenObjectsAndGlobalFindDoesNot) {
  Object& canvas = Object::Create("Canvas");
  Object& mask = Object::Create("GuideMask", &canvas);
  Object::Create("Tip", &mask);
  mask.SetActive(false);

  EXPECT_NE(canvas.FindChild("GuideMask/Tip"), nullptr);
  EXPECT_EQ(scenes::Find("Canvas/GuideMask"), nullptr);
  // Tip was never hidden itself; its hidden parent is enough to keep it from the global search.
  EXPECT_EQ(scenes::Find("Tip"), nullptr);
  mask.SetActive(true);
  EXPECT_EQ(scenes::Find("Canvas/GuideMask"), &mask);
  EXPECT_EQ(scenes::Find("Tip"), canvas.FindChild("GuideMask/Tip"));

  // Recycled cells share a name, and the first of them may be hidden.
  Object::Create("Cell", &canvas).SetActive(false);
  Object& shown = Object::Create("Cell", &canvas);
  Object& label = Object::Create("Label", &shown);
  // The search must go on past the hidden first Cell, and for the longer path it must go down into
  // the second one.
  EXPECT_EQ(scenes::Find("Canvas/Cell"), &shown);
  EXPECT_EQ(scenes::Find("Canvas/Cell/Label"), &label);
  // Nor does a disabled behaviour hide a shown one of its kind.
  Labelled(canvas, "off").SetEnabled(false);
  Journal& on = Labelled(label, "on");
  EXPECT_EQ(scenes::FindBehaviour<Journal>(), &on);
}

TEST_F(SceneTest, AHookThatDestroysItsObjectAgainWhileItGoesHidesAndDestroysEachLevelOnce) {
  Object& parent = Object::Create("parent");
  // Two hooks interfere while the tree goes: the parent's destroys it again, and the child's tries
  // to show it again. Neither may repeat a hook or bring the object back.
  Labelled(parent, "p").onHide = [&](Journal&) { parent.Destroy(); };
  Journal& child = Labelled(Object::Create("child", &parent), "c");
  child.onHide = [&](Journal&) { parent.SetActive(true); };
  Frames(1);
  Journal::Lines().clear();

  parent.Destroy();
  EXPECT_THAT(Journal::Lines(), ElementsAre("p.Hide", "c.Hide", "p.Destroy", "c.Destroy"));
  EXPECT_EQ(scenes::Current().RootCount(), 0);
  Frames(1);
}

TEST_F(SceneTest, WhatGoesUnderADestroyedObjectIsDestroyedWithIt) {
  Object& doomed = Object::Create("doomed");
  Object& mover = Object::Create("mover");
  Labelled(mover, "m");
  Ref<Object> moved = &mover;
  Frames(1);
  Journal::Lines().clear();

  doomed.Destroy();
  mover.SetParent(&doomed);
  // Moving under a destroyed parent destroys the mover at once, inside SetParent, without waiting
  // for the frame's end.
  EXPECT_FALSE(moved);
  EXPECT_THAT(Journal::Lines(), ElementsAre("m.Hide", "m.Destroy"));
  Frames(2);
}

TEST_F(SceneTest, WhatTheFreedDestroyInTurnIsFreedAsSafely) {
  struct Holder : Behaviour {
    Ref<Object> held;
    ~Holder() override {
      // The check is needed because going through an absent reference throws, and an exception
      // leaving a destructor ends the program.
      if (held) held->Destroy();
    }
  };
  Object& holder = Object::Create("holder");
  Object& held = Object::Create("held");
  Labelled(held, "h");
  holder.Add<Holder>().held = &held;
  Frames(1);
  Journal::Lines().clear();

  holder.Destroy();
  Frames(1);
  // The held object still gets this frame's Update. Its Hide and Destroy come afterwards, when the
  // holder is freed at the frame's end and its destructor destroys it.
  EXPECT_THAT(Journal::Lines(), ElementsAre("h.Update", "h.Hide", "h.Destroy"));
  Frames(2);
  // Still three lines: the held object gets no further Update and no second Destroy.
  EXPECT_EQ(Journal::Lines().size(), 3u);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlaceWhenAsked) {
  Object& a = Object::Create("a");
  a.transform().SetLocalPosition(Vec2{10.f, 0.f});
  a.transform().SetLocalRotation(90.f);
  a.transform().SetLocalScale(2.f);
  Object& b = Object::Create("b");
  b.transform().SetLocalPosition(Vec2{3.f, 4.f});

  // Keeping the world place means new local values. Relative to a, b lies at (-7, 4); undoing the
  // 90 degree turn, taken as counterclockwise, gives (4, 7), and halving for the scale of 2 gives
  // a local position of (2, 3.5).
  b.SetParent(&a, true);
  EXPECT_NEAR(b.transform().Position().x, 3.f, 1e-4f);
  EXPECT_NEAR(b.transform().Position().y, 4.f, 1e-4f);
  EXPECT_NEAR(b.transform().LossyScale().x, 1.f, 1e-5f);
  EXPECT_NEAR(b.transform().Rotation(), 0.f, 1e-4f);
}

TEST_F(SceneTest, AtTimeScaleZeroUpdatesRunWithNoTimeAndTheFixedStepWaits) {
  struct Steps : Behaviour {
    int updates = 0, fixed = 0;
    // Starts at a value no frame gives, so the 0 checked below must have been written by Update.
    float lastDelta = -1.f;
    void Update() override {
      ++updates;
      lastDelta = game_time::Delta();
    }
    void FixedUpdate() override { ++fixed; }
  };
  Steps& steps = Object::Create("steps").Add<Steps>();
  game_time::SetScale(0.f);
  Frames(3);
  EXPECT_EQ(steps.updates, 3);
  // Fixed steps are paid for with game time, and at scale zero none builds up.
  EXPECT_EQ(steps.fixed, 0);
  EXPECT_EQ(steps.lastDelta, 0.f);
}

}  // namespace
}  // namespace engine::testing
