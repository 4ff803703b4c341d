// The base of the game's own scene components: one creation step, `Setup`, that caches the transform's object
// before a subclass's own set-up.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace game {

class VoskBehaviour : public engine::Behaviour {
 protected:
  /// Runs when the engine creates the component. Subclasses that override it call the base first.
  virtual void Setup();

  void OnCreate() override { Setup(); }

  /// The own transform lives in its object, so the handle is held to that.
  engine::Ref<engine::Object> mTrans;
};

}  // namespace game
