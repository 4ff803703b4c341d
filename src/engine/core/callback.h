// Stored functions that are dropped with their owner: `Callback` holds one, `Signal` a list of listeners.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/ref.h"

namespace engine {

/// A function and its owner. Calling it does nothing when it is empty or the owner is gone.
///
///     Action close{this, &Panel::Close};
///     OpenPanel({this, [this] { Refresh(); }});
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  /// `function` is a member function of the owner or any callable; it may leave out the arguments.
  template <class Owner, class Function>
  Callback(Owner* owner, Function function) : function(Bind(owner, std::move(function))), owner(owner->Life()) {}

  /// For a function that captures nothing that can go away.
  static Callback Unowned(std::function<void(Args...)> function) {
    Callback callback;
    callback.function = std::move(function);
    return callback;
  }

  explicit operator bool() const { return function && (owner == Liveness{} || owner.IsAlive()); }

  void operator()(Args... args) const {
    if (!*this) return;
    // The function may replace the very callback that holds it.
    const auto running = function;
    running(std::forward<Args>(args)...);
  }

 private:
  template <class Owner, class Function>
  static auto Bind([[maybe_unused]] Owner* owner, Function function) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      if constexpr (std::is_invocable_v<Function, Owner*, Args...>) {
        return [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
      } else {
        return [owner, function](Args...) { (owner->*function)(); };
      }
    } else if constexpr (std::is_invocable_v<Function&, Args...>) {
      return function;
    } else {
      return [function = std::move(function)](Args...) mutable { function(); };
    }
  }

  std::function<void(Args...)> function;
  Liveness owner;
};

using Action = Callback<>;

/// Listeners, called in the order they were added. One that throws is reported and the rest still run.
template <class... Args>
class Signal {
 public:
  void Add(Callback<Args...> listener) {
    std::erase_if(listeners, [](const auto& old) { return !old; });
    listeners.push_back(std::move(listener));
  }
  template <class Owner, class Function>
  void Add(Owner* owner, Function function) {
    Add({owner, std::move(function)});
  }
  void Clear() { listeners.clear(); }
  bool Empty() const { return listeners.empty(); }

  void operator()(Args... args) const {
    // Listeners may add and remove listeners.
    const auto called = listeners;
    for (const auto& listener : called) Guard([&] { listener(args...); });
  }

 private:
  std::vector<Callback<Args...>> listeners;
};

}  // namespace engine
