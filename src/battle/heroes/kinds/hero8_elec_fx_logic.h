// One jump of the chain lightning: the spark runs from where the jump starts to the enemy it strikes, one jump
// after another, and lands a hit there that lasts about a frame; the arc it draws fades with it.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace game {

class ElecFxLogic : public engine::Behaviour {
 public:
  /// The `index`th jump of a chain, from `bPos` to `ePos`, with the damage of a weapon at level `lv`.
  void InitElec(engine::Vec3 bPos, engine::Vec3 ePos, int index, int lv);

 private:
  void Land(engine::Vec3 ePos, int lv);
};

}  // namespace game
