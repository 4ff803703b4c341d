// Battles: the start, which takes the energy or the gold try, the result with its reward, chests and unlocks, the
// chapter chests, the doubled reward, the gold challenge with its sweep, the elite levels and the revive coin.
#include <nlohmann/json.hpp>

#include "server/account_call.h"
#include "server/account_rules.h"
#include "server/answer_codes.h"
#include "server/answer_json.h"
#include "server/refusal.h"
#include "server/server_tables.h"
#include "server/starting_account.h"

namespace server {
namespace {

constexpr const char* kSecondHero = "C002";
constexpr int kSecondHeroQuality = 10;
constexpr int kSecondHeroChest = 3;

using nlohmann::json;

enum BattleType : int { kStory = 1, kGold = 2, kElite = 3 };

constexpr int kConfigGoldTries = 17;
constexpr int kDefaultGoldTries = 3;
// The survival times, in seconds, that earn a level's three chests.
constexpr int kChestSeconds[] = {180, 360, 540};
constexpr int kMostSeconds = 24 * 3600;
constexpr int kMostLevel = 100'000;
constexpr int kMostKills = 1'000'000;
constexpr int kShownGoldLevels = 3;

int GoldTriesLeft(const AccountState& state) {
  return std::max(0, Tables().Config(kConfigGoldTries, kDefaultGoldTries) - state.daily.Get("goldTries"));
}

LevelData* Find(std::vector<LevelData>& levels, int level) {
  for (LevelData& entry : levels) {
    if (entry.level == level) return &entry;
  }
  return nullptr;
}

/// Opens the gold and elite levels that the story progress has reached; later gold levels open by winning. A row's
/// chapter opens it once the chapter after it is reached, as the lobby's headers and unlock tests read it.
void OpenChallenges(AccountState& state) {
  for (const auto& row : Tables().levelData) {
    if (Number(row.UnlockLevel) >= state.level) continue;
    if (row.Type == kElite && !Find(state.eliteLevels, row.LevelId))
      state.eliteLevels.push_back(BlankLevel(row.LevelId));
    if (row.Type == kGold && state.goldLevels.empty()) state.goldLevels.push_back(BlankLevel(row.LevelId));
  }
}

const tpl::static_level_data* FindChallenge(int levelId, int type) {
  for (const auto& row : Tables().levelData) {
    if (row.LevelId == levelId && row.Type == type) return &row;
  }
  return nullptr;
}

const tpl::static_level_data& ChallengeRow(int levelId, int type) {
  const auto* row = FindChallenge(levelId, type);
  if (!row) Refuse(kForeign, "there is no level {} of that kind", levelId);
  return *row;
}

std::string StartGame(Ledger& ledger) {
  AccountState& state = ledger.State();
  const Form& form = ledger.Form();
  const int type = form.Int("gameType", kStory, kElite);
  const int level = form.Int("level", 1, kMostLevel);
  OpenChallenges(state);
  if (type == kStory) {
    const auto* info = Tables().levelInfo.Find(level);
    if (!info || level > state.level) Refuse(kForeign, "the story level {} is not open", level);
    ledger.Charge(Currency::energy, info->EnergyCost, "story battle");
    ++state.levelInt;
  } else {
    ChallengeRow(level, type);
    auto& levels = type == kGold ? state.goldLevels : state.eliteLevels;
    if (!Find(levels, level)) Refuse(kForeign, "the level {} is not open", level);
    if (type == kGold) ledger.UseTry(state.daily, "goldTries", Tables().Config(kConfigGoldTries, kDefaultGoldTries));
  }
  state.battleType = type;
  state.battleLevel = level;
  return json{{"energyTimer", state.energyTimer}}.dump();
}

// A level's chests are kept as the text of a list of three digits: not earned, earned, taken.
constexpr std::string_view kNoChests = "[0,0,0]";
constexpr char kChestLocked = '0';
constexpr char kChestEarned = '1';
constexpr char kChestTaken = '2';

/// The digit of a chest, counted from 0, in the text of a level's chests.
char& ChestState(std::string& box, int chest) { return box[static_cast<std::size_t>(chest) * 2 + 1]; }

/// Marks the chests the time has earned, keeps the best time and the win.
void Record(LevelData& record, bool won, int seconds) {
  std::string box(record.box.value_or(std::string(kNoChests)));
  if (box.size() < kNoChests.size() - 1) box = kNoChests;
  for (int chest = 0; chest < static_cast<int>(std::size(kChestSeconds)); ++chest) {
    char& chestState = ChestState(box, chest);
    if ((won || seconds >= kChestSeconds[chest]) && chestState == kChestLocked) chestState = kChestEarned;
  }
  record.box = box;
  record.survivalTime = std::max(record.survivalTime, seconds);
  if (won) record.gameResult = 1;
}

// A won story level pays a base and a share for each level number; a lost one pays by the seconds survived, up to
// ten minutes. Every two kills add a coin.
constexpr int kWinGold = 200;
constexpr int kWinGoldPerLevel = 100;
constexpr int kWinExp = 60;
constexpr int kWinExpPerLevel = 20;
constexpr int kLossExp = 10;
constexpr int kMostPaidSeconds = 600;
constexpr int kSecondsPerLevelCoin = 6;
constexpr int kSecondsPerExp = 30;
constexpr int kKillsPerCoin = 2;

/// The story's own reward: coins for the level and the kills, experience for the level; no bottles.
void StoryReward(Ledger& ledger, int level, bool won, int seconds, int kills, Reward& reward) {
  const int paidSeconds = std::min(seconds, kMostPaidSeconds);
  const int gold =
      (won ? kWinGold + kWinGoldPerLevel * level : paidSeconds / kSecondsPerLevelCoin * level) + kills / kKillsPerCoin;
  const int exp = won ? kWinExp + kWinExpPerLevel * level : kLossExp + paidSeconds / kSecondsPerExp;
  ledger.Grant(Currency::gold, gold, reward, "story battle");
  ledger.Grant(Currency::exp, exp, reward, "story battle");
}

/// What one battle reports, read from the form.
struct BattleReport {
  int level = 0;
  bool won = false;
  int seconds = 0;
  int kills = 0;
};

/// Records a story level and pays for it; a win on the highest level opens the next. Adds the changed levels.
void ClearStoryLevel(Ledger& ledger, const BattleReport& report, Reward& reward, json& levels) {
  AccountState& state = ledger.State();
  const int level = report.level;
  LevelData* record = level <= state.level ? Find(state.levelData, level) : nullptr;
  if (!record) return;
  Record(*record, report.won, report.seconds);
  const LevelData played = *record;
  StoryReward(ledger, level, report.won, report.seconds, report.kills, reward);
  if (report.won && level == state.level && Tables().levelInfo.ContainsKey(level + 1)) {
    state.level = level + 1;
    state.levelData.push_back(BlankLevel(level + 1));
    levels.push_back(ToJson(state.levelData.back()));
    ProgressAtLeast(ledger, kTargetChapter, state.level);
  }
  levels.push_back(ToJson(played));
}

/// Records a gold or elite level and pays for it; a won gold level opens the next one. Adds the changed level.
void ClearChallengeLevel(Ledger& ledger, int type, const BattleReport& report, Reward& reward, json& levels) {
  AccountState& state = ledger.State();
  auto& list = type == kGold ? state.goldLevels : state.eliteLevels;
  LevelData* record = Find(list, report.level);
  if (!record) return;
  const auto& row = ChallengeRow(report.level, type);
  Record(*record, report.won, report.seconds);
  const LevelData played = *record;
  if (type == kGold) {
    // The coins grow with the kills, up to the level's full amount.
    const int full = Number(row.GoldNum);
    const int needed = Number(row.KillNum);
    const int gold = needed > 0 ? static_cast<int>(std::int64_t{full} * std::min(report.kills, needed) / needed) : full;
    ledger.Grant(Currency::gold, gold, reward, "gold level");
    const auto* next = FindChallenge(report.level + 1, kGold);
    if (report.won && next && !Find(list, next->LevelId)) list.push_back(BlankLevel(next->LevelId));
  } else if (report.won && played.gameResult == 1) {
    ledger.GrantGroup(row.RewardComplete, reward, "elite level", {.bottles = false});
  }
  levels.push_back(ToJson(played));
}

/// What every battle counts, whatever its kind: locked artifacts' kills and the missions.
void CountBattle(Ledger& ledger, int kills, int bosses) {
  // The battle reports only the artifacts in use; one still locked is earned by the kills of any battle.
  for (Artifact& artifact : ledger.State().artifacts) {
    if (artifact.level == 0) artifact.progress = std::min(artifact.progress + kills, std::max(artifact.target, 0));
  }
  Progress(ledger, kTargetBattles, 1);
  Progress(ledger, kTargetKills, kills);
  Progress(ledger, kTargetKillsTotal, kills);
  Progress(ledger, kTargetBosses, bosses);
  Progress(ledger, kTargetBossesTotal, bosses);
}

std::string LevelClearing(Ledger& ledger) {
  AccountState& state = ledger.State();
  const Form& form = ledger.Form();
  const int type = form.Int("gameType", kStory, kElite);
  const BattleReport report{
      .level = form.Int("level", 1, kMostLevel),
      .won = form.Int("result", 0, 1) == 1,
      .seconds = form.Int("survivalTime", 0, kMostSeconds),
      .kills = form.Int("killMonster", 0, kMostKills),
  };
  const int bosses = form.Int("killBoss", 0, kMostKills);
  Reward reward;
  json levels = json::array();
  // A report is never refused: the client could only quit. A level that is not open earns nothing.
  if (type == kStory) {
    ClearStoryLevel(ledger, report, reward, levels);
  } else {
    ClearChallengeLevel(ledger, type, report, reward, levels);
  }
  CountBattle(ledger, report.kills, bosses);
  state.battleType = 0;
  state.battleLevel = 0;
  state.lastBattleReward = reward;
  state.lastBattleReward->backpack.reset();
  state.doubleOpen = 1;
  return json{{"reward", ToJson(reward)}, {"levelData", std::move(levels)}}.dump();
}

std::string ReceiveLevelAward(Ledger& ledger) {
  AccountState& state = ledger.State();
  const int level = ledger.Form().Int("level", 1, kMostLevel);
  const int chest = ledger.Form().Int("boxIndex", 1, static_cast<int>(std::size(kChestSeconds)));
  LevelData* record = Find(state.levelData, level);
  if (!record) Refuse(kForeign, "the level {} is not open", level);
  std::string box(record->box.value_or(std::string(kNoChests)));
  char& chestState = ChestState(box, chest - 1);
  if (chestState == kChestTaken) Refuse(kAlreadyClaimed, "the chest is taken");
  if (chestState != kChestEarned) Refuse(kNotReached, "the chest is not earned yet");
  chestState = kChestTaken;
  record->box = box;
  Reward reward;
  for (const auto& row : Tables().awardLevel) {
    if (row.Level == level && row.Sector == chest) ledger.GrantGroup(row.RewardId, reward, "chapter chest");
  }
  // The first chapter's last chest brings the second hero, whom the heroes tutorial of the next chapter levels.
  const bool ownsSecond = std::ranges::any_of(
      state.backpack, [](const Backpack& item) { return item.type == kBackpackHero && item.itemId == kSecondHero; });
  if (level == 1 && chest == kSecondHeroChest && !ownsSecond) {
    ledger.AddOwned(kBackpackHero, kSecondHero, kSecondHeroQuality, &reward);
  }
  return RewardAnswer(reward);
}

std::string DoubleLevelReward(Ledger& ledger) {
  AccountState& state = ledger.State();
  if (!state.doubleOpen || !state.lastBattleReward) Refuse(kAlreadyClaimed, "the battle's reward was doubled already");
  state.doubleOpen = 0;
  const Reward& last = *state.lastBattleReward;
  Reward reward;
  ledger.Grant(Currency::gold, last.gold, reward, "doubled battle reward");
  ledger.Grant(Currency::exp, last.exp, reward, "doubled battle reward");
  ledger.Grant(Currency::diamond, last.diamond, reward, "doubled battle reward");
  return RewardAnswer(reward);
}

std::string ChallengeData(Ledger& ledger) {
  AccountState& state = ledger.State();
  OpenChallenges(state);
  json levels = json::array();
  for (const LevelData& level : state.goldLevels) {
    if (levels.size() < kShownGoldLevels) levels.push_back(ToJson(level));
  }
  return json{{"goldLevel", GoldTriesLeft(state)}, {"LevelData", std::move(levels)}}.dump();
}

std::string SweepGoldLevel(Ledger& ledger) {
  AccountState& state = ledger.State();
  const int level = ledger.Form().Int("level", 1, kMostLevel);
  const auto& row = ChallengeRow(level, kGold);
  const LevelData* record = Find(state.goldLevels, level);
  if (!record || record->gameResult != 1) Refuse(kNotReached, "only a won gold level can be swept");
  ledger.UseTry(state.daily, "goldTries", Tables().Config(kConfigGoldTries, kDefaultGoldTries));
  Reward reward;
  ledger.Grant(Currency::gold, Number(row.GoldNum), reward, "gold level swept");
  return RewardAnswer(reward);
}

std::string EliteData(Ledger& ledger) {
  AccountState& state = ledger.State();
  OpenChallenges(state);
  json levels = json::array();
  for (const LevelData& level : state.eliteLevels) levels.push_back(ToJson(level));
  return json{{"LevelData", std::move(levels)}}.dump();
}

std::string Resurrection(Ledger& ledger) {
  ledger.Charge(Currency::resurrection, 1, "revive");
  return "{}";
}

}  // namespace

REGISTER_ENDPOINTS({.name = "startGame", .handler = OnAccount(&StartGame)},
                   {.name = "levelClearing", .handler = OnAccount(&LevelClearing)},
                   {.name = "receiveLevelAward", .handler = OnAccount(&ReceiveLevelAward)},
                   {.name = "doubleLevelReward", .handler = OnAccount(&DoubleLevelReward)},
                   {.name = "getChallengeData", .handler = OnAccount(&ChallengeData)},
                   {.name = "sweepGoldLevel", .handler = OnAccount(&SweepGoldLevel)},
                   {.name = "getEliteData", .handler = OnAccount(&EliteData)},
                   {.name = "resurrection", .handler = OnAccount(&Resurrection)});

}  // namespace server
