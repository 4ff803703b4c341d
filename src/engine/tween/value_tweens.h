// Tweens of any value, through a getter and a setter or a member of an owner, and fades of whatever is `Fadable`.
//
//     tween::To(this, &HealthBar::Fill, &HealthBar::SetFill, 0.25f, 0.3f);
//     tween::To(this, &CoinCounter::shown, coins, 1.f).Ease(Ease::OutCubic);
//     tween::Fade(*icon, 0.f, 0.2f).RealTime();
//
// Each ends silently when its owner is gone.
#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

#include "engine/core/ref.h"
#include "engine/tween/fadable.h"
#include "engine/tween/tween.h"

namespace engine {
namespace tween_detail {

template <TweenValue T>
TweenOf<T> MakeValue(Liveness owner, Liveness target, std::function<T()> get, std::function<void(const T&)> set,
                     const T& end, float duration);

// As with `Callback`, the owner's pointer is only followed while the tween's anchor, the owner's life, holds.
template <class Owner, class Get>
auto BindGetter(Owner* owner, Get get) {
  if constexpr (std::is_member_function_pointer_v<Get>) {
    return [owner, get] { return (owner->*get)(); };
  } else {
    return get;
  }
}

template <class Value, class Owner, class Set>
auto BindSetter(Owner* owner, Set set) {
  if constexpr (std::is_member_function_pointer_v<Set>) {
    return [owner, set](const Value& value) { (owner->*set)(value); };
  } else {
    return set;
  }
}

template <class Owner, class Get>
using GotValue = std::decay_t<std::invoke_result_t<decltype(BindGetter(std::declval<Owner*>(), std::declval<Get>()))>>;

}  // namespace tween_detail

namespace tween {

/// Through a getter and a setter, each a member function of the owner or any callable. The value's type is the
/// getter's. Such a tween has no target: `KillTarget` spares it, and only its handle or `KillAll` ends it early.
template <class Owner, class Get, class Set, class T = tween_detail::GotValue<Owner, Get>>
requires std::derived_from<Owner, Tracked> && TweenValue<T> TweenOf<T> To(Owner* owner, Get get, Set set,
                                                                          const std::type_identity_t<T>& end,
                                                                          float duration) {
  return tween_detail::MakeValue<T>(owner->Life(), Liveness{}, tween_detail::BindGetter(owner, std::move(get)),
                                    tween_detail::BindSetter<T>(owner, std::move(set)), end, duration);
}

/// Through a member of the owner, which is also its target for `KillTarget`.
template <class Owner, class Member, class T>
requires std::derived_from<Owner, Tracked> && std::derived_from<Owner, Member> && TweenValue<T> TweenOf<T> To(
    Owner* owner, T Member::*member, const std::type_identity_t<T>& end, float duration) {
  return tween_detail::MakeValue<T>(
      owner->Life(), owner->Life(), [owner, member] { return owner->*member; },
      [owner, member](const T& value) { owner->*member = value; }, end, duration);
}

/// The alpha of something `Fadable`, which is also its target for `KillTarget`.
template <class Target>
requires std::derived_from<Target, Fadable> && std::derived_from<Target, Tracked> TweenOf<float> Fade(Target& target,
                                                                                                      float end,
                                                                                                      float duration) {
  Fadable* fadable = &target;
  return tween_detail::MakeValue<float>(
      target.Life(), target.Life(), [fadable] { return fadable->Alpha(); },
      [fadable](const float& alpha) { fadable->SetAlpha(alpha); }, end, duration);
}

}  // namespace tween
}  // namespace engine
