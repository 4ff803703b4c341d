// Weak handles. Everything that can be destroyed while others still point at it is `Tracked` and held by `Ref`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// Tells whether one `Tracked` is still there, without touching it.
class Liveness {
 public:
  bool IsAlive() const { return counter != nullptr && *counter == generation; }
  bool operator==(const Liveness&) const = default;

 private:
  friend class Tracked;
  // Counters are reused but never freed, so a handle may outlive anything.
  std::uint32_t* counter = nullptr;
  std::uint32_t generation = 0;
};

/// Base of whatever a `Ref` can point at or a callback can be owned by. Main thread only.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() { Expire(); }

  bool IsAlive() const { return life.IsAlive(); }
  Liveness Life() const { return life; }

 protected:
  /// Makes every handle read as absent, ahead of the destructor.
  void Expire();

 private:
  Liveness life;
};

[[noreturn]] void FailAbsent(const std::type_info& pointerType);

/// A weak handle: false once its target is destroyed, and using it then throws. `T` may be forward-declared.
template <class T>
class Ref {
 public:
  using Target = T;

  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : pointer(target), life(target ? target->Life() : Liveness{}) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  /// The target, or null. Never store the result.
  T* Get() const { return life.IsAlive() ? pointer : nullptr; }
  explicit operator bool() const { return life.IsAlive(); }

  T* operator->() const {
    if (!life.IsAlive()) FailAbsent(typeid(T*));
    return pointer;
  }
  T& operator*() const { return *operator->(); }

  /// The same target as a derived class; absent if it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  /// All absent handles are equal.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* pointer = nullptr;
  Liveness life;
};

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

}  // namespace engine
