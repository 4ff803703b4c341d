/*
 * Shows the unlock card, flies its icon to a button and then updates the lobby. OpenPanel picks
 * the feature from the player's progress, while SpecialOpenPanel is told it; both set the icon and
 * its landing point, then the text, then show the card. Closing starts the flight, whose end runs
 * FollowUp and hides the panel, and OnHide may schedule the next notice. orderId and isActivity
 * carry the announced feature through all these steps, so they must stay unchanged until the panel
 * has hidden.
 */
#include "lobby/shell/un_lock_tip_panel.h"

#include <array>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/services/guide/guide_manager.h"
#include "foundation/services/interface/ui_const.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_activity_config.h"
#include "foundation/tables/Template/static_system_unlock.h"
#include "foundation/tables/tab_get.h"
#include "lobby/shell/down_btns.h"
#include "lobby/shell/loading_panel.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/lobby_view.h"
#include "lobby/shell/system_unlocks.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(UnLockTipPanel);

namespace {

/// Follows every feature's name on the card.
constexpr int kUnlockedText = 838;
constexpr float kFlightSeconds = 1.f;
constexpr float kChainDelay = 0.2f;
constexpr int kNoviceTaskActivity = 2, kNoviceTaskIcon = 11;
constexpr const char* kActivityButton = "Btn_Active";

struct ChapterFeatures {
  int chapter;
  UnLockTipPanel::Feature first, second;
};
constexpr std::array<ChapterFeatures, 5> kChapterFeatures{{
    {3, {8, 4, "Btn_Mission"}, {4, 1, "Btn_Patrol"}},
    {4, {12, 1, "Btn_Patrol"}, {14, 8, "Btn_EliteGame"}},
    {5, {5, 2, "Btn_Daily"}, {16, 13, "Btn_DailyDeal"}},
    {6, {2, 7, "baseBtn"}, {13, 12, "baseBtn"}},
    {7, {17, 14, "Btn_MonthCard"}, {7, 6, "Btn_ChallengeGame"}},
}};

/// The tutorial each feature starts when its icon lands.
struct GuideStart {
  int row;
  const char* guide;
};
constexpr GuideStart kGuides[] = {{SystemRow::kShop, "guide_shop"},
                                  {SystemRow::kTalent, "guide_talent"},
                                  {SystemRow::kChallenge, "guide_goldchallenge"},
                                  {SystemRow::kEquip, "guide_equipment"},
                                  {SystemRow::kArtifact, "guide_artifact"}};

LobbyUIController* Lobby() { return LobbyUIController::Instance.Get(); }

/// The object a notice's icon flies to: a tab of the bottom bar by its field name, or any shown object by name.
engine::Object* Target(const std::string& button) {
  if (DownBtns* tabs = Lobby() ? Lobby()->DownBtns.Get() : nullptr) {
    const std::pair<const char*, engine::Ref<engine::ui::Button>&> kTabs[] = {{"shopBtn", tabs->shopBtn},
                                                                              {"equipBtn", tabs->equipBtn},
                                                                              {"baseBtn", tabs->baseBtn},
                                                                              {"functionBtn", tabs->functionBtn}};
    for (const auto& [name, ref] : kTabs) {
      // A tab that matches by name but is not set gives null at once, with no search of the scene.
      // Without a tab bar the name goes to that search instead.
      if (button == name) return ref ? &ref->object() : nullptr;
    }
  }
  return engine::scenes::Find(button);
}

std::string Language(int id) { return MultilingualManager::GetValue(id).value_or(""); }

}  // namespace

// Gives nothing for a chapter or level that is not listed. Chapter 4 with `second` set gives row
// 14, icon 8 and "Btn_EliteGame"; for a level `second` makes no difference.
std::optional<UnLockTipPanel::Feature> UnLockTipPanel::FeatureOf(int type, int at, bool second) {
  if (type == kByLevel) {
    if (at == 1) return Feature{3, 5, "functionBtn"};
    if (at == 3) return Feature{6, 3, "Btn_GrowthFund"};
    return std::nullopt;
  }
  if (type != kByChapter) return std::nullopt;
  for (const ChapterFeatures& features : kChapterFeatures) {
    if (features.chapter == at) return second ? features.second : features.first;
  }
  return std::nullopt;
}

std::optional<UnLockTipPanel::Feature> UnLockTipPanel::FeatureOfRow(int row) {
  // Opened by the tutorials' progress, not by a chapter or a level.
  if (row == SystemRow::kShop) return Feature{SystemRow::kShop, 0, "shopBtn"};
  if (row == SystemRow::kEquip) return Feature{SystemRow::kEquip, 9, "equipBtn"};
  // These are the levels FeatureOf knows. A level added there has to be added here as well, or its
  // row will not be found from this side.
  for (const int level : {1, 3}) {
    if (const auto feature = FeatureOf(kByLevel, level, false); feature && feature->row == row) return feature;
  }
  for (const ChapterFeatures& features : kChapterFeatures) {
    if (features.first.row == row) return features.first;
    if (features.second.row == row) return features.second;
  }
  return std::nullopt;
}

// A row that FeatureOfRow does not know shows no card, and `action` is then not run.
void UnLockTipPanel::Announce(int row, engine::Action action) {
  if (const auto feature = FeatureOfRow(row)) {
    SpecialOpenPanel(feature->icon, row, feature->button, false, std::move(action));
  }
}

void UnLockTipPanel::OnCreate() { btn_Close->onClick.Add(this, &UnLockTipPanel::OnClickBtnClose); }

void UnLockTipPanel::Begin() {
  LoadingPanel::Open(false);
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(Sfx::kUnlockNotice);
}

void UnLockTipPanel::OpenPanel(int type, engine::Action action) {
  Begin();
  // 0 means no notice. If no feature is found below, OnHide must not see the previous notice's row
  // and chain another card to it.
  orderId = 0;
  // A system notice: an activity shown before must not change this one's follow-up.
  isActivity = false;
  const int at = type == kByChapter ? PlayerData::LockLevelCount : PlayerData::PlayerLevel;
  const std::optional<Feature> feature = FeatureOf(type, at, isUnLock != 0);
  // Begin has already opened the loading panel, and ShowCard, which otherwise closes it, is not
  // reached on this path. `action` is not run either.
  if (!feature) {
    SetActive(false);
    LoadingPanel::Close();
    return;
  }
  GetEndPos(feature->icon, feature->button);
  // Has to come before the server call, because it sets orderId, from which the next line takes
  // the system id.
  GetInfo(feature->row, 0);
  AccountManager::Instance().UnLockSystem(Template::static_system_unlock::Tables[orderId].SystemId, std::move(action));
  ShowCard();
}

void UnLockTipPanel::SpecialOpenPanel(int iconIndex, int order, const std::string& button, bool activity,
                                      engine::Action action) {
  Begin();
  orderId = order;
  isActivity = activity;
  GetEndPos(iconIndex, button);
  if (activity) {
    // The activity table is keyed by text, so activity 2 is looked up as "2". Its name's language
    // id is passed on, since GetInfo would otherwise read the name from the system table.
    const auto& row = Template::static_activity_config::Tables[std::to_string(order)];
    GetInfo(order, TabGet::Get_static_language_list_ORDERID(row.ActivityName));
  } else {
    GetInfo(order, 0);
    AccountManager::Instance().UnLockSystem(Template::static_system_unlock::Tables[order].SystemId, std::move(action));
  }
  ShowCard();
}

void UnLockTipPanel::OpenPanelAgain(int type, int temp) {
  // Set before OpenPanel, which reads it to choose between the chapter's two features; OnHide sets
  // it back to 0.
  isUnLock = temp;
  OpenPanel(type);
}

void UnLockTipPanel::OpenPanelAgain() { OpenPanelAgain(kByChapter, 2); }

void UnLockTipPanel::OpenUnLockNoviceTask() {
  SpecialOpenPanel(kNoviceTaskIcon, kNoviceTaskActivity, kActivityButton, true);
}

// Gives the card's icon and its flying copy the same sprite and works out endPos in the panel's
// local space, the space the flight moves in. Without a target the flight ends where it starts,
// but it still runs, so Landed is reached either way.
void UnLockTipPanel::GetEndPos(int index, const std::string& button) {
  const std::string& sprite = engine::At(Icons, index);
  img_Icon->SetSprite(sprite);
  img_AnimationIcon->SetSprite(sprite);
  SetActive(true);
  // A button not on screen yet leaves the icon where it is.
  const engine::Object* target = Target(button);
  endPos = target ? UIConst::ScreenPointToLocalPointInRectanglePos(transform(), target->transform())
                  : engine::XY(img_Icon->transform().LocalPosition());
}

void UnLockTipPanel::GetInfo(int row, int languageOrderId) {
  // A language id other than 0 is used as it is; 0 takes the name from the system row. A text that
  // is not found adds an empty string.
  const int name =
      languageOrderId != 0
          ? languageOrderId
          : TabGet::Get_static_language_list_ORDERID(Template::static_system_unlock::Tables[row].SystemName);
  tex_Info->SetText(Language(name) + Language(kUnlockedText));
  orderId = row;
}

void UnLockTipPanel::ShowCard() {
  // The card is taken as the panel's third child, so the order of children in the layout matters.
  // The loading panel stays open until the pop-up animation calls back.
  LobbyUIController::PopupAni(object().Child(2).transform(), engine::Action::Unowned([] { LoadingPanel::Close(); }));
  obj_BG->SetActive(true);
  obj_trans->SetActive(true);
  img_AnimationIcon->object().SetActive(false);
  // The last flight left the copy at its landing point, so it is put back over the card's icon
  // before the next one.
  img_AnimationIcon->transform().SetLocalPosition(engine::XY(img_Icon->transform().LocalPosition()));
}

void UnLockTipPanel::OnClickBtnClose() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(Sfx::kButtonBack);
  // Input is off for the whole flight. OnHide turns it on again, so the panel must end up hidden
  // for the lobby to respond.
  if (Lobby() && Lobby()->EventSystem) Lobby()->EventSystem->SetActive(false);
  obj_BG->SetActive(false);
  obj_trans->SetActive(false);
  img_AnimationIcon->object().SetActive(true);
  btn_Close->SetInteractable(false);
  engine::tween::MoveLocal(img_AnimationIcon->transform(), endPos, kFlightSeconds)
      .Ease(engine::Ease::InBack)
      .RealTime()
      .OnComplete(this, &UnLockTipPanel::Landed);
}

void UnLockTipPanel::Landed() {
  btn_Close->SetInteractable(true);
  // Runs while the panel is still shown and input is still off; hiding it afterwards restores
  // input and may schedule the next notice.
  FollowUp();
  SetActive(false);
}

void UnLockTipPanel::FollowUp() const {
  // The home tab shows the feature's button, refits its column and may open the feature.
  if (Lobby() && Lobby()->LobbyView) Lobby()->LobbyView->FeatureOpened(orderId, isActivity);
  // orderId holds an activity number here, which could equal a system row's number and so refresh
  // the wrong tab or start the wrong tutorial.
  if (isActivity) return;
  DownBtns* tabs = Lobby() ? Lobby()->DownBtns.Get() : nullptr;
  if (tabs) {
    switch (orderId) {
      case SystemRow::kShop:
        tabs->RefreshShopBtn();
        tabs->SetRedDotActive(ClickBtnType::Shop, true);
        break;
      case SystemRow::kBase: tabs->RefreshBaseBtn(); break;
      case SystemRow::kTalent:
        tabs->RefreshFunctionBtn();
        tabs->SetRedDotActive(ClickBtnType::Talent, true);
        break;
      case SystemRow::kEquip:
        tabs->RefreshEquipBtn();
        tabs->SetRedDotActive(ClickBtnType::Equip, true);
        break;
      default: break;
    }
  }
  for (const GuideStart& start : kGuides) {
    if (start.row == orderId && GuideManager::Self) GuideManager::Self->GuideStepAction(start.guide, 0);
  }
}

void UnLockTipPanel::OnHide() {
  if (Lobby() && Lobby()->EventSystem) Lobby()->EventSystem->SetActive(true);
  // Cleared before a follow-up is scheduled, so that the next notice opened directly shows its
  // chapter's first feature; the delayed OpenPanelAgain sets it anew.
  isUnLock = 0;
  // A chapter's second feature follows its first.
  if (orderId == SystemRow::kMission || orderId == SystemRow::kQuickPatrol || orderId == SystemRow::kMonthCard ||
      (orderId == SystemRow::kBase && !isActivity)) {
    // The cast picks the overload without arguments, which asks for the second feature of the
    // current chapter.
    CallAfter("OpenPanelAgain", kChainDelay, static_cast<void (UnLockTipPanel::*)()>(&UnLockTipPanel::OpenPanelAgain));
  } else if (orderId == SystemRow::kElite) {
    const auto& login = AccountManager::Instance().LoginData;
    // The seven-day tasks are announced only if the login answer holds a user whose novice7Task is
    // 0; if any part of the answer is absent, nothing follows.
    if (login && login->body && login->body->user && login->body->user->novice7Task == 0) {
      CallAfter("OpenUnLockNoviceTask", kChainDelay, &UnLockTipPanel::OpenUnLockNoviceTask);
    }
  }
}

}  // namespace game
