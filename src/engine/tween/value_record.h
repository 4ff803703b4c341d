// A tween from one value to another, or (additive) by an offset that it adds step by step so that several can stack.
// The kinds differ only in how they read and write the value.
#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/tween/record.h"
#include "engine/tween/value_math.h"

namespace engine::tween_detail {

template <class T>
class ValueRecord : public Record {
 public:
  ValueRecord(Liveness anchor, Liveness target, const T& end, float duration, bool additive)
      : Record(anchor, target, duration), to(end), additive(additive) {}

  void SetFrom(const T& start) {
    from = start;
    hasFrom = true;
    if (!additive && TargetAlive()) Write(start);
  }

  void ChangeEnd(const T& end, bool fromCurrent) {
    to = end;
    if (!fromCurrent || !begun || !TargetAlive()) return;
    ++epoch;
    from = additive ? Zero<T>() : Read();
    applied = Zero<T>();
    loopTime = 0.f;
    entered = false;
    if (speedBased) duration = std::max(Fraction(Distance(), speed), 0.f);
  }

 protected:
  virtual T Read() const = 0;
  virtual void Write(const T& value) = 0;

  void Capture() override {
    applied = Zero<T>();
    if (hasFrom) return;
    from = additive ? Zero<T>() : Read();
  }

  float Distance() const override { return Gap(from, to); }

  void Apply(int at, float progress) override {
    T value = Blend(from, to, progress);
    if (loopType == LoopType::Incremental && at > 0) value = Plus(value, Times(Minus(to, from), at));
    if (!additive) return Write(value);
    Write(Plus(Read(), Minus(value, applied)));
    applied = value;
  }

 private:
  T from = Zero<T>();
  T to;
  /// What an additive tween has added so far.
  T applied = Zero<T>();
  bool hasFrom = false;
  bool additive;
};

/// A value of a transform, read and written through plain functions of it.
template <class T>
class TransformValue final : public ValueRecord<T> {
 public:
  using Reader = T (*)(const Transform&);
  using Writer = void (*)(Transform&, const T&);

  TransformValue(Object& object, Reader read, Writer write, const T& end, float duration, bool additive)
      : ValueRecord<T>(object.Life(), object.Life(), end, duration, additive),
        object(object),
        reader(read),
        writer(write) {}

 private:
  T Read() const override { return reader(object->transform()); }
  void Write(const T& value) override { writer(object->transform(), value); }

  Ref<Object> object;
  Reader reader;
  Writer writer;
};

/// A value behind a getter and a setter, which are called only while the owner lives.
template <class T>
class FunctionValue final : public ValueRecord<T> {
 public:
  FunctionValue(Liveness owner, Liveness target, std::function<T()> get, std::function<void(const T&)> set,
                const T& end, float duration)
      : ValueRecord<T>(owner, target, end, duration, false), get(std::move(get)), set(std::move(set)) {}

 private:
  T Read() const override { return get(); }
  void Write(const T& value) override { set(value); }

  std::function<T()> get;
  std::function<void(const T&)> set;
};

}  // namespace engine::tween_detail
