// The hero down and the battle's end: the revive dialog's entry, the result report to the server, the end event,
// the reward icons both result screens show, and the way back to the lobby.
#include <fmt/core.h>

#include "battle/director/battle_kind.h"
#include "battle/director/game_manager.h"
#include "battle/director/level_manager.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"
#include "battle/ui/change_ui.h"
#include "battle/ui/game_over_panel.h"
#include "battle/ui/game_win_panel.h"
#include "battle/ui/ui_manager.h"
#include "engine/scene/game_time.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/analytics/analysis_manager.h"
#include "foundation/logging/game_debug.h"
#include "foundation/services/guide/guide_manager.h"
#include "foundation/state/backpack_item_data.h"
#include "foundation/state/game_data.h"
#include "foundation/state/glabol_data.h"
#include "foundation/state/museum_data.h"
#include "foundation/state/player_data.h"
#include "foundation/state/props_data.h"
#include "foundation/state/reconnection_data.h"
#include "foundation/tables/Template/static_level_info.h"
#include "lobby/collection/equip_item.h"
#include "lobby/shell/loading_interlude_panel.h"
#include "lobby/shell/rward_item.h"
#include "net/account/account_manager.h"

namespace game {

namespace {

// The result code is passed along unchanged: EndBattle picks the screen by it, the server report
// carries it, and OnLevelCleared branches on it.
constexpr int kLoss = 0;
constexpr int kWin = 1;
/// The length a battle's "percentage" is measured against: a story level, or a gold or rush battle.
constexpr float kStorySeconds = 600.f;
constexpr float kShortSeconds = 180.f;
constexpr const char* kFirstDefeatGuide = "guide_1stdefeat";
/// Reward item ids of the currencies the result screens show.
constexpr int kExpItem = 14;
constexpr int kGoldItem = 3;
constexpr int kGemItem = 2;
constexpr int kBlackKeyItem = 13;
constexpr int kGeneItem = 4;
/// Backpack entry types: blueprints carry the slot's new total; equipment is shown on its own card.
constexpr int kBlueprintEntry = 3;
constexpr int kEquipmentEntry = 2;
/// A shown piece counts as not worn.
constexpr int kShownPieceStatus = 1;
/// Blueprint item ids are the equipment slot plus this.
constexpr int kBlueprintItemBase = 4;
constexpr engine::Color kLogGreen{0.f, 1.f, 0.f, 1.f};

// Null without a HeroManager and also when its proxy holds no hero, so callers have to test the
// result; GameEnd falls back to zeros.
HeroBase* Hero() { return HeroManager::Instance ? HeroManager::Instance->HeroBaseProxy.Get() : nullptr; }

/// "id:level," for each held weapon, then each buff.
std::string HeldItemsText() {
  // Each entry ends with a comma, the last one too: a weapon 3 at level 2 and a buff 7 at level 1
  // give "3:2,7:1,". Without a HeroManager, or with nothing held, the text is empty.
  std::string text;
  if (!HeroManager::Instance) return text;
  for (const auto* list : {&HeroManager::Instance->HeroWeapons, &HeroManager::Instance->HeroBuffs}) {
    for (const LvupItem& item : *list) text += fmt::format("{}:{},", item.WeaponID, item.Lv);
  }
  return text;
}

}  // namespace

// True while the battle still runs and the dialog exists with a non-zero Chance().
// CallChanceWindow relies on this having tested both chancePanelGO and its ChangeUI.
bool UIManager::HasChance() const {
  const ChangeUI* dialog = chancePanelGO ? chancePanelGO->Get<ChangeUI>() : nullptr;
  return !battleEnded && dialog && dialog->Chance() != 0;
}

// Time stops first on either path. With no chance left this is a plain defeat; otherwise the
// dialog grows into view and is set up once it has reached full size.
void UIManager::CallChanceWindow() {
  engine::game_time::SetScale(0.f);
  if (!HasChance()) {
    CallGameOverWindow();
    return;
  }
  engine::Ref<ChangeUI> dialog = chancePanelGO->Get<ChangeUI>();
  // Shrunk before it is activated, so that it does not appear at full size before the tween
  // starts.
  chancePanelGO->transform().SetLocalScale(0.f);
  chancePanelGO->SetActive(true);
  // The tween has to run on real time, because the game's time scale is 0 by now and would hold it
  // at its first frame. The battle can end during the quarter second it takes, so the callback
  // tests the dialog and battleEnded again before touching anything.
  engine::tween::Scale(chancePanelGO->transform(), 1.f, 0.25f).RealTime().OnComplete(this, [this, dialog] {
    if (!dialog || battleEnded) return;
    dialog->Init();
    ControlJoystickShow(false);
  });
}

void UIManager::CallGameOverWindow() { EndBattle(kLoss); }

void UIManager::CallGameWinWindow() { EndBattle(kWin); }

// Both outcomes pass through here. The order matters: the flag is set first, the held items are
// saved before their lists are emptied, and the screen is shown at once but only initialised when
// the report's callback reaches OnLevelCleared.
void UIManager::EndBattle(int result) {
  // A double tap on quit, or a death in the frame the last boss fell, must not report a second result.
  if (battleEnded) return;
  battleEnded = true;
  ReconnectionData::CancleReconnect();
  // Taken before the lists are cleared below, since GameEnd sends this text later, on a win not
  // until the report's callback has come.
  endWeapons = HeldItemsText();
  if (HeroManager::Instance) {
    HeroManager::Instance->HeroWeapons.clear();
    HeroManager::Instance->HeroBuffs.clear();
  }
  // From here BattleHeld() is true, so a panel that closes later and calls ResumeWhenFree leaves
  // time stopped and the joystick hidden.
  GameManager::GameStateProxy = GameState::Over;
  ControlJoystickShow(false);
  engine::game_time::SetScale(0.f);
  // The revive dialog may still be open or growing; its tween's callback then sees battleEnded and
  // does nothing.
  if (chancePanelGO) chancePanelGO->SetActive(false);
  const engine::Ref<engine::Object>& screen = result == kWin ? gamewinGO : gameoverGO;
  if (screen) screen->SetActive(true);

  const int bosses = LevelManager::Instance ? LevelManager::Instance->BossIndex : 0;
  GameDebug::LogShowy(fmt::format("{}: 关卡类型 : {} ; 当前关卡Id : {} ; 关卡结果 : {} ; 游戏时间 : {} ; 杀怪数 : {} ; "
                                  "击杀Boss数 : {}",
                                  result == kWin ? "胜利界面传入参数" : "失败界面传入参数", GlabolData::CurMapKind,
                                  PlayerData::NowSelectLevel, result, passTime, DeadNum(), bosses),
                      kLogGreen);
  AccountManager::Instance().LevelClearing(GlabolData::CurMapKind, PlayerData::NowSelectLevel, result, passTime,
                                           DeadNum(), bosses, {this, [this, result] { OnLevelCleared(result); }});
  // A defeat sends its end event without waiting for the callback. A win sends it from
  // OnLevelCleared, so neither outcome sends it twice.
  if (result == kLoss) GameEnd("Fail");
}

// Second half of EndBattle, run as the report's callback. A defeat only fills its screen; a win
// first moves the level progress on, then fills its screen and sends the end event.
void UIManager::OnLevelCleared(int result) {
  if (result == kLoss) {
    if (GameOverPanel* lose = gameoverGO ? gameoverGO->Get<GameOverPanel>() : nullptr) lose->Init();
    ControlJoystickShow(false);
    return;
  }
  const int levels = Template::static_level_info::Tables.Count();
  // Compared before LockLevelCount moves, as the test would fail afterwards. With LockLevelCount
  // at 5, winning level 5 sets the flag and raises the count to 6; winning level 3 again changes
  // neither.
  wonNewestLevel = PlayerData::NowSelectLevel == PlayerData::LockLevelCount;
  if (wonNewestLevel) {
    PlayerData::LockLevelCount = PlayerData::NowSelectLevel + 1;
    if (PlayerData::NowSelectLevel < levels) PlayerData::IsUnlockNewMap = true;
  }
  // Winning the last level pushes the count one past the table: with 10 levels it becomes 11 and
  // is brought back to 10 here. The test above raises no new-map flag in that case.
  if (PlayerData::LockLevelCount >= levels) PlayerData::LockLevelCount = levels;
  if (GameWinPanel* win = gamewinGO ? gamewinGO->Get<GameWinPanel>() : nullptr) win->Init();
  ControlJoystickShow(false);
  GameEnd("Success");
}

// Gathers the figures of the finished battle into one analytics event, with the values sent as
// text. It runs after EndBattle has emptied the hero's item lists, and copes with a missing hero
// or kill counter.
void UIManager::GameEnd(const std::string& resultString) {
  const HeroBase* hero = Hero();
  const float length = GlabolData::CurMapKind == kStoryKind ? kStorySeconds : kShortSeconds;
  // Capped at 1: 300 seconds of a story level give 0.5, while 240 seconds of a gold or rush battle
  // give 1 rather than 1.33.
  const float share = std::min(static_cast<float>(passTime) / length, 1.f);
  // A hero at zero health gives 2 even during a boss fight; 1 is left for a boss fight that ended
  // with the hero alive or absent, and 0 for the rest.
  const int deathType = hero && hero->CurHp() == 0 ? 2 : bossFight ? 1 : 0;
  platform::analytics::EventParameters parameters;
  parameters["level_int"] = std::to_string(GameData::level_int);
  parameters["level_id"] = std::to_string(GlabolData::CurMapID);
  parameters["level_type"] = std::to_string(GlabolData::CurMapKind);
  parameters["result"] = resultString;
  parameters["duration"] = std::to_string(passTime);
  // Seven significant digits, without trailing zeros: 200 of 600 seconds is sent as 0.3333333, and
  // a half as 0.5.
  parameters["percentage"] = fmt::format("{:.7g}", share);
  parameters["deathType"] = std::to_string(deathType);
  parameters["revive_behavior"] = std::to_string(hero ? hero->ReviveTimes() : 0);
  parameters["levelGem"] = std::to_string(expAddTimes);
  parameters["levelCoin"] = "";
  parameters["failTimes"] = "0";
  parameters["ingame_level"] = std::to_string(hero ? hero->CurLv() : 0);
  parameters["equip_id"] = PlayerData::NowEquipsList;
  parameters["first_challenge"] = "";
  parameters["first_complete"] = "";
  parameters["complete_type"] = "1";
  parameters["boss_kill_lv_stage"] = std::to_string(killBossTimes);
  parameters["monster_kill"] = deadText ? deadText->GetText() : std::string("0");
  parameters["character_use"] = PlayerData::NowRoleList();
  parameters["R_equipment_list"] = endWeapons;
  VoskSingleton<AnalysisManager>::Instance().Analysis("gt_end_play", &parameters);
}

// Fills `trans` with the currency icons first, then the backpack entries in their order, and runs
// `action` last, when all of them exist. It does more than show: blueprint entries also update the
// player's held count. Without `equipItem`, equipment entries are skipped.
void UIManager::ShowRewardItem(const account::Reward& reward, const engine::Object& rewardItem,
                               const engine::Object* equipItem, engine::Object& trans, std::function<void()> action) {
  const auto icon = [&](int itemId, int number) {
    engine::Instantiate(rewardItem, &trans).Require<RwardItem>().initData(itemId, number, false);
  };
  const std::pair<int, int> currencies[] = {{kExpItem, reward.exp},
                                            {kGoldItem, reward.gold},
                                            {kGemItem, reward.diamond},
                                            {kBlackKeyItem, reward.blackSheepKey},
                                            {kGeneItem, reward.gene}};
  for (const auto& [itemId, number] : currencies) {
    if (number != 0) icon(itemId, number);
  }
  // A reward without a backpack list is treated as one with an empty list.
  for (const account::Backpack& entry : reward.backpack.value_or(std::vector<account::Backpack>{})) {
    if (entry.type == kBlueprintEntry) {
      const int slot = entry.subtype;
      const int held = PlayerData::PropsData ? PlayerData::PropsData->GetDrawingsNumber(slot) : 0;
      // The entry holds a total, so the gain is the difference: a total of 12 with 9 held shows 3
      // and passes 3 to changeDrawings. Without PropsData nothing counts as held and the whole
      // total is shown.
      const int change = entry.amount - held;
      // Slots 2 to 6 become item ids 6 to 10; another slot gets id 0. The number is shown without
      // its sign, while changeDrawings below receives the signed change.
      icon(slot >= 2 && slot <= 6 ? slot + kBlueprintItemBase : 0, std::abs(change));
      if (PlayerData::PropsData) PlayerData::PropsData->changeDrawings(slot, change);
    } else if (entry.type == kEquipmentEntry && equipItem) {
      // The piece itself reaches the backpack in the lobby; here its card only shows it, with no arrow and no tap.
      const BackpackItemData piece(entry.id, entry.itemId.value_or(""), entry.lv, entry.amount, BackpackItemType::Equip,
                                   static_cast<EquipType>(entry.subtype), static_cast<QualityType>(entry.quality),
                                   kShownPieceStatus);
      EquipItem& card = engine::Instantiate(*equipItem, &trans).Require<EquipItem>();
      card.InitData(piece.ItemId, piece.NameId, false, piece.Level, static_cast<int>(piece.QualityType), true);
      card.setImgUpActive(false);
      card.setBtnClick(false);
    }
  }
  if (action) action();
}

// Without a GuideManager nothing happens, not even the report. If the guide is already done, the
// progress is reported at once and `beforeFinish` is not called. Otherwise `beforeFinish` runs
// first, and the report is handed to CompleteGuide as its action.
void UIManager::FinishResultGuide(std::function<void()> beforeFinish) {
  if (!GuideManager::Self) return;
  // Captures nothing, so it does not need this UIManager to be alive when it runs. When GetExp
  // gives no value, nothing is sent.
  const auto report = [] {
    if (const std::optional<std::string> progress = MuseumData::GetExp()) {
      AccountManager::Instance().UpdateArtifactProgress(*progress, {});
    }
  };
  if (PlayerData::NoviceGuide[kFirstDefeatGuide] != 0) {
    report();
    return;
  }
  if (beforeFinish) beforeFinish();
  GuideManager::Self->CompleteGuide(kFirstDefeatGuide, engine::Action::Unowned(report));
}

// The scene change waits in ScaleDown's callback, which captures nothing of this object.
// GameManager is looked up when the callback runs, and EndGame comes before the lobby is loaded.
void UIManager::BackToLobby() {
  LoadingInterludePanel::ScaleDown(engine::Action::Unowned([] {
    if (GameManager::Instance) GameManager::Instance->EndGame();
    engine::scenes::Load("Lobby");
  }));
}

}  // namespace game
