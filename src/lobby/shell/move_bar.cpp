/*
 * Draws a chapter's chest bar from its entry in PlayerData::AllLevelMap and turns chest taps into
 * reward claims. RefreshBox picks the chapter, then sets previews, marks and fill. A tap goes
 * through the static Claim, which the lobby's start-up also calls with a request of its own, so
 * reporting and marking happen in one place for both. Claim writes its result back into the same
 * entry, and the marks are redrawn from there. Chest states are strings: "0" not reached, "1"
 * ready, "2" claimed.
 */
#include "lobby/shell/move_bar.h"

#include <algorithm>
#include <vector>

#include "engine/core/strings.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_award_level.h"
#include "foundation/tables/Template/static_reward_data.h"
#include "foundation/tables/tab_get.h"
#include "lobby/shell/item_data.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/reward_on_lobby_panel.h"
#include "lobby/shell/rward_item.h"
#include "lobby/shell/tip_rward_frame.h"
#include "lobby/shell/top_info.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(MoveBar);

namespace {

// Seconds of survival at each chest, and the fill at each.
constexpr float kStep = 180.f;
constexpr float kFirst = 0.25f;
constexpr float kSecond = 0.625f;
// Fill gained over the second span and again over the third: 0.25 + 0.375 = 0.625, then 0.625 +
// 0.375 = 1.
constexpr float kRest = 0.375f;
constexpr float kSpreadSeconds = 0.25f;
constexpr int kChestReason = 49;

}  // namespace

// The bar is piecewise linear, as the first 180 s cover a quarter of it and each later 180 s cover
// 0.375. A record of 270 gives 0.25 + 0.5 * 0.375 = 0.4375, but stays at 0.25 while the first
// chest is still "0".
float MoveBar::FillFor(int record, const std::array<std::string, 3>& box) {
  const float r = static_cast<float>(record);
  if (r <= kStep) return r / kStep * kFirst;
  if (r <= 2.f * kStep) return box[0] == "0" ? kFirst : kFirst + (r - kStep) / kStep * kRest;
  float fill = kSecond + (r - 2.f * kStep) / kStep * kRest;
  if (box[2] == "1" || box[2] == "2") fill = 1.f;
  // Comes after the third chest's check so that an unreached second chest wins and holds the fill
  // at 0.625. With both passed, a record of 450 gives 0.625 + 0.5 * 0.375 = 0.8125.
  if (box[1] == "0") fill = kSecond;
  return std::min(fill, 1.f);
}

void MoveBar::OnCreate() {
  const engine::Ref<engine::ui::Button> buttons[] = {Btn_rewardBox1, Btn_rewardBox2, Btn_rewardBox3};
  // The lambda copies box, because a tap comes long after the loop has ended.
  for (int box = 1; box <= 3; ++box) {
    chestRequests[box - 1].Bind(buttons[box - 1], [this, box] { TapChest(box); });
  }
  if (Bar) Bar->SetFill(0.f);
}

// The result points into AllLevelMap itself, so use it at once and do not keep it. It is null when
// no entry carries levelId.
ItemData* MoveBar::Record() const {
  for (ItemData& item : PlayerData::AllLevelMap) {
    if (item.LevelId == levelId) return &item;
  }
  return nullptr;
}

void MoveBar::RefreshBox(int level) {
  if (TipRwardFrame* preview = LobbyUIController::Part(&LobbyUIController::TipRwardFrame)) preview->CloseFrame();
  levelId = level;
  refreshBoxShown();
  // Without an entry the fill stays as it was, while refreshBoxShown treats all three chests as
  // "0".
  if (const ItemData* item = Record(); item && Bar) Bar->SetFill(FillFor(item->Record, item->box));
}

void MoveBar::refreshBoxShown() {
  const ItemData* item = Record();
  const engine::Ref<RwardItem> previews[] = {Reward1, Reward2, Reward3};
  const engine::Ref<engine::Object> ready[] = {obj_FxReward1, obj_FxReward2, obj_FxReward3};
  const engine::Ref<engine::Object> claimed[] = {obj_GotReward1, obj_GotReward2, obj_GotReward3};
  for (int n = 0; n < 3; ++n) {
    // A key of 0 means no award row, so the table is not looked up and the preview keeps what it
    // showed.
    const int awardKey = TabGet::Get_static_award_level_ORDERID(levelId, n + 1);
    const std::vector<int> rows =
        awardKey ? TabGet::Get_static_reward_data_ORDERIDs(Template::static_award_level::Tables[awardKey].RewardId)
                 : std::vector<int>{};
    // Only the first row of a chest's reward is previewed, with its maximum amount.
    if (previews[n] && !rows.empty()) {
      const auto& row = Template::static_reward_data::Tables[rows.front()];
      previews[n]->initData(engine::TryParseInt(row.ItemId).value_or(0), row.ItemMaxNum, false);
    }
    const std::string state = item ? item->box[n] : "0";
    if (ready[n]) ready[n]->SetActive(state == "1");
    if (claimed[n]) claimed[n]->SetActive(state == "2");
  }
}

void MoveBar::TapChest(int box) {
  // Raised to at least 1 so that level - 1 is a valid index; the next line guards the upper end.
  const int level = std::max(PlayerData::NowSelectLevel, 1);
  if (level > static_cast<int>(PlayerData::AllLevelMap.size())) return;
  ItemData* item = &PlayerData::AllLevelMap[level - 1];
  const std::string& state = item->box[box - 1];
  LobbyRequest& request = chestRequests[box - 1];
  if (state == "0") {
    LobbyUIController::ClickAni(Holder(box).transform());
    return;
  }
  // A claimed chest ignores the tap, and only "1" reaches the server.
  if (state != "1") return;
  Claim(request, level, box, [this, &request](const account::Reward* reward) {
    // Claim has already marked the chest, so this redraw shows it as claimed even when the answer
    // held no reward.
    refreshBoxShown();
    LobbyUIController* lobby = LobbyUIController::Instance.Get();
    if (lobby && lobby->TopInfos) lobby->TopInfos->RefreshTextInfo();
    if (!reward || !lobby || !lobby->RewardOnLobbyPanel) return;
    // The chest stays off until its reward has been seen.
    request.Hold();
    // The bar may be replaced while the pop-up shows: the chest's wait then ends with it.
    lobby->RewardOnLobbyPanel->OpenPanel(*reward, 0, {&request, [&request] { request.End(); }});
  });
}

void MoveBar::Claim(LobbyRequest& request, int level, int box, std::function<void(const account::Reward*)> then) {
  request.Send(
      net::http::HttpApi::receiveLevelAward,
      [level, box](engine::Action done) { AccountManager::Instance().ReceiveLevelAward(level, box, std::move(done)); },
      [level, box, then = std::move(then)] {
        const auto& answer = AccountManager::Instance().ReceiveLevelAwardData;
        // Points into the account manager's stored answer, so a callback that needs the reward
        // later must copy it, as the start-up does.
        const account::Reward* reward =
            answer && answer->body && answer->body->reward ? &*answer->body->reward : nullptr;
        if (reward) PlayerData::AnalysisGet(*reward, kChestReason);
        // Claimed before anything shows, so a chest is never claimed twice.
        if (level <= static_cast<int>(PlayerData::AllLevelMap.size()))
          PlayerData::AllLevelMap[level - 1].MarkClaimed(box);
        then(reward);
      });
}

// Takes chests 1 to 3. The button's parent is what moves, or the button itself when it has none.
engine::Object& MoveBar::Holder(int box) const {
  const engine::Ref<engine::ui::Button> buttons[] = {Btn_rewardBox1, Btn_rewardBox2, Btn_rewardBox3};
  engine::Object& button = buttons[box - 1]->object();
  return button.Parent() ? *button.Parent() : button;
}

void MoveBar::setRightCur() {
  for (int box = 1; box <= 3; ++box) Holder(box).transform().SetPosition(pos3->transform().Position());
}

void MoveBar::setLeftCur() {
  for (int box = 1; box <= 3; ++box) Holder(box).transform().SetPosition(pos1->transform().Position());
}

// Each holder heads for its own place wherever it stands, so this can follow setRightCur as well
// as setLeftCur.
void MoveBar::DoInForRight() {
  const engine::Ref<engine::Object> places[] = {pos1, pos2, pos3};
  for (int box = 1; box <= 3; ++box) {
    engine::tween::Move(Holder(box).transform(), engine::XY(places[box - 1]->transform().Position()), kSpreadSeconds);
  }
}

}  // namespace game
