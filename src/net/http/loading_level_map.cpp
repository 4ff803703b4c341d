/*
 * Resolves a build index to a scene name and publishes it while that scene loads.
 */
#include "net/http/loading_level_map.h"

#include "engine/core/error.h"
#include "engine/scene/scene.h"

namespace game {

std::string LoadingLevelMap::SceneName(int buildIndex) {
  // Only the battle is reached through the loading scene.
  if (buildIndex == kGameScene) return "Game";
  engine::Fail("no scene has the build index {}", buildIndex);
}

engine::Routine LoadingLevelMap::Load(int loadSceneId) {
  asyncOperation.clear();
  asyncOperation = SceneName(loadSceneId);
  engine::scenes::Load(asyncOperation);
  // Waits until no load at all is pending, not just this one, before clearing the name.
  co_await engine::WaitUntil([] { return engine::scenes::Pending().empty(); });
  asyncOperation.clear();
}

}  // namespace game
