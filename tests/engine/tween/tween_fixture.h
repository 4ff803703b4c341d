// A clean scene, clock, random stream and tween list for each test, and a journal that callbacks write to.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/scene_fixture.h"
#include "engine/tween/tweens.h"

namespace glm {

template <length_t L>
void PrintTo(const vec<L, float, defaultp>& v, std::ostream* out) {
  *out << "(";
  for (length_t i = 0; i < L; ++i) *out << (i ? ", " : "") << v[i];
  *out << ")";
}

}  // namespace glm

namespace engine::testing {

class TweenTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    tween::KillAll();
    rng::Seed(7);
  }
  void TearDown() override {
    tween::KillAll();
    SceneTest::TearDown();
  }

  /// A callback that writes `line` to the journal.
  Action Note(std::string line) {
    return {&owner, [this, line] { log.push_back(line); }};
  }
  static Transform& Place(const char* name, const Vec2& at = {}) {
    Transform& transform = Object::Create(name).transform();
    transform.SetLocalPosition(at);
    return transform;
  }
  static Vec2 At(const Transform& transform) { return XY(transform.Position()); }
  /// Runs `frames` frames and checks that the journal gains `lines` at the last of them and nothing before.
  void ExpectAtFrame(int frames, const std::vector<std::string>& lines) {
    const std::vector<std::string> before = log;
    Frames(frames - 1);
    EXPECT_EQ(log, before) << "too early";
    Frames(1);
    std::vector<std::string> expected = before;
    expected.insert(expected.end(), lines.begin(), lines.end());
    EXPECT_EQ(log, expected);
  }

  Tracked owner;
  std::vector<std::string> log;
};

/// A behaviour with values for value tweens, that counts what its setter writes.
struct Gauge : Behaviour {
  float fill = 0.f;
  int level = 0;
  int* writes = nullptr;
  float Fill() const { return fill; }
  void SetFill(float value) {
    fill = value;
    if (writes) ++*writes;
  }
};

}  // namespace engine::testing
