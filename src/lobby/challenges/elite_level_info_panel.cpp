/*
 * Shows one elite level's detail and starts its battle. OpenPanel stores the row key and map
 * position that ShowReward and the start button read later, so it has to run before either. The
 * reward icons are built anew from the level's completion rewards at each opening and destroyed on
 * closing. The start button's request object is held at the press and then handed on to
 * StartChallengeBattle.
 */
#include "lobby/challenges/elite_level_info_panel.h"

#include <string>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/tables/Template/static_level_data.h"
#include "foundation/tables/Template/static_reward_data.h"
#include "foundation/tables/tab_get.h"
#include "lobby/challenges/challenge_battle.h"
#include "lobby/challenges/pop_in.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/reward_on_lobby_panel.h"
#include "lobby/shell/rward_item.h"

namespace game {

REGISTER_BEHAVIOUR(EliteLevelInfoPanel);

namespace {

/// The reward items a completion shows: gems, genes and black chest keys.
constexpr std::string_view kGemsItem = "2", kGenesItem = "4", kBlackKeyItem = "13";

}  // namespace

void EliteLevelInfoPanel::OnCreate() {
  if (btn_Close) {
    btn_Close->onClick.Add(this, [this] {
      // The close button closes through the click animation's callback, while the backdrop below
      // closes directly.
      LobbyUIController::ClickAni(btn_Close->transform(), {this, &EliteLevelInfoPanel::OnClickBtnClose});
    });
  }
  if (btn_CloseBG) btn_CloseBG->onClick.Add(this, &EliteLevelInfoPanel::OnClickBtnClose);
  startPress.Bind(btn_Start, [this] {
    // Held before the animation, because the battle is only asked for in the animation's callback;
    // a second tap in between could otherwise start it twice.
    startPress.Hold();
    LobbyUIController::ClickAni(btn_Start->transform(), {this, &EliteLevelInfoPanel::OnClickBtnStart});
  });
}

void EliteLevelInfoPanel::OpenPanel(int orderId, int unLockLevelId, int mapIndex) {
  // Stored before ShowReward below, which takes the level from OrderId.
  OrderId = orderId;
  MapIndex = mapIndex;
  // The dimmed screen closes it too, but not before the card is in: a quick second tap on the cell keeps it open.
  PopIn(*this, {btn_Close, btn_CloseBG});
  if (tex_LevelName) {
    // The number follows the text directly, so any space between them has to be in the language
    // row. Without that row the title is the bare number.
    tex_LevelName->SetText(MultilingualManager::GetValue(kChapterText).value_or("") + std::to_string(unLockLevelId));
  }
  ShowReward();
}

account::Reward EliteLevelInfoPanel::CompletionReward(int orderId) {
  account::Reward reward;
  // RewardComplete names a group, which can cover several reward rows, one item each.
  const int group = Template::static_level_data::Tables[orderId].RewardComplete;
  for (const int key : TabGet::Get_static_reward_data_ORDERIDs(group)) {
    const auto& row = Template::static_reward_data::Tables[key];
    // Amounts are assigned, not added, so of two rows with the same item the last counts. Rows of
    // item "2" with 50 and item "4" with 10 give diamond 50 and gene 10, and leave blackSheepKey
    // at its default. Other items are skipped.
    if (row.ItemId == kGemsItem) reward.diamond = row.ItemMinNum;
    if (row.ItemId == kGenesItem) reward.gene = row.ItemMinNum;
    if (row.ItemId == kBlackKeyItem) reward.blackSheepKey = row.ItemMinNum;
  }
  return reward;
}

void EliteLevelInfoPanel::ShowReward() {
  if (!trans_Reward) return;
  // The old icons go first, so that showing another level does not add to the last one's.
  for (const auto& icon : trans_Reward->Children()) icon->Destroy();
  for (const auto& [item, number] : RewardOnLobbyPanel::RewardIcons(CompletionReward(OrderId))) {
    engine::Instantiate("UI/RwardItem", trans_Reward.Get()).Require<RwardItem>().initData(item, number, false);
  }
}

void EliteLevelInfoPanel::OnClickBtnClose() {
  // EliteView::Left calls this whether or not the detail is open, so it has to work with no icons
  // and on a hidden panel.
  if (trans_Reward) {
    for (const auto& icon : trans_Reward->Children()) icon->Destroy();
  }
  SetActive(false);
}

void EliteLevelInfoPanel::OnClickBtnStart() {
  // A cell that is locked or won never opens this, so the client tests nothing more.
  const int level = Template::static_level_data::Tables[OrderId].LevelId;
  StartChallengeBattle(startPress, kEliteKind, level, MapIndex);
}

}  // namespace game
