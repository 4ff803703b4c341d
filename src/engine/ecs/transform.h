// The built-in transform components of an entity: where it stands, how it is turned and how it is scaled.
#pragma once

#include <cmath>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_trigonometric.hpp>

#include "engine/core/math.h"

namespace engine::ecs {

/// World units: x right, y up, z for depth.
struct Translation {
  Vec3 value{};
};

struct Rotation {
  glm::quat value{1.f, 0.f, 0.f, 0.f};

  /// A turn in the x-y plane, anticlockwise.
  static Rotation FromDegrees(float degrees) {
    return {glm::angleAxis(degrees * kRadiansPerDegree, Vec3{0.f, 0.f, 1.f})};
  }
  /// The turn in the x-y plane, in -180..180; meaningful for a rotation about z alone.
  float Degrees() const {
    const float degrees = 2.f * std::atan2(value.z, value.w) * kDegreesPerRadian;
    return degrees > 180.f ? degrees - 360.f : degrees < -180.f ? degrees + 360.f : degrees;
  }
};

struct NonUniformScale {
  Vec3 value{1.f, 1.f, 1.f};
};

}  // namespace engine::ecs
