// Everything the server keeps of one account, as one record: loaded at the start of a request, changed by its
// handler and written back in the same transaction. Counters of the day, the week and the month are kept in
// keyed lists that the resets empty.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "net/records/artifact.h"
#include "net/records/backpack.h"
#include "net/records/level_data.h"
#include "net/records/reward.h"
#include "server/database.h"

namespace server {

using game::account::Artifact;
using game::account::Backpack;
using game::account::kBackpackBlueprint;
using game::account::kBackpackEquipment;
using game::account::kBackpackExpBottle;
using game::account::kBackpackHero;
using game::account::kBackpackInUse;
using game::account::LevelData;
using game::account::Reward;

/// One named count: "quickFree", "box2Ads", "t3" (progress of mission target type 3), "task1001" (claimed).
struct Count {
  std::optional<std::string> key;
  int value = 0;
  FIELDS(key, value)
};

/// Named counts; a missing name counts 0.
struct Counts {
  std::vector<Count> entries;
  FIELDS(entries)

  int Get(std::string_view key) const;
  void Set(std::string_view key, int value);
  int Add(std::string_view key, int amount);
};

struct StoredMail {
  int id = 0;
  int activityId = 0;
  std::int64_t sendMs = 0;
  std::int64_t expireMs = 0;
  std::optional<Reward> reward;
  /// 0 unread, 1 read, 2 attachment claimed.
  int status = 0;
  FIELDS(id, activityId, sendMs, expireMs, reward, status)
};

struct AccountState {
  /// When the account was made.
  std::int64_t createdMs = 0;
  int gold = 0;
  int diamond = 0;
  int energy = 0;
  /// The last energy recovery; while energy is below its cap the next one comes a recovery period after it.
  std::int64_t energyTimer = 0;
  int lv = 1;
  int exp = 0;
  /// The highest account level whose level-up reward has been paid.
  int lvRewarded = 1;
  /// The highest story level unlocked.
  int level = 1;
  std::vector<LevelData> levelData;
  std::vector<LevelData> goldLevels;
  std::vector<LevelData> eliteLevels;
  std::vector<Backpack> backpack;
  int nextItemId = 1;
  int talentGeneral = 0;
  int talentCore = 0;
  int gene = 0;
  int resurrection = 0;
  int whiteSheepKey = 0;
  int blackSheepKey = 0;
  std::vector<int> systemUnlock;
  std::vector<std::string> noviceGuide;
  int noviceSignIn = 0;
  int novice7Task = 0;
  int firstRecharge = 0;
  /// Story battles started; reported as "levelInt".
  int levelInt = 0;
  /// 1 until the first event-tracking answer has told the client that the account is new.
  int registerPending = 1;

  /// The battle started and not yet reported: type and level, 0 for none.
  int battleType = 0;
  int battleLevel = 0;
  /// What the last reported battle earned, which a doubled reward pays once more.
  std::optional<Reward> lastBattleReward;
  int doubleOpen = 0;

  std::int64_t patrolStart = 0;

  /// The day, week and month the counters below belong to: their local midnight in UTC milliseconds.
  std::int64_t dayStart = 0;
  std::int64_t weekStart = 0;
  std::int64_t monthStart = 0;
  Counts daily;
  Counts weekly;
  Counts monthly;
  /// Counts that never reset: achievements, guarantees, claims made once.
  Counts lifetime;

  int signInNum = 0;
  int cumulativeNum = 0;

  std::vector<StoredMail> mail;
  int nextMailId = 1;
  std::vector<Artifact> artifacts;
  std::int64_t noviceSignInStart = 0;
  std::int64_t novice7Start = 0;
  /// Perks that no action earns: end times of the month cards, the growth fund's paid tracks, the deal days.
  std::int64_t litterEndMs = 0;
  std::int64_t proEndMs = 0;
  int fundTrack2 = 0;
  int fundTrack3 = 0;
  int dealDays = 0;
  /// The ids of the daily goods on today's shelf, in shelf order.
  std::vector<int> dailyGoods;

  FIELDS(createdMs, gold, diamond, energy, energyTimer, lv, exp, lvRewarded, level, levelData, goldLevels, eliteLevels,
         backpack, nextItemId, talentGeneral, talentCore, gene, resurrection, whiteSheepKey, blackSheepKey,
         systemUnlock, noviceGuide, noviceSignIn, novice7Task, firstRecharge, levelInt, registerPending, battleType,
         battleLevel, lastBattleReward, doubleOpen, patrolStart, dayStart, weekStart, monthStart, daily, weekly,
         monthly, lifetime, signInNum, cumulativeNum, mail, nextMailId, artifacts, noviceSignInStart, novice7Start,
         litterEndMs, proEndMs, fundTrack2, fundTrack3, dealDays, dailyGoods)
};

/// The account's state; nothing when it has none yet.
std::optional<AccountState> LoadAccount(Transaction& transaction, std::int64_t uid);
void SaveAccount(Transaction& transaction, std::int64_t uid, const AccountState& state);

}  // namespace server
