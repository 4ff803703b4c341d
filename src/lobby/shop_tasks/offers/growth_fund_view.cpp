/*
 * Fills three reward tracks from the growth-fund record that AccountManager keeps and writes
 * changed entry states back into that same record. OnCreate labels the level marks; OnShow finds
 * the reached fund level, schedules the bar and fills the tracks unless RefreshReward has already
 * run. RefreshTrack and SetCachedState both reach the lists through KeptTrack, so one reads what
 * the other wrote. The static functions need no view.
 */
#include "lobby/shop_tasks/offers/growth_fund_view.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_fund_level.h"
#include "lobby/shell/cached_record.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/lobby_view.h"
#include "lobby/shop_tasks/offers/growth_fund_item.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(GrowthFundView);

namespace {

// Points into the live record, so a write through it is what CanGetRewards reads next. Null means
// the record has no fund; the optional behind the pointer can still be empty, so callers test
// both. Any number other than 1 or 2 gives the third list.
std::optional<std::vector<int>>* KeptTrack(int track) {
  auto& kept = AccountManager::Instance().GrowthFundData;
  if (!kept || !kept->body || !kept->body->growthFund) return nullptr;
  account::GrowthFund& fund = *kept->body->growthFund;
  return track == 1 ? &fund.firstAward : track == 2 ? &fund.secondAward : &fund.thirdAward;
}

// Without a list the entries keep their present look. A short list is filled up with kNotAttained:
// states {2, 1} for four entries give 2, 1, 0, 0.
void RefreshTrack(const std::vector<engine::Ref<GrowthFundItem>>& entries, int track, bool isUpLevel) {
  const std::optional<std::vector<int>>* states = KeptTrack(track);
  if (!states || !*states) return;
  // A copy: the entries write the record back as they go.
  const std::vector<int> given = **states;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    entries[i]->RefreshView(i < given.size() ? given[i] : GrowthFundItem::kNotAttained, isUpLevel);
  }
}

}  // namespace

// The last row that fits wins, so the rows' levels must rise with their keys, and the keys must
// run from 1 without gaps. With rows at levels 5, 10 and 15, account level 12 gives 2.
int GrowthFundView::ReachedIndex(int playerLevel) {
  int reached = 0;
  const int rows = Template::static_fund_level::Tables.Count();
  for (int key = 1; key <= rows; ++key) {
    if (Template::static_fund_level::Tables[key].Level <= playerLevel) reached = key;
  }
  return reached;
}

void GrowthFundView::OnCreate() {
  LobbySideView::OnCreate();
  // Each mark names its level.
  for (std::size_t i = 0; i < imgLevels.size(); ++i) {
    const auto* row = Template::static_fund_level::Tables.Find(static_cast<int>(i) + 1);
    engine::Object* level = imgLevels[i]->object().FindChild("level");
    if (row && level) level->Require<engine::ui::Text>().SetText(std::to_string(row->Level));
  }
}

void GrowthFundView::OnShow() {
  index = ReachedIndex(PlayerData::PlayerLevel);
  if (index > 0) {
    // There may be fewer marks than fund levels, so the loop stops at whichever ends first.
    for (int i = 0; i < index && i < static_cast<int>(imgLevels.size()); ++i) imgLevels[i]->SetSprite(lock_Sprite);
    CallAfter("SetValue", kBarDelay, &GrowthFundView::SetValue);
  }
  if (isFrist) RefreshReward(false);
}

void GrowthFundView::SetValue() {
  // The first level leaves the bar empty: index 4 fills 3 * 0.09 = 0.27 and scrolls to 0.73.
  // OnShow schedules this only for an index above 0, so the fill cannot go negative.
  const float fill = static_cast<float>(index - 1) * kBarStep;
  img_bar->SetFill(fill);
  bar->SetVerticalPosition(1.f - fill);
}

void GrowthFundView::RefreshReward(bool isUpLevel) {
  // Cleared here and not in OnShow, so a level-up refresh that comes before the first show also
  // counts as the first fill.
  isFrist = false;
  RefreshTrack(freeRewards, 1, isUpLevel);
  if (PlayerData::IsLockGrowthFund2) RefreshTrack(pay1Rewards, 2, isUpLevel);
  if (PlayerData::IsLockGrowthFund3) RefreshTrack(pay2Rewards, 3, isUpLevel);
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  if (lobby && lobby->LobbyView) lobby->LobbyView->RefreshGrowthFundBtnShown();
}

void GrowthFundView::SetCachedState(int track, int orderId, int status) {
  std::optional<std::vector<int>>* states = KeptTrack(track);
  // orderId counts from 1 and the list from 0. An id outside the list is dropped, never appended.
  if (!states || !*states || orderId < 1 || orderId > static_cast<int>((*states)->size())) return;
  (**states)[static_cast<std::size_t>(orderId - 1)] = status;
}

bool GrowthFundView::CanGetRewards() {
  const account::GrowthFundBody* body = Cached(AccountManager::Instance().GrowthFundData);
  if (!body || !body->growthFund) return false;
  const account::GrowthFund& fund = *body->growthFund;
  return AnyClaimable(fund.firstAward) || (PlayerData::IsLockGrowthFund2 && AnyClaimable(fund.secondAward)) ||
         (PlayerData::IsLockGrowthFund3 && AnyClaimable(fund.thirdAward));
}

}  // namespace game
