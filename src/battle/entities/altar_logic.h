// An altar lying on the field (a scene object): half a second after it is armed, the hero coming within 0.4 units
// takes it: the altar panel opens, and the altar goes from the field and from the off-screen markers.
#pragma once

#include "engine/scene/behaviour.h"

namespace game {

class AltarLogic : public engine::Behaviour {
 public:
  static constexpr float kArmSeconds = 0.5f;
  static constexpr float kPickUpDistance = 0.4f;

  void InitTreasure();

 protected:
  void Update() override;

 private:
  void BeginCheck();

  bool checking = false;
};

}  // namespace game
