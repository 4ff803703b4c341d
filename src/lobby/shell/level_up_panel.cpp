#include "lobby/shell/level_up_panel.h"

#include <fmt/core.h>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/state/player_data.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/rward_item.h"
#include "lobby/shell/top_info.h"

namespace game {

REGISTER_BEHAVIOUR(LevelUpPanel);

namespace {

// Rows of `static_item_data` that stand for the currencies.
constexpr int kGemItem = 2;
constexpr int kCoinItem = 3;
constexpr int kGeneItem = 4;
constexpr int kReviveItem = 11;
constexpr int kExpItem = 14;
constexpr int kEnergyItem = 15;

}  // namespace

std::vector<std::pair<int, int>> LevelUpPanel::RewardIcons(const account::Reward& reward) {
  std::vector<std::pair<int, int>> icons;
  const std::pair<int, int> amounts[] = {{kCoinItem, reward.gold},           {kGemItem, reward.diamond},
                                         {kEnergyItem, reward.energy},       {kExpItem, reward.exp},
                                         {kReviveItem, reward.resurrection}, {kGeneItem, reward.gene}};
  for (const auto& [item, amount] : amounts) {
    if (amount != 0) icons.emplace_back(item, amount);
  }
  return icons;
}

void LevelUpPanel::OnCreate() { btn_Close->onClick.Add(this, &LevelUpPanel::ClosePanel); }

void LevelUpPanel::OpenPanel(const account::Reward& reward) {
  engine::game_time::SetScale(0.f);
  SetActive(true);
  LobbyUIController::PopupAni(trans_BG->transform());
  tex_Value->SetText(fmt::format("Lv {}", PlayerData::PlayerLevel));
  for (const auto& child : trans_reward->Children()) child->Destroy();
  for (const auto& [item, amount] : RewardIcons(reward)) {
    engine::Instantiate("UI/RwardItem", trans_reward.Get()).Require<RwardItem>().initData(item, amount, false);
  }
}

void LevelUpPanel::ClosePanel() {
  engine::game_time::SetScale(1.f);
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(Sfx::kButtonBack);
  SetActive(false);
  for (const auto& child : trans_reward->Children()) child->Destroy();
  if (LobbyUIController::Instance && LobbyUIController::Instance->TopInfos) {
    LobbyUIController::Instance->TopInfos->RefreshTextInfo();
  }
}

}  // namespace game
