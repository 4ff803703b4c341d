// The settings of one emitter of a particle system, as an effect's template gives them. Distances are pixels of
// the system's sprites (its `pixelsPerUnit` turns them into units), times seconds, angles degrees anticlockwise.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/render/material.h"

namespace engine::animation {

/// A number picked anew for each particle: one number, or `[from, to]`.
struct Range {
  float from = 0.f;
  float to = 0.f;

  float Pick(Random& random) const { return random.Float(from, to); }
  void Read(const Node& node);
};

/// Particles let out at once, at a time of each cycle.
struct Burst {
  float time = 0.f;
  Range count{1.f, 1.f};
  FIELDS(time, count)
};

struct ParticleEmitter {
  /// Empty draws small white squares.
  std::string sprite;
  /// The sheet cell every particle shows; with `randomCell` a cell picked for each, with `animateCells` the cells
  /// in turn over its life.
  int cell = 0;
  bool randomCell = false;
  bool animateCells = false;
  render::Material material = render::Material::Normal;

  /// A cycle of emission; a looping emitter starts the next at its end, bursts and all.
  float duration = 1.f;
  bool loop = false;
  /// Particles a second, all through the cycle.
  float rate = 0.f;
  std::vector<Burst> bursts;

  Range lifetime{1.f, 1.f};
  /// Pixels a second, along `direction` give or take half the `spread`.
  Range speed{};
  float direction = 90.f;
  float spread = 0.f;
  /// Particles start this far from the centre at the most, anywhere in the circle.
  float radius = 0.f;
  /// Pixels a second squared, in the space they move in.
  Vec2 gravity{};
  /// The share of its speed a particle loses a second.
  float drag = 0.f;

  /// Multiplies the sprite's own size; `sizeOverLife` multiplies again, its stops spread evenly over the life.
  Range size{1.f, 1.f};
  std::vector<float> sizeOverLife;
  Color color{};
  /// Multiplies the colour; its stops spread evenly over the life.
  std::vector<Color> colorOverLife;
  Range rotation{};
  /// Degrees a second.
  Range angularVelocity{};
  /// Turns each particle along its way, as sparks and streaks go.
  bool alignToMotion = false;

  /// Particles keep moving where they were let out even when the system moves on.
  bool worldSpace = false;
  int maxParticles = 100;

  FIELDS(sprite, cell, randomCell, animateCells, material, duration, loop, rate, bursts, lifetime, speed, direction,
         spread, radius, gravity, drag, size, sizeOverLife, color, colorOverLife, rotation, angularVelocity,
         alignToMotion, worldSpace, maxParticles)
};

/// The value at `t` (0..1) of stops spread evenly from 0 to 1; `none` without stops.
template <class T>
T AlongLife(const std::vector<T>& stops, float t, const T& none) {
  if (stops.empty()) return none;
  if (stops.size() == 1) return stops.front();
  const float at = Clamp01(t) * static_cast<float>(stops.size() - 1);
  const auto below = std::min(static_cast<std::size_t>(at), stops.size() - 2);
  return Lerp(stops[below], stops[below + 1], at - static_cast<float>(below));
}

}  // namespace engine::animation
