// Punches and shakes: tweens that move a value of a transform away from what they found and put it back exactly, at
// the end or on a kill. While they run they own that value; another tween of it is overridden.
#pragma once

#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/tween/record.h"
#include "engine/tween/value_math.h"

namespace engine::tween_detail {

template <class T>
class OffsetRecord : public Record {
 public:
  using Reader = T (*)(const Transform&);
  using Writer = void (*)(Transform&, const T&);

  OffsetRecord(Object& object, Reader read, Writer write, float duration)
      : Record(object.Life(), object.Life(), duration), object(object), reader(read), writer(write) {
    ease = engine::Ease::Linear;
  }

 protected:
  /// The offset at a point of the progress; 0 at both ends.
  virtual T Offset(float progress) const = 0;

  void Capture() override { found = reader(object->transform()); }
  void Apply([[maybe_unused]] int at, float progress) override {
    writer(object->transform(), progress >= 1.f || progress <= 0.f ? found : Plus(found, Offset(progress)));
  }
  void Release() override { writer(object->transform(), found); }

 private:
  Ref<Object> object;
  Reader reader;
  Writer writer;
  T found = Zero<T>();
};

template <class T>
class Punch final : public OffsetRecord<T> {
 public:
  Punch(Object& object, typename OffsetRecord<T>::Reader read, typename OffsetRecord<T>::Writer write, const T& punch,
        float duration, int vibrato, float elasticity)
      : OffsetRecord<T>(object, read, write, duration),
        punch(punch),
        halfSwings(static_cast<float>(std::max(2 * vibrato - 1, 1))),
        elasticity(Clamp01(elasticity)) {}

 private:
  T Offset(float progress) const override {
    float swing = std::sin(kPi * halfSwings * progress);
    if (swing < 0.f) swing *= elasticity;
    return punch * (swing * (1.f - progress));
  }

  T punch;
  // An odd number of half-swings, so that the first and the last go out towards the punch.
  float halfSwings;
  float elasticity;
};

template <class T>
class Shake final : public OffsetRecord<T> {
 public:
  Shake(Object& object, typename OffsetRecord<T>::Reader read, typename OffsetRecord<T>::Writer write,
        const T& strength, float duration, int vibrato, float randomness)
      : OffsetRecord<T>(object, read, write, duration),
        strength(strength),
        shakes(std::max(vibrato, 1)),
        randomness(std::clamp(randomness, 0.f, 180.f)) {}

 private:
  void Capture() override {
    OffsetRecord<T>::Capture();
    // Still at both ends; the random offsets in between die away.
    offsets.assign(static_cast<std::size_t>(shakes) + 2, Zero<T>());
    float degrees = rng::Float(0.f, 360.f);
    for (int i = 1; i <= shakes; ++i) {
      if (i > 1) degrees += 180.f + rng::Float(-randomness, randomness);
      const float strengthLeft = 1.f - static_cast<float>(i) / static_cast<float>(shakes + 1);
      offsets[static_cast<std::size_t>(i)] = Along(DirectionOf(degrees) * strengthLeft);
    }
  }

  T Along(const Vec2& direction) const {
    if constexpr (std::is_same_v<T, float>) {
      return strength * direction.x;
    } else {
      return strength * direction;
    }
  }

  T Offset(float progress) const override {
    const float x = progress * static_cast<float>(shakes + 1);
    const int at = std::min(static_cast<int>(x), shakes);
    return Lerp(offsets[static_cast<std::size_t>(at)], offsets[static_cast<std::size_t>(at) + 1],
                x - static_cast<float>(at));
  }

  T strength;
  int shakes;
  float randomness;
  std::vector<T> offsets;
};

}  // namespace engine::tween_detail
