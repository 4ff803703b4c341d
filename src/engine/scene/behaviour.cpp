/*
 * Tracks whether a behaviour is shown and hands its timers and routines to the shared Timers and
 * Routines, filed under the behaviour itself. Disabling a shown behaviour stops its routines but
 * leaves its timers waiting.
 */
#include "engine/scene/behaviour.h"

#include "engine/core/type_name.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/scheduler.h"

namespace engine {

// A timer made by Bind holds a raw pointer to this behaviour, so none may outlast it.
Behaviour::~Behaviour() {
  Timers::Get().CancelAll(*this);
  Routines::Get().StopAll(*this);
}

Transform& Behaviour::transform() const { return owner->transform(); }

bool Behaviour::IsActive() const { return enabled && owner && owner->ActiveInHierarchy() && IsAlive(); }

void Behaviour::SetEnabled(bool value) {
  if (enabled == value) return;
  enabled = value;
  if (!owner || !owner->ActiveInHierarchy()) return;
  if (value && !shown) {
    // Set before the hook, so that a SetEnabled(false) made inside OnShow finds the behaviour
    // shown and runs OnHide.
    shown = true;
    Guard([&] { OnShow(); });
    // Toggling again before the start has run must not queue it twice.
    if (!started && !wantsStart) {
      wantsStart = true;
      SceneTree::Get().QueueStart(*this);
    }
  } else if (!value && shown) {
    shown = false;
    StopRoutines();
    Guard([&] { OnHide(); });
  }
}

void Behaviour::SetActive(bool active) { owner->SetActive(active); }

// The delay becomes a point in game time; CallAfter passes a period of -1 for a timer that does
// not repeat.
void Behaviour::Schedule(std::string name, float delay, float period, std::function<void()> action) {
  Timers::Get().Add(*this, std::move(name), game_time::Now() + delay, period, std::move(action));
}

void Behaviour::Cancel(std::string_view name) { Timers::Get().Cancel(*this, name); }

void Behaviour::CancelAll() { Timers::Get().CancelAll(*this); }

bool Behaviour::IsScheduled(std::string_view name) const { return Timers::Get().Has(*this, name); }

void Behaviour::StartRoutine(Routine routine) {
  // Asked first, since the return below would drop the routine together with a failure it holds.
  routine.RethrowFailure();
  if (routine.Done() || !IsActive()) return;
  Routines::Get().Add(*this, routine.Release());
}

void Behaviour::StopRoutines() { Routines::Get().StopAll(*this); }

std::string_view Behaviour::TypeName() const {
  const BehaviourType* type = BehaviourType::Of(*this);
  return type ? std::string_view(type->name) : std::string_view("Behaviour");
}

}  // namespace engine
