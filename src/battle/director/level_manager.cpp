#include "battle/director/level_manager.h"

#include "engine/render/drawable.h"
#include "engine/scene/behaviour_type.h"

namespace game {

REGISTER_BEHAVIOUR(LevelManager);

void LevelManager::OnCreate() { Instance = this; }

float LevelManager::GetMaxDist() {
  const engine::render::SceneCamera* camera = engine::render::MainCamera();
  return 2.f * (camera ? camera->orthographicSize : 5.f);
}

}  // namespace game
