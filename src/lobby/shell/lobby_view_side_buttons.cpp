// The home tab's side buttons: which feature shows which button, what each button opens, the activities and "more"
// menus, the columns that size themselves to their shown buttons, and the red dots and hero figure refreshed each
// time the home tab is shown.
#include <algorithm>
#include <string>

#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "foundation/services/guide/guide_manager.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_character_attribute.h"
#include "foundation/tables/tab_get.h"
#include "lobby/collection/card_face.h"
#include "lobby/shell/cached_record.h"
#include "lobby/shell/down_btns.h"
#include "lobby/shell/first_purchase_panel.h"
#include "lobby/shell/loading_panel.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/lobby_view.h"
#include "lobby/shell/setting_panel.h"
#include "lobby/shell/system_unlocks.h"
#include "lobby/shell/top_info.h"
#include "lobby/shop_tasks/mail/mail_panel.h"
#include "lobby/shop_tasks/missions/mission_panel.h"
#include "lobby/shop_tasks/missions/novice_task_panel.h"
#include "lobby/shop_tasks/offers/daily_deal_view.h"
#include "lobby/shop_tasks/offers/growth_fund_view.h"
#include "lobby/shop_tasks/offers/monthly_cards_view.h"
#include "lobby/shop_tasks/patrol/patrol_panel.h"
#include "lobby/shop_tasks/sign_in/daily_reward_panel.h"
#include "lobby/shop_tasks/sign_in/rookie_panel.h"
#include "net/account/account_manager.h"
#include "platform/preferences/preferences.h"

namespace game {

namespace {

/// The novice sign-in's number as an activity.
constexpr int kRookieActivity = 1;
/// The heroes tutorial's preference value once it has reached the heroes button.
constexpr int kHeroesGuideAtButton = 2;
// Names both the device preference that holds the tutorial's step and the entry of
// PlayerData::NoviceGuide that holds whether it is done, so both lookups must keep the same
// spelling.
constexpr const char* kHeroesGuide = "guide_character";
/// The heroes tutorial's step on the heroes button.
constexpr int kHeroesGuideAtMenu = 1;

/// Each shown button takes its height and this much in its column.
constexpr float kColumnGap = 30.f;
/// Each entry of the activities menu widens it by this much.
constexpr float kActivityWidth = 200.f;
// Shared by the menu's width and its entries' fade, so both finish together.
constexpr float kActivitySeconds = 0.3f;
// The panel is set to zero size before this is added, so this is also its size once grown.
constexpr engine::Vec2 kMoreMenuSize{326.f, 465.f};
constexpr float kMoreGrowSeconds = 0.2f;
constexpr float kMorePopSeconds = 0.1f;
// At most this many children of the panel pop in. It also serves as an index past the last entry,
// which takes PopMoreChild straight to its ending.
constexpr int kMoreEntries = 4;
constexpr int kSecondsPerDay = 86400;
/// Seconds of patrol after which its button looks full, and after which it also carries its red dot.
constexpr int kPatrolFullSeconds = 43200;
// Later than the full look on purpose of the two steps: after 50000 seconds the button looks full
// but has no dot, after 60000 it has both.
constexpr int kPatrolDotSeconds = 57600;
// Compared with the first chapter's best record, so exactly 180 seconds is enough.
constexpr int kGiftSeconds = 180;

// Can be null, so callers test it before use. Handlers look it up again when they run instead of
// keeping a pointer from the time they were bound.
LobbyUIController* Lobby() { return LobbyUIController::Instance.Get(); }
AccountManager& Account() { return AccountManager::Instance(); }

// Null until the login record is there and carries a user. The pointer leads into that record, so
// callers fetch it anew in each method and do not store it.
const account::User* LoginUser() {
  const account::LoginBody* body = Cached(Account().LoginData);
  return body && body->user ? &*body->user : nullptr;
}

// Only the value 1 counts as done; any other value leaves the tutorial open.
bool GuideDone(const char* guide) { return PlayerData::NoviceGuide[guide] == 1; }

// An unset reference is skipped, so callers can pass optional scene objects without testing them.
void Show(const engine::Ref<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}
void Show(const engine::Ref<engine::ui::Button>& button, bool shown) {
  if (button) button->SetActive(shown);
}

/// The feedback of a press, then `action`.
void OnPress(engine::ui::Button& button, engine::Behaviour* owner, std::function<void()> action) {
  // The handler runs long after this call, so it holds the button through a reference it can test,
  // not through the parameter. The action is copied on each press, which keeps it usable for the
  // next one.
  engine::Ref<engine::ui::Button> target = &button;
  button.onClick.Add(owner, [owner, target, action = std::move(action)] {
    if (target) LobbyUIController::ClickAni(target->transform(), {owner, action});
  });
}

/// The bottom tab bar, and with it the top bar, give the screen to a full view.
void HideBars(bool topToo) {
  // The top bar goes only when asked for: the growth fund hides both bars, while the hero list,
  // the daily deals and the month cards keep the top one.
  if (!Lobby()) return;
  if (Lobby()->DownBtns) Lobby()->DownBtns->SetActive(false);
  if (topToo && Lobby()->TopInfos) Lobby()->TopInfos->SetActive(false);
}

/// The unlocked look of a locked button: its image and its first child's lose the lock material and "Lock" goes.
void UnlockLook(engine::Object* button) {
  // Takes the result of a child lookup directly, so null simply means nothing to unlock. Running
  // it again on an unlocked button changes nothing.
  if (!button) return;
  if (auto* image = button->Get<engine::ui::Image>()) image->material = engine::render::Material::Normal;
  if (button->ChildCount() > 0) {
    if (auto* image = button->Child(0).Get<engine::ui::Image>()) image->material = engine::render::Material::Normal;
  }
  if (engine::Object* lock = button->FindChild("Lock")) lock->SetActive(false);
}

// Null when the entry has no canvas group; the menus then skip its fade.
engine::ui::CanvasGroup* Fader(engine::Object& entry) { return entry.Get<engine::ui::CanvasGroup>(); }

}  // namespace

void LobbyView::BindSideButtons() {
  BindPanelButtons();
  BindViewButtons();
  BindMenuButtons();
}

/// The buttons that open a panel over the home tab.
void LobbyView::BindPanelButtons() {
  if (Btn_Patrol) {
    OnPress(*Btn_Patrol, this, [] {
      if (Lobby() && Lobby()->PatrolPanel) Lobby()->PatrolPanel->OpenPanel();
      LobbyUIController::ReportButton("11");
    });
  }
  if (Btn_Daily) {
    OnPress(*Btn_Daily, this, [] {
      if (Lobby() && Lobby()->DailyRewardPanel) Lobby()->DailyRewardPanel->OpenPanel();
      LobbyUIController::ReportButton("17");
    });
  }
  missionRequest.Bind(Btn_Mission, [this] {
    // Held from the press itself, because the request goes out only in the action passed to the
    // click feedback.
    missionRequest.Hold();
    LobbyUIController::ClickAni(Btn_Mission->transform(),
                                {this, [this] {
                                   // The loading panel covers the wait: it opens before the
                                   // request is sent and is closed by the answer's callback, just
                                   // before the mission panel opens.
                                   LoadingPanel::Open(true);
                                   missionRequest.Send(
                                       net::http::HttpApi::getTaskData,
                                       [](engine::Action done) { Account().GetTaskData(std::move(done)); },
                                       [] {
                                         LoadingPanel::Close();
                                         if (Lobby() && Lobby()->MissionPanel) Lobby()->MissionPanel->OpenPanel();
                                       });
                                 }});
    // Reported at the press, without waiting for the feedback or for the server's answer.
    LobbyUIController::ReportButton("13");
  });
  if (Btn_NoviceTask) {
    Btn_NoviceTask->onClick.Add(this, [this] {
      // The button is an entry of the activities menu, so the menu starts folding before the panel
      // opens. No follow-up action is passed, as the panel need not wait for the fold.
      btnActiveMaskEvent();
      LobbyUIController::ClickAni(Btn_NoviceTask->transform(), {this, [] {
                                                                  if (Lobby() && Lobby()->NoviceTaskPanel)
                                                                    Lobby()->NoviceTaskPanel->OpenPanel();
                                                                }});
    });
  }
  if (Btn_Setting) {
    Btn_Setting->onClick.Add(this, [this] {
      btnMoreMaskEvent();
      if (Lobby() && Lobby()->SettingPanel) Lobby()->SettingPanel->OpenPanel();
      LobbyUIController::ReportButton("8");
    });
  }
  emailRequest.Bind(Btn_Email, [this] { OpenEmail(); });
  if (Btn_Rookie) {
    Btn_Rookie->onClick.Add(this, [this] {
      btnActiveMaskEvent();
      LobbyUIController::ClickAni(Btn_Rookie->transform(), {this, [this] {
                                                              if (Lobby() && Lobby()->RookiePanel)
                                                                Lobby()->RookiePanel->OpenPanel();
                                                              // The button's first child is its red dot. Opening
                                                              // the panel puts it out; RefreshActivityDots lights
                                                              // it again the next time the tab is shown if a day
                                                              // can still be claimed.
                                                              if (Btn_Rookie->object().ChildCount() > 0) {
                                                                Btn_Rookie->object().Child(0).SetActive(false);
                                                              }
                                                            }});
    });
  }
  if (Btn_FirstPurchase) {
    Btn_FirstPurchase->onClick.Add(this, [] {
      if (Lobby() && Lobby()->FirstPurchasePanel) Lobby()->FirstPurchasePanel->OpenPanel();
    });
  }
}

/// The buttons that give the screen to a full view.
void LobbyView::BindViewButtons() {
  if (Btn_GrowthFund) {
    Btn_GrowthFund->onClick.Add(this, [] {
      // The one button here that hides the top bar as well.
      HideBars(true);
      if (Lobby()) Lobby()->OpenView(ViewType::GrowthFund);
      LobbyUIController::ReportButton("9");
    });
  }
  if (Btn_GoRole) {
    Btn_GoRole->onClick.Add(this, [this] {
      // The hero list opens once the tutorial is done, or already when its stored step is 2, the
      // step on this very button. With step 1 and the tutorial not done, the press shows the
      // unlock tip instead.
      const bool reached = platform::preferences::GetInt(kHeroesGuide) == kHeroesGuideAtButton;
      if (!reached && !GuideDone(kHeroesGuide)) {
        if (Lobby()) Lobby()->OpenUnLockTip(SystemRow::kHeroes);
        return;
      }
      // The menu folds behind the hero list, so the home tab comes back without it.
      btnMoreMaskEvent();
      HideBars(false);
      if (Lobby()) Lobby()->OpenView(ViewType::Role);
      LobbyUIController::ReportButton("3");
    });
  }
  dailyDealPress.Bind(Btn_DailyDeal, [this] {
    // The hold lasts until the view has been opened and the tab bar hidden, where End releases it.
    dailyDealPress.Hold();
    LobbyUIController::ClickAni(Btn_DailyDeal->transform(), {this, [this] {
                                                               if (Lobby()) Lobby()->OpenView(ViewType::DailyDeal);
                                                               HideBars(false);
                                                               dailyDealPress.End();
                                                             }});
  });
  if (Btn_MonthCard) {
    Btn_MonthCard->onClick.Add(this, [] {
      if (Lobby()) Lobby()->OpenView(ViewType::MonthlyCard);
      HideBars(false);
    });
  }
}

/// The activities and "more" menus, and the button that folds the top bar's counters back.
void LobbyView::BindMenuButtons() {
  // The hold taken here is released by OpenActiveMenu: when the menu has unfolded, when it has
  // folded back, or at once if there is no menu to open.
  activePress.Bind(Btn_Active, [this] {
    activePress.Hold();
    LobbyUIController::ClickAni(Btn_Active->transform(), {this, &LobbyView::OpenActiveMenu});
  });
  if (Btn_ActiveMask) Btn_ActiveMask->onClick.Add(this, [this] { btnActiveMaskEvent(); });
  // The hold is taken inside OpenMoreMenu and not here, because the heroes tutorial opens the menu
  // too, without a press.
  morePress.Bind(Btn_MoreBtn, [this] { OpenMoreMenu(); });
  if (Btn_MoreBtnMask) Btn_MoreBtnMask->onClick.Add(this, &LobbyView::btnMoreMaskEvent);
  closeTopPress.Bind(Btn_CloseTopInfoShow, [this] {
    TopInfo* top = Lobby() ? Lobby()->TopInfos.Get() : nullptr;
    // Without a top bar there is nothing to fold, so the button only removes itself and no hold is
    // taken.
    if (!top) {
      Btn_CloseTopInfoShow->SetActive(false);
      return;
    }
    closeTopPress.Hold();
    top->TurnFoldIcon(0.f);
    // The button stays until the top bar reports that it is done; only then is it hidden and the
    // press released.
    top->OnClickBtnOpen(0, {this, [this] {
                              Btn_CloseTopInfoShow->SetActive(false);
                              closeTopPress.End();
                            }});
  });
}

void LobbyView::OpenEmail() {
  // The mail button sits in the "more" menu, which folds away while the request is under way.
  btnMoreMaskEvent();
  emailRequest.Send(
      net::http::HttpApi::getMailData, [](engine::Action done) { Account().GetMailData(std::move(done)); },
      [] {
        if (Lobby() && Lobby()->MailPanel) Lobby()->MailPanel->OpenPanel();
        LobbyUIController::ReportButton("10");
      });
}

void LobbyView::OnShow() {
  // Runs on each show and before the list below is filled. It can do so because it reads the
  // account's activity flags itself and does not use activeBtnIndex.
  RefreshOnShow();
  if (sideButtonsBound) return;
  // Once per lobby scene: the activities open for this account, the buttons of the open features, the player's id.
  sideButtonsBound = true;
  // The order of the entries does not matter to the menu: each value is the index of a child, and
  // the number of values gives the menu's width.
  activeBtnIndex.clear();
  if (const account::User* user = LoginUser()) {
    if (user->noviceSignIn == 1) activeBtnIndex.push_back(kRookieEntry);
    if (user->novice7Task == 1) activeBtnIndex.push_back(kNoviceTaskEntry);
    if (text_PlayerID) text_PlayerID->SetText(std::to_string(user->id));
  }
  RefreshButtons();
}

void LobbyView::RefreshButtons() {
  // The tab bar gives its own tabs their unlocked look from the same list.
  if (DownBtns* tabs = Lobby() ? Lobby()->DownBtns.Get() : nullptr) tabs->RefreshUnlocked();
  // Buttons are only switched on here. A feature that is not in the list leaves its button as the
  // scene has it.
  for (const int system : UnlockedSystems()) {
    switch (system) {
      case SystemRow::kPatrol: RefreshPatrolBtn(); break;
      case SystemRow::kDaily: RefreshDailyBtn(); break;
      case SystemRow::kGrowthFund: RefreshGrowthFundBtn(); break;
      case SystemRow::kChallenge: RefreshChallengeBtn(); break;
      case SystemRow::kMission: RefreshMissionBtn(); break;
      case SystemRow::kElite: RefreshEliteBtn(); break;
      case SystemRow::kDailyDeal: RefreshDailyDealBtn(); break;
      case SystemRow::kMonthCard: RefreshMonthlyCardBtn(); break;
      // Rows without a side button fall through, such as the shop, which is a tab of the bottom
      // bar.
      default: break;
    }
  }
  // With no activity open the menu would have no entries, so its button is left alone.
  if (!activeBtnIndex.empty()) RefreshActiveBtn();
  // The columns are fitted last, since their height and visibility follow from the buttons
  // switched on above.
  RefreShBtnBG(BtnLiftBG);
  RefreShBtnBG(BtnRightBG);
}

void LobbyView::RefreshPatrolBtn() { Show(Btn_Patrol, true); }
void LobbyView::RefreshDailyBtn() { Show(Btn_Daily, true); }
void LobbyView::RefreshGrowthFundBtn() { Show(Btn_GrowthFund, true); }
void LobbyView::RefreshMissionBtn() { Show(Btn_Mission, true); }
void LobbyView::RefreshDailyDealBtn() { Show(Btn_DailyDeal, true); }
void LobbyView::RefreshMonthlyCardBtn() { Show(Btn_MonthCard, true); }
void LobbyView::RefreshActiveBtn() { Show(Btn_Active, true); }
void LobbyView::RefreshRookieBtn() { Show(Btn_Rookie, true); }
void LobbyView::RefreshChallengeBtn() { UnlockLook(object().FindChild("Btn_ChallengeGame")); }
void LobbyView::RefreshEliteBtn() { UnlockLook(object().FindChild("Btn_EliteGame")); }

void LobbyView::RefreshFirstPurchaseBtn(engine::Action act) {
  // The button is shown before the action runs, so an action that refits the column already counts
  // it.
  Show(Btn_FirstPurchase, true);
  if (act) act();
}

void LobbyView::RefreshGrowthFundBtnShown() { Show(image_tip, GrowthFundView::CanGetRewards()); }

// Height is the top inset times all children, plus height and gap of each shown one. With an inset
// of 10 and three children, two of them shown at 100 and 120 high, that is 30 + 130 + 150 = 310.
// Call it after showing or hiding a button of the column.
void LobbyView::RefreShBtnBG(const engine::Ref<engine::Object>& column) {
  if (!column) return;
  const auto* layout = column->Get<engine::ui::VerticalLayout>();
  const float top = layout ? layout->padding.top : 0.f;
  float height = 0.f;
  bool anyShown = false;
  for (int i = 0; i < column->ChildCount(); ++i) {
    engine::Object& child = column->Child(i);
    // The top inset counts once for every child, shown or not.
    height += top;
    // The child's own flag is read, not its visibility on screen: the column may have been hidden
    // by an earlier call, and its buttons must still count for it to come back.
    if (!child.ActiveSelf()) continue;
    anyShown = true;
    height += child.transform().Size().y + kColumnGap;
  }
  column->SetActive(anyShown);
  // Only the height is fitted; the width stays as it was.
  column->transform().SetSize({column->transform().Size().x, height});
}

void LobbyView::RefreshOnShow() {
  ShowHero();
  // Used for two dots: the mail button is out of sight while the "more" menu is folded, so the
  // menu's button carries the same sign.
  const bool mail = MailPanel::HasNew();
  Show(Btn_DailyRedDot, DailyRewardPanel::RedDot());
  Show(Btn_EmailRedDot, mail);
  Show(Btn_MoreBtnRedDot, mail);
  // Must come before the seven-day tasks below, whose callback reads the rookie dot's state to
  // decide the dot on the activities button.
  RefreshActivityDots();
  OpenGiftOnce();
  const account::User* user = LoginUser();
  // Without login data this dot is switched off.
  Show(Btn_FirstPurchaseRedDot, user && user->firstRecharge == FirstPurchasePanel::kWaiting);
  if (Lobby() && Lobby()->MissionPanel) {
    // The dot is set in the callback, so that it is read from the missions after the refresh.
    Lobby()->MissionPanel->Refresh({this, [this] { Show(Btn_MissionRedDot, MissionPanel::HasRedPoint()); }});
  }
  if (user && user->novice7Task == 1 && Lobby() && Lobby()->NoviceTaskPanel) {
    const account::Novice7TaskBody* tasks = Cached(Account().Novice7TaskData);
    const std::int64_t start = tasks && tasks->novice7Task ? tasks->novice7Task->startTime : 0;
    // Whole days since the tasks began, rounded down: 200000 seconds give 2, and anything under
    // 86400 gives 0.
    const int days = AccountManager::GetResidueTime(start, AccountManager::GetNowTime()) / kSecondsPerDay;
    Lobby()->NoviceTaskPanel->InitItem({this, [this, days] {
                                          const bool tasksWait = Lobby()->NoviceTaskPanel->HasTaskFinish(days);
                                          Show(Btn_NoviceTaskRedDot, tasksWait);
                                          const bool rookieDot = Btn_Rookie && Btn_Rookie->object().ChildCount() > 0 &&
                                                                 Btn_Rookie->object().Child(0).ActiveSelf();
                                          // The activities button stands for both of its entries,
                                          // so its dot stays lit while either of them has
                                          // something waiting.
                                          Show(Btn_ActiveRedDot, tasksWait || rookieDot);
                                        }});
  }
  // The rookie dot again, now also on the activities button.
  if (user && user->noviceSignIn == 1 && RookiePanel::HasClaimableDay()) Show(Btn_ActiveRedDot, true);
  if (Lobby() && Lobby()->DailyDealView) {
    Lobby()->DailyDealView->Init({this, [this] { Show(Btn_DailyDealRedDot, DailyDealView::HasFree()); }});
  }
  Show(Btn_MonthCardRedDot, MonthlyCardsView::HasDailyReward());
  RefreshGrowthFundBtnShown();
  RefreshShopDot();
}

void LobbyView::ShowHero() {
  // A trial hero lasts one battle.
  PlayerData::TryRoleItem = nullptr;
  const std::string hero = PlayerData::NowUseRoleCharId.value_or("");
  // With no hero chosen, the name, the figures and the icon keep their present state.
  if (hero.empty()) return;
  const int row = TabGet::Get_static_character_attribute_ORDERID(hero);
  platform::preferences::SetInt("HERO", row);
  // Row 0 is taken as no match, and the name then keeps its text.
  if (text_PlayerName && row != 0) {
    text_PlayerName->SetText(LanguageText(Template::static_character_attribute::Tables[row].Name));
  }
  if (rolesShownTra) {
    for (int i = 0; i < rolesShownTra->ChildCount(); ++i) {
      engine::Object& figure = rolesShownTra->Child(i);
      // Switches off the others in the same pass, so a single loop leaves only figures named after
      // the hero in use.
      figure.SetActive(figure.Name() == hero);
    }
  }
  if (image_PLayerIcon) image_PLayerIcon->SetSprite("Icons/" + hero);
}

void LobbyView::RefreshActivityDots() {
  const account::User* user = LoginUser();
  // Only lights the dot and leaves it alone otherwise; pressing the button is what puts it out.
  if (!user || user->noviceSignIn != 1 || !RookiePanel::HasClaimableDay()) return;
  if (Btn_Rookie && Btn_Rookie->object().ChildCount() > 0) Btn_Rookie->object().Child(0).SetActive(true);
}

void LobbyView::OpenGiftOnce() {
  // Once per device: chapter 2 is the highest reached and the shop, equipment and heroes tutorials are done.
  if (PlayerData::LockLevelCount != 2 || !GuideDone("guide_shop") || !GuideDone("guide_equipment") ||
      !GuideDone("guide_character")) {
    return;
  }
  // The test above can hold on many shows in a row and nothing is recorded here, so the once-only
  // limit rests with this call.
  FirstPurchasePanel::OpenFirstTime();
}

void LobbyView::RefreshShopDot() {
  DownBtns* tabs = Lobby() ? Lobby()->DownBtns.Get() : nullptr;
  // While the shop is locked, or its data has not arrived, the tab's dot is left as it is.
  if (!tabs || !SystemUnlocked(SystemRow::kShop)) return;
  const account::StoreBody* body = Cached(Account().StoreData);
  if (!body || !body->store) return;
  const account::Store& store = *body->store;
  const auto& goods = Listed(store.dailyGoods);
  const auto& crates = Listed(store.supplyCrate);
  const auto& gold = Listed(store.goldPurchase);
  // Lit by either key, by the first daily item or first gold offer being free or open for an
  // advert, or by an advert on one of the first two crates. Later entries do not count. Each list
  // may be empty, so its size is tested before an element is read.
  const bool free = store.whiteSheepKey != 0 || store.blackSheepKey != 0 ||
                    (!goods.empty() && (goods[0].totallyFree != 0 || goods[0].watchAds != 0)) ||
                    (crates.size() > 0 && crates[0].watchAds != 0) || (crates.size() > 1 && crates[1].watchAds != 0) ||
                    (!gold.empty() && (gold[0].totallyFree != 0 || gold[0].watchAds != 0));
  // Also switches the dot off once nothing free is left.
  tabs->SetRedDotActive(ClickBtnType::Shop, free);
}

void LobbyView::FeatureOpened(int orderId, bool isActivity) {
  if (isActivity) {
    // Activity 1 is the novice sign-in, 2 the seven-day tasks: each an entry of the activities menu.
    const int entry = orderId == kRookieActivity ? kRookieEntry : kNoviceTaskEntry;
    // OnShow may have listed the entry already. A second copy would widen the menu by another 200
    // with nothing to fill it: 600 instead of 400 for two entries.
    if (std::find(activeBtnIndex.begin(), activeBtnIndex.end(), entry) == activeBtnIndex.end()) {
      activeBtnIndex.push_back(entry);
    }
    RefreshActiveBtn();
    RefreShBtnBG(BtnLiftBG);
    if (entry == kRookieEntry && Lobby() && Lobby()->RookiePanel) Lobby()->RookiePanel->OpenPanel();
    if (entry == kNoviceTaskEntry && Lobby() && Lobby()->NoviceTaskPanel) Lobby()->NoviceTaskPanel->OpenPanel();
    return;
  }
  switch (orderId) {
    case SystemRow::kPatrol:
      RefreshPatrolBtn();
      RefreShBtnBG(BtnLiftBG);
      // The panel opens straight away, without the button's press feedback or its report.
      if (Lobby() && Lobby()->PatrolPanel) Lobby()->PatrolPanel->OpenPanel();
      break;
    case SystemRow::kDaily:
      RefreshDailyBtn();
      RefreShBtnBG(BtnLiftBG);
      if (Lobby() && Lobby()->DailyRewardPanel) Lobby()->DailyRewardPanel->OpenPanel();
      break;
    case SystemRow::kGrowthFund: RefreshGrowthFundBtn(); break;
    case SystemRow::kChallenge: RefreshChallengeBtn(); break;
    case SystemRow::kMission: RefreshMissionBtn(); break;
    case SystemRow::kRookie:
      RefreshRookieBtn();
      if (Lobby() && Lobby()->RookiePanel) Lobby()->RookiePanel->OpenPanel();
      break;
    case SystemRow::kElite: RefreshEliteBtn(); break;
    case SystemRow::kDailyDeal:
      RefreshDailyDealBtn();
      RefreShBtnBG(BtnRightBG);
      if (Lobby()) Lobby()->OpenView(ViewType::DailyDeal);
      // The daily deal is a full view, so the tab bar makes way just as it does after a press on
      // its button.
      HideBars(false);
      break;
    // The month cards open no view, so the tab bar stays.
    case SystemRow::kMonthCard:
      RefreshMonthlyCardBtn();
      RefreShBtnBG(BtnRightBG);
      break;
    default: break;
  }
}

void LobbyView::ShowGiftButton() {
  // The gift's button once the first chapter has been survived three minutes, until the gift is claimed.
  const account::User* user = LoginUser();
  // The front record is the first chapter's; with no records yet the time counts as 0, which keeps
  // the gift back.
  const int best = PlayerData::AllLevelMap.empty() ? 0 : PlayerData::AllLevelMap.front().Record;
  if (user && user->firstRecharge != FirstPurchasePanel::kClaimed && best >= kGiftSeconds) {
    // The column is refitted in the follow-up action, when the button already counts as shown.
    RefreshFirstPurchaseBtn({this, [this] { RefreShBtnBG(BtnRightBG); }});
  }
}

void LobbyView::ShowReturnButtons() {
  ShowGiftButton();
  // The patrol's button fills up as its income gathers.
  const account::PatrolBody* patrol = Cached(Account().PatrolData);
  // Without a patrol record, both the dot and the full look keep their last state.
  if (!patrol || !patrol->patrol || !Btn_Patrol) return;
  const int seconds = AccountManager::GetResidueTime(patrol->patrol->patrolTime, AccountManager::GetNowTime());
  Show(Btn_PatrolRedDot, seconds >= kPatrolDotSeconds);
  Show(Btn_PatrolSpine, seconds >= kPatrolFullSeconds);
}

// The mask behind the menu doubles as its open flag. It is hidden as soon as folding starts, so
// this turns false before the animation is over.
bool LobbyView::ActiveMenuOpen() const { return Btn_ActiveMask && Btn_ActiveMask->object().ActiveSelf(); }

// Unlike the activities mask, this one stays until the fold has finished, so the menu counts as
// open while it is closing.
bool LobbyView::MoreMenuOpen() const { return Btn_MoreBtnMask && Btn_MoreBtnMask->object().ActiveSelf(); }

void LobbyView::OpenActiveMenu() {
  if (!Btn_Active || Btn_Active->object().ChildCount() == 0) {
    // The press was held before this call and no animation will follow to release it, so it is
    // released here.
    activePress.End();
    return;
  }
  // A second press on the button closes the menu, and the hold then lasts until the fold is
  // complete.
  if (ActiveMenuOpen()) {
    Btn_ActiveMask->SetInteractable(false);
    btnActiveMaskEvent({this, [this] {
                          activePress.End();
                          Btn_ActiveMask->SetInteractable(true);
                        }});
    return;
  }
  Show(Btn_ActiveMask, true);
  engine::Object& menu = Btn_Active->object().Child(0);
  menu.SetActive(true);
  // A fold still running would pull the width back to zero against the new animation.
  engine::tween::KillTarget(menu.transform());
  const float height = menu.transform().Size().y;
  menu.transform().SetSize({0.f, height});
  // The width grows from zero to 200 for each listed entry, so two entries end at 400; the height
  // is carried over unchanged.
  engine::tween::SizeDelta(menu.transform(),
                           {kActivityWidth * static_cast<float>(activeBtnIndex.size()), menu.transform().SizeDelta().y},
                           kActivitySeconds)
      .OnComplete(this, [this] { activePress.End(); });
  for (const int index : activeBtnIndex) {
    // Guards against an entry number for which the scene's menu has no child.
    if (index < 0 || index >= menu.ChildCount()) continue;
    engine::Object& entry = menu.Child(index);
    entry.SetActive(true);
    if (engine::ui::CanvasGroup* fader = Fader(entry)) {
      // A fade-out left from closing must be stopped: its end would hide the menu that has just
      // been opened.
      engine::tween::KillTarget(*fader);
      fader->alpha = 0.f;
      engine::tween::To(fader, &engine::ui::CanvasGroup::alpha, 1.f, kActivitySeconds);
    }
  }
}

void LobbyView::btnActiveMaskEvent(engine::Action act) {
  // The mask goes first, so ActiveMenuOpen already answers false while the menu folds.
  Show(Btn_ActiveMask, false);
  if (!Btn_Active || Btn_Active->object().ChildCount() == 0) {
    // The action runs even without a menu, because callers may rely on it to release their press.
    if (act) act();
    return;
  }
  engine::Object& menu = Btn_Active->object().Child(0);
  engine::tween::KillTarget(menu.transform());
  // Subtracting the actual size brings the width to zero whatever the anchors add: a delta of -100
  // with a size of 300 goes to -400, which is a size of 0.
  engine::tween::SizeDelta(menu.transform(),
                           {menu.transform().SizeDelta().x - menu.transform().Size().x, menu.transform().SizeDelta().y},
                           kActivitySeconds)
      .OnComplete(std::move(act));
  bool fading = false;
  for (const int index : activeBtnIndex) {
    if (index < 0 || index >= menu.ChildCount()) continue;
    engine::ui::CanvasGroup* fader = Fader(menu.Child(index));
    if (!fader) continue;
    engine::tween::KillTarget(*fader);
    // Held as a reference because the menu may be gone when the fade ends. With two entries both
    // fades hide the same menu, and the second time changes nothing.
    engine::Ref<engine::Object> shut = &menu;
    engine::tween::To(fader, &engine::ui::CanvasGroup::alpha, 0.f, kActivitySeconds).OnComplete(this, [shut] {
      if (shut) shut->SetActive(false);
    });
    fading = true;
  }
  // Hiding is otherwise left to the end of a fade; with no entry to fade it has to happen here.
  if (!fading) menu.SetActive(false);
}

void LobbyView::OpenMoreMenu() {
  if (!moreBtnsPanel) {
    morePress.End();
    return;
  }
  morePress.Hold();
  // Shown before the animation starts, because PopMoreChild goes on only while the mask is active.
  Show(Btn_MoreBtnMask, true);
  for (int i = 0; i < moreBtnsPanel->ChildCount(); ++i) {
    engine::Object& child = moreBtnsPanel->Child(i);
    // The entries start hidden with their old animations stopped, so that each can pop in by
    // itself once the panel has grown.
    child.SetActive(false);
    engine::tween::KillTarget(child.transform());
  }
  LobbyUIController::ClickAni(
      Btn_MoreBtn->transform(),
      {this, [this] {
         engine::Transform& panel = moreBtnsPanel->transform();
         // Stops a closing animation that may still run; its end would hide the panel and the mask
         // again.
         engine::tween::KillTarget(panel);
         panel.SetSize({0.f, 0.f});
         moreBtnsPanel->SetActive(true);
         engine::tween::SizeDelta(panel, panel.SizeDelta() + kMoreMenuSize, kMoreGrowSeconds).OnComplete(this, [this] {
           PopMoreChild(0);
         });
       }});
}

void LobbyView::PopMoreChild(int index) {
  // Each entry starts the next when its own pop ends. With three children, indexes 0 to 2 pop and
  // the call with 3 ends the chain; with six, the chain ends at 4. Closing the menu ends it too.
  if (!moreBtnsPanel || index >= std::min(kMoreEntries, moreBtnsPanel->ChildCount()) || !MoreMenuOpen()) {
    morePress.End();
    // The pending action is taken out of the member before it runs, so it runs once and may set a
    // new one.
    if (engine::Action filled = std::exchange(moreMenuFilled, {})) filled();
    return;
  }
  engine::Object& child = moreBtnsPanel->Child(index);
  // Shrunk before it is switched on, so it does not flash up at full size.
  child.transform().SetLocalScale(0.f);
  child.SetActive(true);
  engine::tween::Scale(child.transform(), 1.f, kMorePopSeconds)
      .Ease(engine::Ease::OutBack)
      .OnComplete(this, [this, index] { PopMoreChild(index + 1); });
}

void LobbyView::GuideToHeroesButton() {
  if (!GuideManager::Self || GuideDone(kHeroesGuide)) return;
  // The step is shown on the filled menu: the mask must not point at a button still hidden or popping in.
  moreMenuFilled = {this, [] {
                      if (GuideManager::Self) GuideManager::Self->GuideStepAction(kHeroesGuide, kHeroesGuideAtMenu);
                    }};
  if (MoreMenuOpen()) {
    // The menu is already open, so the entries are not popped in again: an index past the last
    // goes straight to the ending, which runs the action set above.
    PopMoreChild(kMoreEntries);
  } else {
    OpenMoreMenu();
  }
}

void LobbyView::btnMoreMaskEvent() {
  if (!moreBtnsPanel || !Btn_MoreBtnMask) return;
  // The mask ignores taps while the menu closes, so a second tap cannot start another fold; it
  // answers again when the fold is done.
  Btn_MoreBtnMask->SetInteractable(false);
  for (int i = 0; i < moreBtnsPanel->ChildCount(); ++i) {
    engine::Object& child = moreBtnsPanel->Child(i);
    // Stopping a pop also breaks the chain of entries, which is why the press is released at the
    // end of this fold.
    engine::tween::KillTarget(child.transform());
    child.SetActive(false);
  }
  engine::Transform& panel = moreBtnsPanel->transform();
  engine::tween::KillTarget(panel);
  // As with the activities menu, taking the actual size off the delta brings the panel to zero
  // size.
  engine::tween::SizeDelta(panel, panel.SizeDelta() - panel.Size(), kMoreGrowSeconds).OnComplete(this, [this] {
    moreBtnsPanel->SetActive(false);
    Btn_MoreBtnMask->SetActive(false);
    Btn_MoreBtnMask->SetInteractable(true);
    morePress.End();
  });
}

}  // namespace game
