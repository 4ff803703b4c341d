/*
 * Decides whether a tutorial step is due and keeps two records of progress: the next step's number
 * in the preferences, under the guide's name, and the finished mark in `PlayerData::NoviceGuide`.
 * A step asked for by number goes to the guide mask only when it equals the stored number. The
 * mask may later hand a step back, which restores that number.
 */
#include "foundation/services/guide/guide_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "foundation/analytics/analysis_manager.h"
#include "foundation/services/guide/guide_mask.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "net/account/account_manager.h"
#include "platform/preferences/preferences.h"

namespace game {

REGISTER_BEHAVIOUR(GuideManager);

namespace preferences = platform::preferences;

void GuideManager::OnCreate() {
  Self = this;
  // The first guide of a name wins.
  for (const Guides& guide : AllGuides) DicGuides.try_emplace(guide.Name, guide);
  object().SurviveSceneChange();
}

void GuideManager::GuideStepAction(const std::string& guideName, int step) {
  if (!Self || PlayerData::NoviceGuide[guideName] != 0) return;
  if (!GuideMask::Self) return;
  // Closes before the step is checked, so even a request that is not due clears the step on
  // screen.
  GuideMask::Self->Close();
  const int stored = preferences::GetInt(guideName, 0);
  if (stored != step) return;
  const auto guide = DicGuides.find(guideName);
  if (guide == DicGuides.end()) return;
  // The last step of that number wins.
  const GuideData* found = nullptr;
  for (const GuideData& data : guide->second.GuideDatas) {
    if (data.index == stored) found = &data;
  }
  if (!found) return;
  const GuideData shown = *found;
  const AnalysisParameters parameters{{"level_int", std::to_string(GameData::level_int)},
                                      {"guide_id", fmt::format("{}_{}", guideName, stored)}};
  VoskSingleton<AnalysisManager>::Instance().Analysis("gt_guide", &parameters);
  GuideMask::Self->Play(shown);
  // With step 2 stored, showing it stores 3, while `playing` keeps 2 for `TakeBackStep` to write
  // back. Without `CanSave` the 2 stays, and the same step is due again.
  if (shown.CanSave) preferences::SetInt(guideName, stored + 1);
  playing = {.guide = guideName, .step = stored, .saved = shown.CanSave};
}

void GuideManager::TakeBackStep() {
  if (playing && playing->saved) preferences::SetInt(playing->guide, playing->step);
  // Forgotten after one use, so a repeated call cannot rewind progress made since.
  playing.reset();
}

bool GuideManager::ShownLastStep(const std::string& guideName) const {
  const auto guide = DicGuides.find(guideName);
  if (guide == DicGuides.end() || guide->second.GuideDatas.empty()) return false;
  // The highest number counts, not the position in the list: with steps 0, 1 and 2 this holds once
  // 3 is stored.
  int last = 0;
  for (const GuideData& data : guide->second.GuideDatas) last = std::max(last, data.index);
  return preferences::GetInt(guideName, 0) > last;
}

void GuideManager::CompleteGuide(const std::string& guideName, engine::Action action) {
  if (!Self) return;
  if (PlayerData::NoviceGuide[guideName] != 0) {
    action();
    return;
  }
  if (GuideMask::Self) GuideMask::Self->Close();
  // Finished only on the answer: until then the guide's steps may still be asked for.
  AccountManager::Instance().NoviceGuide(guideName, {this, [guideName, action] {
                                                       PlayerData::NoviceGuide[guideName] = 1;
                                                       action();
                                                     }});
}

}  // namespace game
