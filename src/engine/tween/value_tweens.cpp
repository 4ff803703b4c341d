/*
 * Makes value tweens from a getter and a setter, and changes their start and end through the base
 * Record. The template bodies stay here, so other files can link only against the types
 * instantiated at the end.
 */
#include "engine/tween/value_tweens.h"

#include "engine/tween/tweener.h"
#include "engine/tween/value_record.h"

namespace engine {
namespace tween_detail {

template <TweenValue T>
TweenOf<T> MakeValue(Liveness owner, Liveness target, std::function<T()> get, std::function<void(const T&)> set,
                     const T& end, float duration) {
  return TweenOf<T>(
      Tweener::Get().Make<FunctionValue<T>>(owner, target, std::move(get), std::move(set), end, duration));
}

// A `TweenOf<T>` always stands for a value record of its own type.
template <class T>
void SetFrom(Record& record, const T& start) {
  static_cast<ValueRecord<T>&>(record).SetFrom(start);
}

// Without `fromCurrent` the elapsed time stays: a linear tween from 0 to 10 shows 5 at half, and a
// new end of 20 makes that 10. With it, a begun tween restarts from 5.
template <class T>
void ChangeEnd(Record& record, const T& end, bool fromCurrent) {
  static_cast<ValueRecord<T>&>(record).ChangeEnd(end, fromCurrent);
}

#define HORDEFALL_TWEEN_VALUE(T)                                                                                 \
  template TweenOf<T> MakeValue(Liveness, Liveness, std::function<T()>, std::function<void(const T&)>, const T&, \
                                float);                                                                          \
  template void SetFrom(Record&, const T&);                                                                      \
  template void ChangeEnd(Record&, const T&, bool);

HORDEFALL_TWEEN_VALUE(float)
HORDEFALL_TWEEN_VALUE(int)
HORDEFALL_TWEEN_VALUE(Vec2)
HORDEFALL_TWEEN_VALUE(Vec3)
HORDEFALL_TWEEN_VALUE(Color)

#undef HORDEFALL_TWEEN_VALUE

}  // namespace tween_detail
}  // namespace engine
