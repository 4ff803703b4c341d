// What each kind of tween reads and writes: transforms, paths, plain values, fades and whole numbers.
#include <functional>

#include "tween_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// One row of the table: how to start the tweens, which value to read back, and where it must end
// from the start pose set in the test. Reading full vectors also catches a tween that disturbs an
// axis it should leave alone.
struct TransformKind {
  const char* name;
  std::function<void(Transform&)> make;
  std::function<Vec3(const Transform&)> read;
  Vec3 end;
};

Vec3 World(const Transform& t) { return t.Position(); }
Vec3 Local(const Transform& t) { return t.LocalPosition(); }

const TransformKind kTransformKinds[] = {
    {"move",
     [](Transform& t) {
       // The target is in world space, while the child sits under a moved and scaled parent, so
       // the tween has to convert it. The world z of 3 is kept.
       tween::Move(t, {110.f, 60.f}, 0.5f);
     },
     World,
     {110.f, 60.f, 3.f}},
    {"move local",
     [](Transform& t) {
       tween::MoveLocal(t, {-1.f, 2.5f}, 0.5f);
     },
     Local,
     {-1.f, 2.5f, 2.f}},
    {"move x", [](Transform& t) { tween::MoveX(t, 90.f, 0.5f); }, World, {90.f, 54.f, 3.f}},
    {"move y", [](Transform& t) { tween::MoveY(t, 40.f, 0.5f); }, World, {102.f, 40.f, 3.f}},
    {"move local x", [](Transform& t) { tween::MoveLocalX(t, 7.f, 0.5f); }, Local, {7.f, 2.f, 2.f}},
    {"move local y", [](Transform& t) { tween::MoveLocalY(t, 7.f, 0.5f); }, Local, {1.f, 7.f, 2.f}},
    {"move by, stacking",
     [](Transform& t) {
       // Both run on the same position at once. Each adds its own change rather than writing an
       // absolute value, so (1, 2) ends at (11, -2) although the durations and eases differ.
       tween::MoveBy(t, {10.f, 0.f}, 0.5f);
       tween::MoveBy(t, {0.f, -4.f}, 0.25f).Ease(Ease::InCubic);
     },
     Local,
     {11.f, -2.f, 2.f}},
    {"scale",
     [](Transform& t) { tween::Scale(t, 0.5f, 0.5f); },
     [](const Transform& t) { return t.LocalScale(); },
     {0.5f, 0.5f, 1.f}},
    {"scale xy",
     [](Transform& t) {
       tween::Scale(t, Vec2{2.f, 3.f}, 0.5f);
     },
     [](const Transform& t) { return t.LocalScale(); },
     {2.f, 3.f, 1.f}},
    {"rotate", [](Transform& t) { tween::Rotate(t, 720.f, 0.5f); },
     [](const Transform& t) { return Vec3(t.LocalRotation()); }, Vec3(720.f)},
    {"rotate by, stacking",
     [](Transform& t) {
       // The turns add up in the same way: 15 + 90 - 30 = 75.
       tween::RotateBy(t, 90.f, 0.5f);
       tween::RotateBy(t, -30.f, 0.5f);
     },
     [](const Transform& t) { return Vec3(t.LocalRotation()); }, Vec3(75.f)},
    {"size delta",
     [](Transform& t) {
       tween::SizeDelta(t, {300.f, 80.f}, 0.5f);
     },
     [](const Transform& t) { return WithZ(t.SizeDelta(), 0.f); },
     {300.f, 80.f, 0.f}},
    {"anchored position",
     [](Transform& t) {
       tween::AnchoredPosition(t, {-20.f, 40.f}, 0.5f);
     },
     [](const Transform& t) { return WithZ(t.AnchoredPosition(), 0.f); },
     {-20.f, 40.f, 0.f}},
};

TEST_F(TweenTest, EachTransformKindLandsOnItsEnd) {
  for (const TransformKind& kind : kTransformKinds) {
    SCOPED_TRACE(kind.name);
    Object& parent = Object::Create("parent");
    // The offset and the scale of 2 make world and local values differ: local (1, 2, 2) is world
    // (102, 54, 3). A tween that mixed up the two spaces would miss its end.
    parent.transform().SetLocalPosition(Vec3{100.f, 50.f, 1.f});
    parent.transform().SetLocalScale(2.f);
    Transform& t = Object::Create("child", &parent).transform();
    t.SetLocalPosition(Vec3{1.f, 2.f, 2.f});
    t.SetLocalRotation(15.f);
    kind.make(t);
    // The longest tween in the table takes 0.5 s, which is 30 frames.
    Frames(30);
    const Vec3 got = kind.read(t);
    EXPECT_NEAR(got.x, kind.end.x, 1e-4f);
    EXPECT_NEAR(got.y, kind.end.y, 1e-4f);
    EXPECT_NEAR(got.z, kind.end.z, 1e-4f);
    EXPECT_EQ(tween::ActiveCount(), 0);
  }
}

TEST_F(TweenTest, APathKeepsAnEvenSpeedAndEndsOnItsLastPoint) {
  Transform& t = Place("t");
  // The path begins where the target stands, at the origin, so it is 10 + 10 = 20 long. Half the
  // time reaches the corner, and three quarters reach 5 up the second leg.
  Tween path = tween::Path(t, {{10.f, 0.f}, {10.f, 10.f}}, 1.f).Ease(Ease::Linear);
  path.Goto(0.5f);
  EXPECT_EQ(At(t), Vec2(10.f, 0.f));
  path.Goto(0.75f);
  EXPECT_EQ(At(t), Vec2(10.f, 5.f));
  // The clock goes on from the last Goto, so the remaining 0.25 s takes 15 frames.
  Frames(15);
  EXPECT_EQ(At(t), Vec2(10.f, 10.f));

  Transform& curved = Place("curved");
  // With SpeedBased the number 40 is a speed, not a duration. The straight route of 20 would take
  // 0.5 s, and the curved one is longer.
  Tween smooth = tween::Path(curved, {{10.f, 0.f}, {10.f, 10.f}}, 40.f, PathCurve::CatmullRom).SpeedBased();
  // The duration of a speed-based tween is not known until it begins, and going to 0 begins it.
  smooth.Goto(0.f);
  EXPECT_GT(smooth.Duration(), 0.5f);
  float closest = 100.f;
  for (int i = 0; i <= 100; ++i) {
    // The samples lie a little over 0.2 apart along the path, so if the curve runs through its
    // middle point, one of them must fall within 0.2 of it.
    smooth.Goto(smooth.Duration() * static_cast<float>(i) / 100.f);
    closest = std::min(closest, Distance(At(curved), {10.f, 0.f}));
  }
  EXPECT_LT(closest, 0.2f);
  smooth.Goto(smooth.Duration());
  EXPECT_EQ(At(curved), Vec2(10.f, 10.f));
}

// A fade works through these two overrides, so a behaviour can be faded once it implements them.
struct Icon : Behaviour, Fadable {
  float alpha = 1.f;
  float Alpha() const override { return alpha; }
  void SetAlpha(float value) override { alpha = value; }
};

TEST_F(TweenTest, ValueTweensOfEachTypeAndFades) {
  Vec3 point{};
  Color tint = kWhite;
  // These tweens read and write local variables through the lambdas, so the variables must outlive
  // them; both tweens end within the 30 frames below.
  tween::To(
      &owner, [&] { return point; }, [&](const Vec3& v) { point = v; }, Vec3{1.f, 2.f, 3.f}, 0.5f);
  tween::To(
      &owner, [&] { return tint; }, [&](const Color& c) { tint = c; }, Color::FromHex(0x3366cc), 0.5f)
      .From(kBlack);
  // From writes the start value right away, before any frame: the tint was white until then.
  EXPECT_EQ(tint, kBlack);
  Icon& icon = Object::Create("icon").Add<Icon>();
  tween::Fade(icon, 0.f, 0.5f).OnComplete(Note("faded"));
  Icon& other = Object::Create("other").Add<Icon>();
  tween::Fade(other, 0.f, 0.5f);
  Frames(15);
  // A fade has the faded behaviour as its target. A plain kill leaves the alpha where it was,
  // neither finished nor put back.
  tween::KillTarget(other);
  const float otherAlpha = other.alpha;
  Frames(15);
  EXPECT_EQ(point, Vec3(1.f, 2.f, 3.f));
  EXPECT_EQ(tint, Color::FromHex(0x3366cc));
  EXPECT_EQ(icon.alpha, 0.f);
  EXPECT_EQ(other.alpha, otherAlpha);
  EXPECT_THAT(log, ElementsAre("faded"));
}

TEST_F(TweenTest, WholeNumbersRoundToTheNearestWithHalvesAwayFromZero) {
  // With a linear ease over 1 s, the raw value is the end times the time: 4 * 0.375 = 1.5 shows 2,
  // -4 * 0.125 = -0.5 shows -1, and 4 * 0.1 = 0.4 shows 0.
  struct Case {
    int end;
    float time;
    int shown;
  };
  // Plain float rounding would give 0, 2 and 2 for the first three.
  const Case cases[] = {{4, 0.125f, 1}, {4, 0.375f, 2}, {4, 0.625f, 3}, {-4, 0.125f, -1}, {4, 0.1f, 0}, {4, 1.f, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.end << " at " << c.time);
    int shown = 0;
    TweenOf<int> count = tween::To(
                             &owner, [&] { return shown; }, [&](int value) { shown = value; }, c.end, 1.f)
                             .Ease(Ease::Linear);
    count.Goto(c.time);
    EXPECT_EQ(shown, c.shown);
    // The lambdas refer to a variable of this loop pass, so the tween must not live on into the
    // frames run below.
    count.Kill();
  }
  Gauge& gauge = Object::Create("gauge").Add<Gauge>();
  gauge.level = 1000000000;
  // Half of 0.1 s is 3 frames, so the value is 1000000000 + 3.5, rounded up to 1000000004. Floats
  // of this size are 64 apart, so whole numbers cannot be interpolated in float.
  tween::To(&gauge, &Gauge::level, 1000000007, 0.1f).Ease(Ease::Linear);
  Frames(3);
  EXPECT_EQ(gauge.level, 1000000004);
}

}  // namespace
}  // namespace engine::testing
