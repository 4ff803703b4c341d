// What the services read of the player and battle state, what they tell analytics and what they ask of the server.
// The state, analytics and account layers set these when they start; until then no account has the ad-free card,
// every guide counts as unfinished, events go nowhere and finishing a guide needs no answer.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/callback.h"

namespace game {

/// Analytics parameters, in the order they are sent.
using EventParams = std::vector<std::pair<std::string, std::string>>;

struct ServiceLinks {
  /// `PlayerData.MonthCardPro` is 1: rewarded placements pay out without an advertisement.
  static inline std::function<bool()> adFree;
  /// `GameData.level_int`, the first parameter of every report.
  static inline std::function<int()> levelInt;
  /// `GlabolData.CurMapID`, the level being fought.
  static inline std::function<int()> curMapId;
  /// `PlayerData.NoviceGuide[name]`: 0 unfinished, 1 finished.
  static inline std::function<int(std::string_view)> guideState;
  static inline std::function<void(std::string_view, int)> setGuideState;
  /// `AccountManager.NoviceGuide`: reports a finished guide and runs the action on the answer only.
  static inline std::function<void(std::string_view, engine::Action)> sendGuideDone;
  /// `AnalysisManager.Analysis`.
  static inline std::function<void(std::string_view, const EventParams&)> analytics;

  static bool AdFree() { return adFree && adFree(); }
  static int LevelInt() { return levelInt ? levelInt() : 0; }
  static int CurMapId() { return curMapId ? curMapId() : 0; }
  static int GuideState(std::string_view name) { return guideState ? guideState(name) : 0; }
  static void Send(std::string_view event, const EventParams& params) {
    if (analytics) analytics(event, params);
  }
  /// Forgets every link: for tests.
  static void Reset() { ServiceLinks::Clear(); }

 private:
  static void Clear() {
    adFree = {};
    levelInt = {};
    curMapId = {};
    guideState = {};
    setGuideState = {};
    sendGuideDone = {};
    analytics = {};
  }
};

}  // namespace game
