// The battle interface's root, as far as the entity world uses it: the arena box of a boss fight, which boss
// bullets rebound from, and the reward wheel that a treasure opens.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace game {

class UIManager : public engine::Behaviour {
 public:
  static inline engine::Ref<UIManager> Instance;

  /// The lower-left and upper-right corners of the boss arena, set when a boss fight builds its fences.
  engine::Vec2 Limit1{};
  engine::Vec2 Limit2{};

  /// Opens the reward wheel with `result` prizes once no other battle panel is open.
  void OpenTreasure(int result);
  /// Prizes asked for and not yet shown.
  int WaitingPrizes() const { return waitingPrizes; }

 protected:
  void OnCreate() override;

 private:
  int waitingPrizes = 0;
};

}  // namespace game
