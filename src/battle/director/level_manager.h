// The battle's round director. So far it holds what the entity world asks of it: the map's layout and the camera's
// visible height.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace game {

class LevelManager : public engine::Behaviour {
 public:
  static constexpr int kBossRush = 0;
  static constexpr int kOpenMap = 1;
  /// The hero moves in a narrow vertical strip.
  static constexpr int kCorridorMap = 2;

  static inline engine::Ref<LevelManager> Instance;

  /// The current map's layout.
  int mapKind = kOpenMap;

  /// The main camera's visible height in world units: the distance between the world points of the screen's top
  /// and bottom edges; 10 without a camera.
  static float GetMaxDist();

 protected:
  void OnCreate() override;
};

}  // namespace game
