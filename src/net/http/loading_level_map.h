// Which scene the loading scene opens next, by its build index, and the routine that opens it.
#pragma once

#include <string>

#include "engine/scene/routine.h"

namespace game {

class LoadingLevelMap {
 public:
  /// The build index of the battle scene, which every caller asks for.
  static constexpr int kGameScene = 3;
  static inline int LoadSceneId = kGameScene;
  /// The scene being loaded, empty when none.
  static inline std::string asyncOperation;

  /// Starts the switch; it happens at the end of the frame.
  static engine::Routine Load(int loadSceneId);
  /// A scene's name by its build index.
  static std::string SceneName(int buildIndex);
};

}  // namespace game
