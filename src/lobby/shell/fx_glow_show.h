// Makes one object follow another's visibility: a glow that is there only while its owner is shown.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Object;
}

namespace game {

class FX_GlowShow : public engine::Behaviour {
 public:
  /// The owner, and the follower.
  engine::Ref<engine::Object> obj, BineObj;
  FIELDS(obj, BineObj)

 protected:
  void Update() override;
};

}  // namespace game
