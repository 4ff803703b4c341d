// Content for the animation tests, and a fixture over the scene fixture that mounts it.
//
// Sprites: "Test/Red" and "Test/Green", 16x16 around their centres, and "Test/Sheet", two 16x16 cells.
// Rigs, both playing the clip set "Test": "Test/Duo" (body, and arm 10 px to its right; default clip "Bob") and
// "Test/Trio" (tail, body 5 px up, and arm 20 px above the body turned 45 degrees; no default clip).
// Clips: "Bob" (0.5 s, body up 10 px at the half), "Swing" (0.5 s, arm turns 90), "Blink" (0.5 s, arm colour),
// "Show Idle" (1 s, body scale 1 to 2), "Attack_Rush" (0.25 s, arm 5 px right and drawn behind the body),
// "Flash" (arm shows "Test/Red", tinted red), "Hop" (body up 10 px at once, stepped, at 0.5 s).
#pragma once

#include "../scene/scene_fixture.h"
#include "engine/animation/skeleton.h"

namespace engine::testing {

/// Writes the content once a process and mounts it.
void MountAnimationContent();

class SkeletonTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    MountAnimationContent();
  }

  static animation::Skeleton& Figure(std::string_view rig, std::string name = "Figure") {
    Object& object = Object::Create(std::move(name));
    animation::Skeleton& skeleton = object.Add<animation::Skeleton>();
    skeleton.SetRig(std::string(rig));
    return skeleton;
  }
};

}  // namespace engine::testing
