/*
 * Builds both analytics sinks from the current platform settings during setup, then hands each
 * event to attribution first and to app analytics second.
 */
#include "foundation/analytics/analysis_manager.h"

#include "engine/scene/behaviour_type.h"
#include "foundation/logging/game_debug.h"

namespace game {

REGISTER_BEHAVIOUR(AnalysisManager);

AnalysisManager::AnalysisManager() = default;
AnalysisManager::~AnalysisManager() = default;

void AnalysisManager::Setup() {
  VoskSingleton::Setup();
  // The base destroys the object of a second copy, so such a copy must stop here, before it makes
  // sinks of its own or asks to outlive the scene.
  if (!IsAlive()) return;
  const platform::analytics::Settings& settings = platform::analytics::CurrentSettings();
  attribution = platform::analytics::MakeAttributionSink(settings);
  appAnalytics = platform::analytics::MakeAppAnalyticsSink(settings);
  GameDebug::LogShowy("analytics ready", LogKind::MainThread);
  object().SurviveSceneChange();
}

void AnalysisManager::Analysis(std::string_view eventName, const platform::analytics::EventParameters* extraInfos) {
  // A manager found before it was created has no services yet.
  if (!attribution) Setup();
  attribution->Send(eventName, extraInfos);
  appAnalytics->Send(eventName, extraInfos);
}

}  // namespace game
