/*
 * Runs the tutorial's hero pick in timed stages: OpenPanel shows the intro and builds a record for
 * each slot, Show lets a tap skip ahead, and ShowRoot2 swaps the intro for the choice. Select
 * keeps the chosen slot in NowSelect and NowSelectId, and Confirm sends that id with the guide
 * that getTime decides. Once the server has answered, the reward panel opens, this panel closes
 * and the guide is marked as done. After the first pick, FirstPickDone is handed to the reward
 * panel as its follow-up.
 */
#include "lobby/challenges/open_one_of_five_panel.h"

#include <string>

#include "engine/input/input.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "foundation/analytics/analysis_manager.h"
#include "foundation/services/guide/guide_manager.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "lobby/challenges/lobby_part.h"
#include "lobby/shell/cached_record.h"
#include "lobby/shell/down_btns.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/reward_on_lobby_panel.h"
#include "lobby/shell/un_lock_tip_panel.h"
#include "net/account/account_manager.h"
#include "platform/preferences/preferences.h"

namespace game {

REGISTER_BEHAVIOUR(OpenOneOfFivePanel);

namespace {

/// The unlock notices the first pick leads to: the chapter's, the account level's, and the equipment and shop tabs.
constexpr int kChapterNotice = 1, kLevelNotice = 2;
constexpr int kEquipIcon = 9, kEquipSystem = 9, kShopIcon = 0, kShopSystem = 1;

// Only the value 1 counts as done; Confirm writes the same value.
bool Done(const char* guide) { return PlayerData::NoviceGuide[guide] == 1; }

// Null without a lobby, so the steps in FirstPickDone test it before use.
UnLockTipPanel* Notice() {
  return LobbyUIController::Instance ? LobbyUIController::Instance->UnLockTipPanel.Get() : nullptr;
}

}  // namespace

void OpenOneOfFivePanel::OnCreate() {
  confirmPress.Bind(Btn_Confirm, [this] { Confirm(); });
}

OpenOneOfFivePanel* OpenOneOfFivePanel::Instance() { return LobbyPart<OpenOneOfFivePanel>("OpenOneOfFivePanel"); }

void OpenOneOfFivePanel::OpenPanel(int time) {
  getTime = time;
  SetActive(true);
  if (root1) root1->SetActive(true);
  if (root2) root2->SetActive(false);
  if (particleSystem) particleSystem->SetActive(true);
  // Taps do nothing until Show sets this, so the first stage cannot be skipped.
  isCanShip = false;
  // Timers left from an earlier opening would otherwise cut the new intro short.
  Cancel("Show");
  Cancel("ShowRoot2");
  // Untouched, the intro takes 3.75 seconds: Show comes after 0.75, and ShowRoot2 3 seconds after
  // that.
  CallAfter("Show", kIntroSeconds, &OpenOneOfFivePanel::Show);
  allRewardItems.clear();
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    engine::Object* slot = rewards[i].Get();
    if (!slot) continue;
    // `at` throws when there are fewer ids than slots, so rewardIds has to be at least as long as
    // `rewards`.
    ThisRewardItem item{.Trans = slot, .index = static_cast<int>(i), .rewardId = rewardIds.at(i)};
    // The child "bg" carries both the picture and the select button. A missing child leaves its
    // references empty, and the code that uses them tests for that.
    if (engine::Object* bg = slot->FindChild("bg")) {
      item.ImageBg = bg->Get<engine::ui::Image>();
      item.Btn_Select = bg->Get<engine::ui::Button>();
    }
    item.TransOutLine = slot->FindChild("outline");
    if (engine::Object* play = slot->FindChild("Button_play")) item.Btn_Player = play->Get<engine::ui::Button>();
    if (item.Btn_Select) {
      // The slots are the same objects at each opening: their old selection listener goes.
      item.Btn_Select->onClick.Clear();
      // The index is captured by value, because `item` is a local that is moved into the list
      // below.
      item.Btn_Select->onClick.Add(this, [this, index = item.index] { Select(index); });
    }
    allRewardItems.push_back(std::move(item));
  }
}

void OpenOneOfFivePanel::Show() {
  isCanShip = true;
  if (show) show->SetActive(true);
  CallAfter("ShowRoot2", kShowSeconds, &OpenOneOfFivePanel::ShowRoot2);
}

void OpenOneOfFivePanel::Update() {
  // The tap counts anywhere on the screen, and ShowRoot2 clears the flag, so later taps do not
  // come back here.
  if (isCanShip && engine::input::State().PointerDown()) ShowRoot2();
}

// Reached by a tap or by the timer. A tap does not cancel the timer, which then calls this a
// second time, so each step here has to be harmless when repeated.
void OpenOneOfFivePanel::ShowRoot2() {
  isCanShip = false;
  if (show) show->SetActive(false);
  if (root1) root1->SetActive(false);
  if (root2) root2->SetActive(true);
}

void OpenOneOfFivePanel::CloseNowSelect() {
  // Also covers an empty list, where even index 0 is out of range.
  if (NowSelect < 0 || NowSelect >= static_cast<int>(allRewardItems.size())) return;
  ThisRewardItem& item = allRewardItems[static_cast<std::size_t>(NowSelect)];
  if (item.ImageBg) item.ImageBg->transform().SetSize(kPlainSize);
  if (item.TransOutLine) item.TransOutLine->SetActive(false);
  if (item.Btn_Player) item.Btn_Player->SetActive(false);
}

void OpenOneOfFivePanel::Select(int index) {
  // Has to run while NowSelect still names the old slot. Tapping the selected slot again takes its
  // highlight off and puts it back.
  CloseNowSelect();
  ThisRewardItem& item = allRewardItems.at(static_cast<std::size_t>(index));
  if (item.ImageBg) item.ImageBg->transform().SetSize(kSelectedSize);
  if (item.TransOutLine) item.TransOutLine->SetActive(true);
  if (item.Btn_Player) item.Btn_Player->SetActive(true);
  NowSelect = index;
  // Confirm sends this id, not the index, so both have to change together.
  NowSelectId = item.rewardId;
}

std::string OpenOneOfFivePanel::GuideName() const { return getTime == 1 ? "guide_1st5pick1" : "guide_2nd5pick1"; }

void OpenOneOfFivePanel::Confirm() {
  // Guide and hero are copied at the press, so that the request and the steps after it use the
  // same pick even if the selection changes meanwhile.
  const std::string guide = GuideName();
  const std::string hero = NowSelectId;
  confirmPress.Send(
      net::http::HttpApi::guideReward,
      [guide, hero](engine::Action done) {
        AccountManager::Instance().NoviceGuideReward(guide, hero, std::move(done));
      },
      [this, guide, hero] {
        const int time = getTime;
        const auto* answer = Cached(AccountManager::Instance().NoviceGuideRewardData);
        if (LobbyUIController::Instance && LobbyUIController::Instance->RewardOnLobbyPanel) {
          // FirstPickDone is static and uses nothing of this panel, which is hidden just below.
          // The second pick passes no follow-up.
          engine::Action next = time == 1 ? engine::Action::Unowned(&OpenOneOfFivePanel::FirstPickDone) : nullptr;
          // An answer without a reward opens the panel with an empty one.
          LobbyUIController::Instance->RewardOnLobbyPanel->OpenPanel(
              answer && answer->reward ? *answer->reward : account::Reward{}, 0, std::move(next));
        }
        // Closing selects slot 0 and so overwrites NowSelectId; the event below therefore reports
        // the copy in `hero`.
        ClosePanel();
        platform::analytics::EventParameters parameters;
        parameters.Add("character_id", hero);
        parameters.Add("level_int", std::to_string(GameData::level_int));
        parameters.Add("choose_times", std::to_string(time));
        VoskSingleton<AnalysisManager>::Instance().Analysis("5choose_box", &parameters);
        // Marked only once the answer is in, so a request that is given up leaves the guide
        // undone.
        PlayerData::NoviceGuide[guide] = 1;
      });
}

void OpenOneOfFivePanel::ClosePanel() {
  SetActive(false);
  // Puts the highlight back on the first slot for the next opening. The test is needed because
  // Select throws on an empty list.
  if (!allRewardItems.empty()) Select(0);
}

void OpenOneOfFivePanel::FirstPickDone() {
  UnLockTipPanel* notice = Notice();
  if (!Done("guide_talent") && notice) notice->OpenPanel(kChapterNotice);
  // With the shop guide done, equipment and character lead to each other: if only equipment is
  // done the character guide starts, and if only character is done the equipment notice opens.
  // With the shop guide not done, a finished talent guide opens the shop notice instead.
  if (Done("guide_shop")) {
    if (Done("guide_equipment") && !Done("guide_character")) {
      platform::preferences::SetInt("guide_character", 1);
      if (GuideManager::Self) GuideManager::Self->GuideStepAction("guide_character", 1);
    }
    if (Done("guide_character") && !Done("guide_equipment") && notice) {
      notice->SpecialOpenPanel(kEquipIcon, kEquipSystem, "equipBtn", false);
    }
  } else if (Done("guide_talent") && notice) {
    notice->SpecialOpenPanel(kShopIcon, kShopSystem, "shopBtn", false);
  }
  // Tested apart from the branches above: it needs equipment and character both done and patrol
  // still open.
  if (!Done("guide_patrol") && Done("guide_equipment") && Done("guide_character") && notice) {
    notice->OpenPanel(kLevelNotice);
  }
}

}  // namespace game
