#include "foundation/services/guide/guide_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "foundation/analytics/analysis_manager.h"
#include "foundation/services/guide/guide_mask.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "net/account/account_manager.h"
#include "platform/preferences/preferences.h"

namespace game {

REGISTER_BEHAVIOUR(GuideManager);

namespace preferences = platform::preferences;

namespace {

/// The step's control is in the scene but not shown: it waits behind another screen, such as the tab bar under a
/// view that covers the whole lobby.
bool ThereButHidden(const std::string& path) {
  if (const std::size_t slash = path.find('/'); slash != std::string::npos) {
    const engine::Object* root = engine::scenes::Find(path.substr(0, slash));
    return root && root->FindChild(path.substr(slash + 1));
  }
  const std::vector<engine::Ref<engine::Object>> all = engine::scenes::AllObjects(true);
  return std::ranges::any_of(all,
                             [&path](const engine::Ref<engine::Object>& object) { return object->Name() == path; });
}

}  // namespace

void GuideManager::OnCreate() {
  Self = this;
  // The first guide of a name wins.
  for (const Guides& guide : AllGuides) DicGuides.try_emplace(guide.Name, guide);
  object().SurviveSceneChange();
}

void GuideManager::GuideStepAction(const std::string& guideName, int step) {
  if (!Self || PlayerData::NoviceGuide[guideName] != 0) return;
  if (!GuideMask::Self) return;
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
  // The step is asked for again by what starts it (the lobby's start-up opens its notice again), and then shows.
  if (!engine::scenes::Find(found->targetTraPath) && ThereButHidden(found->targetTraPath)) return;
  const GuideData shown = *found;
  const AnalysisParameters parameters{{"level_int", std::to_string(GameData::level_int)},
                                      {"guide_id", fmt::format("{}_{}", guideName, stored)}};
  VoskSingleton<AnalysisManager>::Instance().Analysis("gt_guide", &parameters);
  GuideMask::Self->Play(shown);
  if (shown.CanSave) preferences::SetInt(guideName, stored + 1);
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
