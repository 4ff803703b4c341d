// The base of every game class that lives on a scene object, with its hooks, named timers and routines.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Object;
class Transform;

class Behaviour : public Tracked {
 public:
  Behaviour() = default;
  ~Behaviour() override;

  Object& object() const { return *owner; }
  Transform& transform() const;
  /// Shown: its object is active in the hierarchy and it is enabled.
  bool IsActive() const;
  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Shows or hides the object.
  void SetActive(bool active);

  // Named timers run in game time, also while the object is hidden, and go with it. Several may wait under one
  // name; a delay of 0 fires at the next timer step, never inside the call; equal times fire in the order they
  // were set; a repeating timer fires at most once a frame.
  template <class Self>
  void CallAfter(std::string name, float delay, void (Self::*method)()) {
    Schedule(std::move(name), delay, -1.f, Bind(method));
  }
  template <class Self>
  void CallEvery(std::string name, float delay, float period, void (Self::*method)()) {
    Schedule(std::move(name), delay, period, Bind(method));
  }
  void CallAfter(std::string name, float delay, std::function<void()> action) {
    Schedule(std::move(name), delay, -1.f, std::move(action));
  }
  /// Cancels every timer of that name.
  void Cancel(std::string_view name);
  void CancelAll();
  bool IsScheduled(std::string_view name) const;

  /// Adopts a routine that has run to its first wait. Routines stop when the object is hidden.
  void StartRoutine(Routine routine);
  void StopRoutines();

  /// The registered name of this behaviour's type.
  virtual std::string_view TypeName() const;

 protected:
  /// When the object is first made active, or at once when added to an active object.
  virtual void OnCreate() {}
  /// Each time it becomes shown.
  virtual void OnShow() {}
  /// Before the first update after `OnCreate`.
  virtual void OnStart() {}
  virtual void Update() {}
  /// At the fixed step, which the pause skips.
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  /// Each time it stops being shown, inside the call that hides it; also when destroyed while shown.
  virtual void OnHide() {}
  /// Once, when it or its object is destroyed, if it was created.
  virtual void OnDestroy() {}
  /// When the game quits.
  virtual void OnQuit() {}

 private:
  friend class Object;
  friend class SceneTree;

  template <class Self>
  std::function<void()> Bind(void (Self::*method)()) {
    static_assert(std::is_base_of_v<Behaviour, Self>);
    return [self = static_cast<Self*>(this), method] { (self->*method)(); };
  }
  void Schedule(std::string name, float delay, float period, std::function<void()> action);

  Object* owner = nullptr;
  bool enabled = true;
  bool created = false;
  bool started = false;
  bool shown = false;
  bool wantsStart = false;
};

}  // namespace engine
