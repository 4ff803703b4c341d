// A scene-wide singleton for the long-lived service managers. `Instance` finds the first active T in the loaded
// scenes, or makes a hidden object that survives scene changes; a second T placed in a scene while one is
// registered removes its own object as it is created, so a reloaded scene does not duplicate its manager.
#pragma once

#include <mutex>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "foundation/framework/vosk_behaviour.h"

namespace game {

template <class T>
class VoskSingleton : public VoskBehaviour {
 public:
  static T& Instance() {
    if (T* registered = _instance.Get()) return *registered;
    // Recursive: a T made here may read `Instance` while it is created.
    std::scoped_lock hold(syslock);
    if (T* found = engine::scenes::FindBehaviour<T>()) {
      _instance = found;
    } else if (!_instance) {
      engine::Object& holder = engine::Object::Create("");
      holder.SurviveSceneChange();
      _instance = &holder.Add<T>();
    }
    return *_instance;
  }
  /// Whether a live instance is registered.
  static bool IsBuild() { return static_cast<bool>(_instance); }

 protected:
  void Setup() override {
    VoskBehaviour::Setup();
    // `Instance` may have found this very component before it was created: that is no second copy.
    if (T* registered = _instance.Get(); registered && registered != this) {
      object().Destroy();
      return;
    }
    _instance = static_cast<T*>(this);
  }

 private:
  static inline std::recursive_mutex syslock;
  /// A destroyed instance reads as absent, and the next `Instance` looks again.
  static inline engine::Ref<T> _instance;
};

}  // namespace game
