// Punches and shakes move what they find and put it back exactly, at the end or on a kill.
#include <functional>

#include "tween_fixture.h"

namespace engine::testing {
namespace {

// The defaulted comparison is exact for each float, so a put-back that is off by a rounding error
// fails.
struct Pose {
  Vec3 position;
  float rotation;
  Vec3 scale;
  bool operator==(const Pose&) const = default;
};

Pose PoseOf(const Transform& t) { return {t.LocalPosition(), t.LocalRotation(), t.LocalScale()}; }

// The duration is a parameter so that one kind can be played out, killed midway and run with no
// length.
struct Kind {
  const char* name;
  std::function<Tween(Transform&, float duration)> make;
};

const Kind kKinds[] = {
    {"punch position",
     [](Transform& t, float d) {
       return tween::PunchPosition(t, {1.f, 0.5f}, d, 5, 0.5f);
     }},
    {"punch scale", [](Transform& t, float d) { return tween::PunchScale(t, 0.5f, d); }},
    {"punch rotation", [](Transform& t, float d) { return tween::PunchRotation(t, 25.f, d, 3); }},
    {"shake position", [](Transform& t, float d) { return tween::ShakePosition(t, 2.f, d); }},
    {"shake scale",
     [](Transform& t, float d) {
       return tween::ShakeScale(t, {0.3f, 0.1f}, d, 6, 180.f);
     }},
    {"shake rotation", [](Transform& t, float d) { return tween::ShakeRotation(t, 20.f, d); }},
};

TEST_F(TweenTest, PunchesAndShakesPutBackWhatTheyFound) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    Transform& t = Place("hit", {3.f, 4.f});
    // An uneven scale and a turned pose are used because a put-back to the default pose would
    // otherwise go unnoticed.
    t.SetLocalScale(Vec3{2.f, 1.5f, 1.f});
    t.SetLocalRotation(30.f);
    const Pose found = PoseOf(t);

    Tween played = kind.make(t, 0.5f);
    // At 60 frames a second, 0.5 s is 30 frames: 7 to catch the target displaced, then 23 to reach
    // the end.
    Frames(7);
    EXPECT_NE(PoseOf(t), found);
    Frames(23);
    EXPECT_FALSE(played.IsAlive());
    EXPECT_EQ(PoseOf(t), found);

    Tween killed = kind.make(t, 0.5f);
    Frames(7);
    // A kill without completion must also restore the pose, here from the middle of the motion.
    killed.Kill();
    EXPECT_EQ(PoseOf(t), found);

    // With no length the effect begins and ends in one step, and must leave neither an offset nor
    // a live tween behind.
    kind.make(t, 0.f);
    Frames(1);
    EXPECT_EQ(PoseOf(t), found);
    EXPECT_EQ(tween::ActiveCount(), 0);
  }
}

TEST_F(TweenTest, AShakeDrawsFromTheSeededStreamAndStaysWithinItsStrength) {
  Transform& t = Place("t");
  std::vector<Vec2> runs[2];
  for (auto& offsets : runs) {
    // Seeding again before each run makes both draw the same numbers. The 30 frames cover the
    // whole 0.5 s, so the first shake has ended, and put the target back, before the second
    // begins.
    rng::Seed(11);
    tween::ShakePosition(t, {2.f, 1.f}, 0.5f, 8);
    for (int i = 0; i < 30; ++i) {
      Frames(1);
      offsets.push_back(At(t));
      // Strength is a limit for each axis on its own. The target rests at the origin, so its
      // position is the offset itself.
      EXPECT_LE(std::abs(t.Position().x), 2.f);
      EXPECT_LE(std::abs(t.Position().y), 1.f);
    }
  }
  EXPECT_EQ(runs[0], runs[1]);
  // Without this check, two runs that did not move at all would also compare equal.
  EXPECT_NE(runs[0][5], Vec2(0.f));
}

}  // namespace
}  // namespace engine::testing
