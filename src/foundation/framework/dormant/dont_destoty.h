// Would keep its object across scene changes, but only while the class-wide `oneTime` is set, and nothing sets
// it: objects that carry it go with their scene.
#pragma once

#include "engine/scene/behaviour.h"

namespace game {

class DontDestoty : public engine::Behaviour {
 public:
  static inline bool oneTime = false;

 protected:
  void OnCreate() override;
};

}  // namespace game
