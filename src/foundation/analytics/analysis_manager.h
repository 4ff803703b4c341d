// The only path to the two analytics services: every event of the game goes through `Analysis`, which sends it to
// both. It keeps its object across scene changes; callers reach it through `VoskSingleton<AnalysisManager>`.
#pragma once

#include <memory>
#include <string_view>

#include "foundation/framework/vosk_singleton.h"
#include "platform/analytics/analytics_sink.h"

namespace game {

class AnalysisManager : public VoskSingleton<AnalysisManager> {
 public:
  AnalysisManager();
  ~AnalysisManager() override;

  /// One event; null parameters are none. The parameters go in the order they were added.
  void Analysis(std::string_view eventName, const platform::analytics::EventParameters* extraInfos);

 protected:
  void Setup() override;

 private:
  std::unique_ptr<platform::analytics::AnalyticsSink> attribution;
  std::unique_ptr<platform::analytics::AnalyticsSink> appAnalytics;
};

}  // namespace game
