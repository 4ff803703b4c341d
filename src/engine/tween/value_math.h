// The sums a value tween does on each kind of value, so that one tween serves numbers, vectors and colours.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/core/math.h"

namespace engine::tween_detail {

template <class T>
T Zero() {
  return T(0);
}
template <>
inline Color Zero<Color>() {
  return {0.f, 0.f, 0.f, 0.f};
}

template <class T>
T Plus(const T& a, const T& b) {
  return a + b;
}
inline Color Plus(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

template <class T>
T Minus(const T& a, const T& b) {
  return a - b;
}
inline Color Minus(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }

template <class T>
T Times(const T& a, int times) {
  return a * static_cast<float>(times);
}
inline int Times(int a, int times) { return a * times; }
inline Color Times(const Color& a, int times) {
  const auto n = static_cast<float>(times);
  return {a.r * n, a.g * n, a.b * n, a.a * n};
}

/// Exact at both ends, so that the last step lands on the end value.
template <class T>
T Blend(const T& from, const T& to, float progress) {
  if (progress == 0.f) return from;
  if (progress == 1.f) return to;
  return Lerp(from, to, progress);
}
/// To the nearest, halves away from zero; the start stays exact however large the numbers.
inline int Blend(int from, int to, float progress) {
  if (progress == 0.f) return from;
  if (progress == 1.f) return to;
  const auto change = static_cast<float>(std::int64_t{to} - from);
  return static_cast<int>(from + static_cast<std::int64_t>(std::round(change * progress)));
}

inline float Gap(float a, float b) { return std::abs(b - a); }
inline float Gap(int a, int b) { return static_cast<float>(std::abs(std::int64_t{b} - a)); }
inline float Gap(const Vec2& a, const Vec2& b) { return Length(b - a); }
inline float Gap(const Vec3& a, const Vec3& b) { return Length(b - a); }
inline float Gap(const Color& a, const Color& b) {
  const Color d = Minus(b, a);
  return std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a);
}

}  // namespace engine::tween_detail
