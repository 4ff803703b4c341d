// Vectors, colours and the small sums that the whole game shares. All single precision.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>

namespace engine {

// These are not zeroed by default: declare members as `Vec2 position{};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr float kPi = 3.14159265f;
inline constexpr float kDegreesPerRadian = 57.29578f;
inline constexpr float kRadiansPerDegree = 0.017453292f;

constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// Not clamped, so that an overshooting ease overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// `part / whole` for a bar; 0 when there is no whole.
constexpr float Fraction(float part, float whole) { return whole == 0.f ? 0.f : part / whole; }

inline Vec2 XY(const Vec3& v) { return {v.x, v.y}; }
inline Vec3 WithZ(const Vec2& v, float z) { return {v.x, v.y, z}; }

inline float Dot(const Vec2& a, const Vec2& b) { return a.x * b.x + a.y * b.y; }
inline float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float Length(const Vec2& v) { return std::sqrt(Dot(v, v)); }
inline float Length(const Vec3& v) { return std::sqrt(Dot(v, v)); }
/// The distance in the x-y plane. A `Vec3` converts, dropping its depth.
inline float Distance(const Vec2& a, const Vec2& b) { return Length(a - b); }

/// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector Normalize(const Vector& v) {
  const float length = Length(v);
  return length > 0.00001f ? v / length : Vector(0.f);
}

template <class Vector>
Vector MoveTowards(const Vector& from, const Vector& to, float maxDistance) {
  const float distance = Length(to - from);
  return distance <= maxDistance || distance == 0.f ? to : from + (to - from) / distance * maxDistance;
}

/// Turned anticlockwise.
inline Vec2 Rotated(const Vec2& v, float radians) {
  const float sine = std::sin(radians), cosine = std::cos(radians);
  return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

/// The angle of a direction, anticlockwise from +x, in -180..180.
inline float DegreesOf(const Vec2& direction) { return std::atan2(direction.y, direction.x) * kDegreesPerRadian; }
inline Vec2 DirectionOf(float degrees) { return Rotated({1.f, 0.f}, degrees * kRadiansPerDegree); }

/// The same angle in [0, 360).
inline float WrapDegrees(float degrees) {
  const float wrapped = degrees - 360.f * std::floor(degrees / 360.f);
  return wrapped < 360.f ? wrapped : 0.f;
}

/// Channels run from 0 to 1; larger values are kept and overbrighten.
struct Color {
  float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  static constexpr Color FromHex(std::uint32_t rgb) { return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{};
inline constexpr Color kBlack{0.f, 0.f, 0.f, 1.f};

constexpr Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// An axis-parallel rectangle, y up.
struct Rect {
  Vec2 min{};
  Vec2 max{};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(const Vec2& p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersection(const Rect& o) const {
    return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)}, {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
  }
  bool operator==(const Rect&) const = default;
};

/// A 2D affine map: where the x axis, the y axis and the origin go.
struct Affine {
  Vec2 x{1.f, 0.f};
  Vec2 y{0.f, 1.f};
  Vec2 origin{};

  /// Scales, then turns, then moves.
  static Affine Of(const Vec2& position, float degrees, const Vec2& scale) {
    const Vec2 right = degrees == 0.f ? Vec2{1.f, 0.f} : DirectionOf(degrees);
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
  }

  Vec2 Direction(const Vec2& v) const { return x * v.x + y * v.y; }
  Vec2 Point(const Vec2& p) const { return origin + Direction(p); }
  /// `inner` first, then this.
  Affine operator*(const Affine& inner) const { return {Direction(inner.x), Direction(inner.y), Point(inner.origin)}; }
  /// Negative for a mirroring map, 0 for a collapsed one.
  float Determinant() const { return x.x * y.y - x.y * y.x; }

  /// A collapsed map has no inverse; it gives one that sends everything to the origin.
  Affine Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0.f) return {{0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}};
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {0.f, 0.f}};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
};

}  // namespace engine
