/*
 * Starts loading the scene in `LoadingLevelMap::LoadSceneId`, which therefore has to be set before
 * this scene starts, and sends an analytics event on quitting.
 */
#include "foundation/services/interface/loading_scenes.h"

#include <string>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "foundation/analytics/analysis_manager.h"
#include "net/http/loading_level_map.h"

namespace game {

REGISTER_BEHAVIOUR(LoadingScenes);

void LoadingScenes::OnStart() {
  StopRoutines();
  StartRoutine(LoadingLevelMap::Load(LoadingLevelMap::LoadSceneId));
}

void LoadingScenes::OnQuit() {
  platform::analytics::EventParameters parameters;
  // Whole seconds only: 59.9 is sent as "59".
  parameters.Add("time", std::to_string(static_cast<int>(engine::game_time::RealNow())));
  VoskSingleton<AnalysisManager>::Instance().Analysis("Event_GameRunTime", &parameters);
}

}  // namespace game
