// Moves a top-anchored element below a display cut-out: on a screen with one, its vertical anchors stand at 97 % of
// the height instead of the top (an anchor at the bottom stays).
#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
struct RectLayout;
}

namespace game {

class NotchFit : public engine::Behaviour {
 public:
  static constexpr float kBelowCutOut = 0.97f;

  /// The anchors under a cut-out.
  static void Fit(engine::RectLayout& rect);

 protected:
  void OnCreate() override;
};

}  // namespace game
