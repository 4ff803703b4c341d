// The scene iris: the round window that closes before one scene hands over to the next and opens when the battle
// starts; all around it the screen is covered. Every scene that needs it carries one; its operations are static, so
// that any code can run the current scene's iris. All of it runs in real time, over a paused battle too.
#pragma once

#include <array>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Object;
}

namespace game {

class LoadingInterludePanel : public engine::Behaviour {
 public:
  /// The current scene's iris graphic, the panel's child "icon"; absent in a scene without an iris.
  static inline engine::Ref<engine::Object> Icon;
  /// Seconds the iris takes to close.
  static constexpr float timeSpeed = 0.25f;

  /// Closes the iris, then runs `action`; at once when the scene has none.
  static void ScaleDown(engine::Action action);
  /// Opens the iris, runs `action`, then hides the iris.
  static void ScaleUp(engine::Action action);

 private:
  void OnCreate() override;
  void OnStart() override;
  void LateUpdate() override;

  /// The covers above, below, left and right of the window, kept at its edges as it grows and shrinks.
  std::array<engine::Ref<engine::Object>, 4> covers;
};

}  // namespace game
