// The base of the game's own scene components: one creation step that caches the transform's object, fetches
// sibling components and then wires listeners, in that order.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace game {

class VoskBehaviour : public engine::Behaviour {
 protected:
  /// Runs when the engine creates the component. Subclasses that override it call the base first.
  virtual void Setup();
  virtual void AddListener() {}
  virtual void GetComp() {}

  void OnCreate() override { Setup(); }

  /// The own transform lives in its object, so the handle is held to that.
  engine::Ref<engine::Object> mTrans;
};

}  // namespace game
