// A borrowed callable: what a non-template function takes when it calls back during the call and keeps nothing.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace engine::ecs {

template <class Signature>
class FunctionRef;

/// Costs one indirect call, never an allocation. Never store one: it points at the caller's callable.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
 public:
  template <class Function>
  requires(!std::is_same_v<std::remove_cvref_t<Function>, FunctionRef> &&
           std::is_invocable_r_v<Result, Function&, Args...>) FunctionRef(Function&& function)
      : callable(const_cast<void*>(static_cast<const void*>(std::addressof(function)))),
        thunk([](void* target, Args... args) -> Result {
          return (*static_cast<std::remove_reference_t<Function>*>(target))(std::forward<Args>(args)...);
        }) {}

  Result operator()(Args... args) const { return thunk(callable, std::forward<Args>(args)...); }

 private:
  void* callable;
  Result (*thunk)(void*, Args...);
};

}  // namespace engine::ecs
