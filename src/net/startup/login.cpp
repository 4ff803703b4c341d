/*
 * Takes the player from the logo fade to the next scene as one long relay: each stage gets the
 * following one as a callback or waits for it in a routine. The steps run from Fade to AfterLogo,
 * IEInit, Chain, Entered and Go, so a callback that does not run stops the start-up where it
 * stands. The stages share the answers kept in AccountManager, chiefly LoginData, which the unlock
 * checks read only after Chain has finished. Update runs beside all this and merely mirrors the
 * bar's fill into the percentage text.
 */
#include "net/startup/login.h"

#include <SDL_misc.h>
#include <fmt/core.h>

#include <array>
#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/analytics/analysis_manager.h"
#include "foundation/framework/vosk_singleton.h"
#include "foundation/logging/game_debug.h"
#include "foundation/state/game_data.h"
#include "foundation/state/game_entry.h"
#include "foundation/state/glabol_data.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_activity_config.h"
#include "foundation/tables/Template/static_language_list.h"
#include "foundation/tables/Template/static_level_info.h"
#include "foundation/tables/Template/static_system_unlock.h"
#include "foundation/tables/tab_get.h"
#include "foundation/tables/tab_manager.h"
#include "lobby/shell/rward_item.h"
#include "net/account/account_manager.h"
#include "net/http/loading_level_map.h"
#include "net/http/server_tip_panel.h"

namespace game {

REGISTER_BEHAVIOUR(Login);

namespace {

using Template::static_activity_config;
using Template::static_system_unlock;

// The id shared by the bar's tweens, by which TweenBar finds and stops the one still running.
constexpr const char* kBarTween = "Login bar";
constexpr float kBarSeconds = 0.25f;
// The bar shows 1.1 as full: a little past the end, so that it surely reaches it.
constexpr float kBarFull = 1.1f;
constexpr float kBarSnap = 0.98f;
constexpr float kLeaveDelay = 0.5f;
/// Where the bar stands while the account signs in, before the chain of loads moves it on.
constexpr float kBarSigningIn = 0.2f;
/// Seconds the logo takes to come, to hold and to go; a fade to the alpha it has is the hold.
constexpr float kLogoFadeSeconds = 1.f;
constexpr float kLogoHoldSeconds = 0.5f;
/// Seconds the title screen takes to come in behind the logo.
constexpr float kTitleFadeSeconds = 2.f;
/// With its retry button hidden, the quit button moves up to stand alone in the notice's middle.
constexpr engine::Vec2 kLoneExitPosition{0.f, 60.f};
constexpr int kFirstLevel = 1;
// The value an account's activity switch holds once open; 0 means still closed.
constexpr int kOpen = 1;

// Ids of the lobby systems whose unlock rule is their own.
constexpr int kSystemShop = 1;
constexpr int kSystemEquipment = 9;
constexpr int kSystemHeroes = 10;
/// The shop opens once the first chapter is cleared, that is the second unlocked.
constexpr int kShopChapter = 2;
/// The heroes' system opens with a second hero in the backpack.
constexpr int kHeroesForHeroSystem = 2;
constexpr int kActivityNoviceSignIn = 1;
constexpr int kActivityNovice7Task = 2;

/// An activity that opens with its chapter: the account's switch for it, the load of its data and the line logged.
struct ActivityUnlock {
  int activityId;
  // A pointer to the switch inside User, so one loop can test and set a different field for each
  // activity.
  int account::User::*open;
  void (AccountManager::*load)(engine::Action);
  const char* unlocked;
};
// A further activity needs only a row here, provided User has an int switch for it and
// AccountManager a load taking one Action.
constexpr std::array<ActivityUnlock, 2> kActivityUnlocks{{
    {kActivityNoviceSignIn, &account::User::noviceSignIn, &AccountManager::GetNoviceSignInData, "解锁七天签到"},
    {kActivityNovice7Task, &account::User::novice7Task, &AccountManager::GetNovice7TaskData, "解锁七天任务"},
}};

/// The guide each unlocked system stands for.
constexpr std::array<std::pair<int, std::string_view>, 7> kSystemGuides{{
    {kSystemShop, "guide_shop"},
    {3, "guide_talent"},
    {4, "guide_patrol"},
    {7, "guide_goldchallenge"},
    {kSystemEquipment, "guide_equipment"},
    {kSystemHeroes, "guide_character"},
    {13, "guide_artifact"},
}};

/// One account load of the chain: the line it logs once answered, where the bar stands then, and the next load.
struct ChainStep {
  // Null logs nothing, as in the first step, which follows Init and not a load of this table.
  const char* loaded;
  float bar;
  void (AccountManager::*next)(engine::Action);
};

// Negative, so it cannot be mistaken for a real fill; such a step leaves the bar where it was.
constexpr float kNoBar = -1.f;
// The text and bar of a row belong to the load started by the row before it. Chain(2), for
// instance, runs when GetStoreData from row 1 has answered: it logs the shop line, moves the bar
// to 0.45 and starts GetSignInData. When inserting a load, shift the texts accordingly; the line
// for the last load is logged by Chain itself.
constexpr std::array<ChainStep, 12> kChain{{
    {nullptr, kNoBar, &AccountManager::getEventTrackingData},
    {"加载登录数据完成", kNoBar, &AccountManager::GetStoreData},
    {"加载商店数据完成", 0.45f, &AccountManager::GetSignInData},
    {"加载签到数据完成", 0.68f, &AccountManager::GetGrowthFundData},
    {"加载成长基金数据完成", 0.88f, &AccountManager::GetPatrolData},
    {"加载巡逻数据完成", kNoBar, &AccountManager::GetMailData},
    {"加载邮件数据完成", kNoBar, &AccountManager::GetTaskData},
    {"加载任务数据完成", kNoBar, &AccountManager::GetNovice7TaskData},
    {"加载新手任务数据完成", kNoBar, &AccountManager::GetArtifactData},
    {"加载宝物博物馆数据完成", kNoBar, &AccountManager::GetDailyDealData},
    {"加载每日特惠商店数据完成", kNoBar, &AccountManager::GetMonthCardData},
    {"加载月卡数据完成", kNoBar, &AccountManager::GetCharacterMapData},
}};

AccountManager& Account() { return AccountManager::Instance(); }

void Log(std::string_view line) { GameDebug::LogShowy(line, LogKind::MainThread); }

// Null until a login answer with a body is there. The pointer leads into LoginData, so fetch it
// anew after a request instead of keeping it.
account::LoginBody* LoginBody() {
  auto& login = Account().LoginData;
  return login && login->body ? &*login->body : nullptr;
}

// Falls back to a shared empty list, so callers can count entries without checking for a missing
// login, game data or backpack.
const std::vector<account::Backpack>& LoginBackpack() {
  static const std::vector<account::Backpack> kNone;
  const account::LoginBody* body = LoginBody();
  return body && body->gameData && body->gameData->backpack ? *body->gameData->backpack : kNone;
}

// Returns a list that can be changed in place. An account without one gets an empty list created
// inside its game data, so additions are kept; without game data the caller gets a scratch list,
// emptied at each such call so nothing carries over.
std::vector<int>& SystemUnlock() {
  static std::vector<int> none;
  account::LoginBody* body = LoginBody();
  if (!body || !body->gameData) return none = {};
  auto& unlocked = body->gameData->systemUnlock;
  if (!unlocked) unlocked.emplace();
  return *unlocked;
}

/// Whether the account has earned the system of this row.
bool Earned(const static_system_unlock& row) {
  // With a chapter set, either condition is enough. A row with Chapter 3 and Level 10 opens at
  // LockLevelCount 4 or at PlayerLevel 10; with Level 0 only the chapter counts, as otherwise any
  // player level would pass.
  if (row.Chapter != 0) {
    return PlayerData::LockLevelCount > row.Chapter || (row.Level != 0 && PlayerData::PlayerLevel >= row.Level);
  }
  if (row.Level != 0) return PlayerData::PlayerLevel >= row.Level;
  const auto& backpack = LoginBackpack();
  const auto count = [&](int type) {
    return std::count_if(backpack.begin(), backpack.end(), [type](const auto& entry) { return entry.type == type; });
  };
  // Reached only by rows with neither chapter nor level. An id without a rule here stays locked,
  // so a new system of this kind needs its own case.
  switch (row.SystemId) {
    case kSystemShop: return PlayerData::LockLevelCount >= kShopChapter;
    case kSystemEquipment: return count(account::kBackpackEquipment) >= 1;
    case kSystemHeroes: return count(account::kBackpackHero) >= kHeroesForHeroSystem;
    default: return false;
  }
}

// Expects a row that Earned has accepted. That is why the default can name the heroes: of the rows
// without chapter and level, Earned passes just the shop, equipment and heroes.
std::string UnlockLine(const static_system_unlock& row) {
  if (row.Chapter != 0 || row.Level != 0) return "解锁" + row.SystemDESC;
  switch (row.SystemId) {
    case kSystemShop: return "解锁商店";
    case kSystemEquipment: return "解锁武器";
    default: return "解锁角色";
  }
}

}  // namespace

void Login::OnCreate() {
  // Opening the store page leaves the notice up; only btn_Close takes it down.
  btn_Go->onClick.Add(this, [] { SDL_OpenURL(net::http::HttpServerManager::Instance().Settings().storePage.c_str()); });
  btn_Close->onClick.Add(this, [this] { obj_UpdateTip->SetActive(false); });
  // Nothing can go on without each answer, so every failure on the way offers retry or quit.
  Account().StartUp = true;
}

void Login::OnStart() { Fade({this, &Login::AfterLogo}); }

// Ends the start-up handling of failures that OnCreate switched on, so it does not outlast this
// scene.
void Login::OnDestroy() { Account().StartUp = false; }

void Login::OnQuit() {
  platform::analytics::EventParameters parameters;
  // The cast drops the fraction: 12.9 is sent as "12".
  parameters.Add("time", std::to_string(static_cast<int>(engine::game_time::RealNow())));
  VoskSingleton<AnalysisManager>::Instance().Analysis("Event_GameRunTime", &parameters);
}

// Three tweens chained by their completions, so `action` runs about 2.5 seconds after the call: 1
// to come, 0.5 to hold, 1 to go.
void Login::Fade(engine::Action action) {
  auto& logo = object().GetChild("Logo").Require<engine::ui::Image>();
  engine::tween::Fade(logo, 1.f, kLogoFadeSeconds).OnComplete(this, [this, &logo, action] {
    engine::tween::Fade(logo, 1.f, kLogoHoldSeconds).OnComplete(this, [this, &logo, action] {
      engine::tween::Fade(logo, 0.f, kLogoFadeSeconds).OnComplete(action);
    });
  });
}

void Login::AfterLogo() {
  // The flag is read as soon as ThreadLoad returns, so only a callback run within that call counts
  // as success.
  bool loaded = false;
  TabManager::ThreadLoad({this, [&loaded] { loaded = true; }});
  if (!loaded) {
    TablesFailed();
    return;
  }
  // The night behind the logo lifts while the meadow comes.
  if (engine::Object* splash = object().FindChild("Splash")) {
    engine::tween::Fade(splash->Require<engine::ui::Image>(), 0.f, kTitleFadeSeconds).OnComplete(this, [splash] {
      splash->SetActive(false);
    });
  }
  for (const char* name : {"gameLogo", "bg1"}) {
    engine::tween::Fade(object().GetChild(name).Require<engine::ui::Image>(), 1.f, kTitleFadeSeconds);
  }
  // The title's type comes with its ribbon.
  if (engine::Object* title = object().FindChild("gameLogo/Title")) {
    engine::tween::Fade(title->Require<engine::ui::Text>(), 1.f, kTitleFadeSeconds);
  }
  // Of the fades started together, this one carries the start-up on; the others are only for show.
  engine::tween::Fade(object().GetChild("bg").Require<engine::ui::Image>(), 1.f, kTitleFadeSeconds)
      .OnComplete(this, [this] {
        // The version request goes out before the routine starts, because the routine's first wait
        // ends as soon as the account is not locked. The other way round, it could look for an
        // answer before having asked.
        Account().CheckVersion();
        StartRoutine(IEInit());
      });
}

void Login::TablesFailed() {
  // The table loader has named the table and row in the log.
  engine::Object* canvas = engine::scenes::Find("Canvas");
  // Without a canvas there is nowhere to show the notice; the start-up still ends here, as
  // AfterLogo has returned to no further step.
  if (!canvas) return;
  auto& notice = engine::Instantiate("UI/ServerTipPanel", canvas).Require<ServerTipPanel>();
  notice.OpenPanel("The game's data is damaged. Reinstall the game.", AccountManager::kExitQuits, {});
  notice.object().GetChild("Body/btn_Retry").SetActive(false);
  notice.object().GetChild("Body/btn_Exit").transform().SetAnchoredPosition(kLoneExitPosition);
}

// Holds the login back until the version check is over and the update notice is gone. Without a
// notice the second wait passes at once. A forced update hides btn_Close, the one control here
// that takes the notice down, so the routine stays at that wait and Init is not called.
engine::Routine Login::IEInit() {
  co_await engine::WaitUntil([] { return !Account().Lock(); });
  ShowUpdateTip();
  co_await engine::WaitUntil([this] { return !obj_UpdateTip->ActiveSelf(); });
  TweenBar(kBarSigningIn);
  imageBarBg->SetActive(true);
  Account().Init({this, [this] { Chain(0); }});
}

void Login::ShowUpdateTip() {
  const auto& answer = Account().VersionData;
  // A missing answer, body or version counts as no update, and the login goes on.
  if (!answer || !answer->body || !answer->body->version) return;
  const account::Version& version = *answer->body->version;
  const std::string newest = version.newestVersion.value_or("");
  // Compared as text for equality, not by rank: with "1.2.0" running, both "1.3.0" and "1.1.0" go
  // on to the type check.
  if (newest == net::http::HttpServerManager::Instance().Settings().version) return;
  if (version.versionType != account::kUpdateForced && version.versionType != account::kUpdateOffered) return;
  btn_Close->SetActive(version.versionType == account::kUpdateOffered);
  // The notice is in English whatever the language; a key the table lacks shows no text.
  const int row = TabGet::Get_static_language_list_ORDERID(version.versionDesc.value_or(""));
  // Row 0 is taken as "not found" and is not looked up.
  const auto* text = row != 0 ? Template::static_language_list::Tables.Find(row) : nullptr;
  tex_TipInfo->SetText(text ? text->En : "");
  tex_Version->SetText("v" + newest);
  CreateRewardItem();
  // Shown last, once its texts, button and gift are set.
  obj_UpdateTip->SetActive(true);
}

// Call only after ShowUpdateTip's checks: the answer, body and version are dereferenced here
// without a test. A missing gift or one of 0 gems adds no item.
void Login::CreateRewardItem() {
  const auto& version = Account().VersionData->body->version;
  if (!version->reward || version->reward->diamond == 0) return;
  engine::Object& item = engine::Instantiate(*obj_RewardItem, trans_Reward.Get());
  item.SetActive(true);
  item.Require<RwardItem>().initData(RwardItem::kGems, version->reward->diamond, false);
}

void Login::Chain(int step) {
  // Steps 0 to 11 start loads; step 12, one past the table, runs on the answer to the last of
  // them.
  if (step == static_cast<int>(kChain.size())) {
    Log("加载图鉴数据完成");
    const account::LoginBody* body = LoginBody();
    // Sign-in data is fetched here only if the event was already open. If it opens during this
    // start, ChackActiveSystem loads it instead, and since that skips open switches, the two do
    // not both fetch it.
    if (body && body->user && body->user->noviceSignIn == kOpen) {
      Account().GetNoviceSignInData({this, [this] {
                                       Log("加载新手签到数据完成");
                                       GameEntry::Entry({this, &Login::Entered});
                                     }});
    } else {
      GameEntry::Entry({this, &Login::Entered});
    }
    return;
  }
  const ChainStep& at = kChain[static_cast<std::size_t>(step)];
  if (at.loaded) Log(at.loaded);
  if (at.bar != kNoBar) TweenBar(at.bar);
  (Account().*at.next)({this, [this, step] { Chain(step + 1); }});
}

// The order matters: ChackGuide reads the unlock list, so it must wait until ChackSystem has dealt
// with the newly earned systems. The bar fills last, and Go follows half a second after its tween
// ends.
void Login::Entered() {
  Log("进入游戏");
  ChackSystem({this, [this] {
                 Log("检测普通系统解锁完成");
                 ChackActiveSystem(
                     {this, [this] {
                        Log("检测活动系统解锁完成");
                        ChackGuide({this, [this] {
                                      Log("检测引导完成");
                                      TweenBar(kBarFull, {this, [this] { CallAfter("Go", kLeaveDelay, &Login::Go); }});
                                    }});
                      }});
               }});
}

// Walks the rows from 1 to Count() inclusive. Rows that are missing, known or unearned are passed
// in the loop; an earned one sends a request and leaves, and the answer advances systemIndex and
// calls this again. So there is one unlock request at a time, and `action` runs once, at the end.
void Login::ChackSystem(engine::Action action) {
  while (true) {
    if (GameData::level_int == 0 || systemIndex > static_system_unlock::Tables.Count()) {
      action();
      return;
    }
    const static_system_unlock* row = static_system_unlock::Tables.Find(systemIndex);
    std::vector<int>& unlocked = SystemUnlock();
    const bool known = row && std::find(unlocked.begin(), unlocked.end(), row->SystemId) != unlocked.end();
    if (row && !known && Earned(*row)) {
      // Copied so that the callback owns the row it logs and does not hold a pointer into the
      // table.
      const static_system_unlock earned = *row;
      Account().UnLockSystem(earned.SystemId, {this, [this, earned, action] {
                                                 Log(UnlockLine(earned));
                                                 ++systemIndex;
                                                 ChackSystem(action);
                                               }});
      return;
    }
    ++systemIndex;
  }
}

void Login::ChackActiveSystem(engine::Action action) {
  while (true) {
    if (GameData::level_int == 0) {
      action();
      return;
    }
    // Worked out before the row is examined, so the last row still gets its turn: with 5 rows,
    // index 5 is finished, yet it may open an activity before `action` runs.
    const bool finished = ActiveIndex >= static_activity_config::Tables.Count();
    const static_activity_config* row = static_activity_config::Tables.Find(std::to_string(ActiveIndex));
    account::LoginBody* body = LoginBody();
    // Carries on after an activity's load. It keeps `finished` by value, since it runs after this
    // call has returned.
    const auto next = [this, action, finished] {
      if (finished) {
        action();
      } else {
        ++ActiveIndex;
        ChackActiveSystem(action);
      }
    };
    // Strictly less: an activity of chapter 3 opens once LockLevelCount is 4.
    if (row && body && body->user && row->Chapter < PlayerData::LockLevelCount) {
      account::User& user = *body->user;
      for (const ActivityUnlock& activity : kActivityUnlocks) {
        if (row->ActivityId != activity.activityId || user.*activity.open != 0) continue;
        // Set before the load starts, so another look at this activity finds it open and does not
        // load it twice.
        user.*activity.open = kOpen;
        (Account().*activity.load)({this, [next, line = activity.unlocked] {
                                      Log(line);
                                      next();
                                    }});
        return;
      }
    }
    if (finished) {
      action();
      return;
    }
    ++ActiveIndex;
  }
}

void Login::ChackGuide(engine::Action action) {
  // Locally only: the server learns of these guides when they would have been finished.
  for (const int system : SystemUnlock()) {
    // A system without a row in kSystemGuides marks no guide.
    for (const auto& [id, guide] : kSystemGuides) {
      if (id == system) PlayerData::NoviceGuide[std::string(guide)] = 1;
    }
  }
  action();
}

void Login::Go() {
  // The control guide decides between lobby and first battle, so a player who has not finished it
  // is sent to level 1 again at the next start.
  if (PlayerData::NoviceGuide["guide_control"] != 0) {
    Log("进入Lobby场景");
    engine::scenes::Load("Lobby");
    return;
  }
  Account().StartGame(BattleKind::kStory, kFirstLevel,
                      {this, [] {
                         Log("第一次进入游戏加载场景");
                         LoadingLevelMap::LoadSceneId = LoadingLevelMap::kGameScene;
                         engine::scenes::Load("Loading");
                         GlabolData::CurMapID = kFirstLevel;
                         PlayerData::NowSelectLevel = kFirstLevel;
                         // Taken off only in StartGame's callback, so a start that is not answered
                         // costs nothing here.
                         PlayerData::Energy -= Template::static_level_info::Tables[kFirstLevel].EnergyCost;
                       }});
}

void Login::TweenBar(float fill, engine::Action then) {
  // Stops the previous tween first, or two would write the fill at once when loads answer within a
  // quarter of a second. The new one begins at the current fill, so the bar does not jump.
  engine::tween::KillTarget(kBarTween);
  engine::tween::To(
      this, [this] { return imageBar->Fill(); }, [this](float value) { imageBar->SetFill(value); }, fill, kBarSeconds)
      .Id(kBarTween)
      .OnComplete(std::move(then));
}

void Login::Update() {
  // Snapping keeps the bar from lingering just short of full and cuts off the 1.1 target. As the
  // text drops fractions, it goes from 97% at 0.979 straight to 100%.
  if (imageBar->Fill() >= kBarSnap) imageBar->SetFill(1.f);
  textBar->SetText(fmt::format("{}%", static_cast<int>(imageBar->Fill() * 100.f)));
}

}  // namespace game
