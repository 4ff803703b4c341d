// A treasure chest lying on the field (a scene object, not an entity). Half a second after it is armed, the hero
// coming within 0.4 units takes it: its glow goes out, it hops up and flies into the hero, and the reward wheel
// opens with its prizes.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Object;
}

namespace game {

class TreasureLogic : public engine::Behaviour {
 public:
  static constexpr float kArmSeconds = 0.5f;
  static constexpr float kPickUpDistance = 0.4f;

  /// The glow under the chest, hidden once it is taken.
  engine::Ref<engine::Object> guang;
  FIELDS(guang)

  /// Arms the chest with its number of prizes.
  void InitTreasure(int result = 1);
  /// Between the hero's touch and the wheel.
  bool Taken() const { return taken; }

 protected:
  void Update() override;

 private:
  void BeginCheck();
  void Open();

  int prizes = 1;
  bool checking = false;
  bool taken = false;
};

}  // namespace game
