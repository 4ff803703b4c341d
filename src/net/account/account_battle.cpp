// The operations of battles, energy and the patrol.
#include "foundation/state/glabol_data.h"
#include "foundation/state/player_data.h"
#include "net/account/account_request.h"

namespace game {

using account_fields::Add;
using net::http::HttpApi;

namespace {

// Reason rows of the result reports.
constexpr int kReasonStoryResult = 49;
constexpr int kReasonGoldResult = 53;
constexpr int kWin = 1;

/// Puts the answer's level records in place of the kept ones of the same level; a newly won level, which the
/// kept list lacks, gains the answer's first record.
void MergeLevels(std::vector<account::LevelData>& kept, const std::vector<account::LevelData>& answer, int result) {
  // Counts the matching pairs of kept and received records, so that a shortfall against the
  // answer's size shows that a received level is not kept yet.
  std::size_t matches = 0;
  for (account::LevelData& mine : kept) {
    for (const account::LevelData& theirs : answer) {
      if (mine.level != theirs.level) continue;
      mine = theirs;
      ++matches;
    }
  }
  // With levels 1 and 2 kept and an answer of {3} after a win, matches is 0 against a size of 1,
  // so level 3 is appended. After any other result unknown levels are left out, and an empty
  // answer changes nothing.
  if (result == kWin && matches != answer.size() && !answer.empty()) kept.push_back(answer.front());
}

}  // namespace

void AccountManager::StartGame(int gameType, int level, engine::Action done) {
  // The dictionary is shared by the account operations, so it is cleared first to keep an earlier
  // operation's fields out of this request. Start copies it into the call, which lets the next
  // operation refill it while this one is still under way.
  m_TempDict.clear();
  Add(m_TempDict, "gameType", gameType);
  Add(m_TempDict, "level", level);
  Fetch(HttpApi::startGame, kExitCloses, LockRule::AfterCallback, &AccountManager::StartGameData, std::move(done));
}

void AccountManager::RecoverEnergy(engine::Action done) {
  m_TempDict.clear();
  // Uses kNoNotice, so a failure shows no panel and the call is simply abandoned, unless StartUp
  // is set, which makes Failed treat it as kExitQuits.
  Request<account::RecoverEnergyData>(
      HttpApi::recoverEnergy, kNoNotice, LockRule::AfterCallback, &AccountManager::RecoverEnergyData,
      HasBody<account::RecoverEnergyData>,
      [this](account::RecoverEnergyData& answer) {
        const int energy = answer.body->energy;
        // The answer carries the resulting energy, not a gain, so it replaces the local value. The
        // report is sent only on a change: 20 against 20 reports nothing, 21 against 20 reports
        // "21".
        if (energy != PlayerData::Energy) {
          PlayerData::Energy = energy;
          PlayerData::UseGetGameCoin("gt_get_res", "energy", "30057", "15", "1", std::to_string(energy));
        }
        RefreshTopInfo();
      },
      std::move(done));
}

// Reports a finished battle and takes over what the answer says about it. The kept level list is
// updated for the story kind only; story and gold results are passed to analytics under different
// reasons, and other kinds are stored without further steps.
void AccountManager::LevelClearing(int gameType, int level, int result, int survivalTime, int killMonster, int killBoss,
                                   engine::Action done) {
  m_TempDict.clear();
  Add(m_TempDict, "gameType", gameType);
  Add(m_TempDict, "level", level);
  Add(m_TempDict, "result", result);
  Add(m_TempDict, "survivalTime", survivalTime);
  Add(m_TempDict, "killMonster", killMonster);
  Add(m_TempDict, "killBoss", killBoss);
  Request<account::LevelClearingData>(
      HttpApi::levelClearing, kExitQuits, LockRule::AfterCallback, &AccountManager::LevelClearingData,
      HasReward<account::LevelClearingData>,
      [this, gameType, result](account::LevelClearingData& answer) {
        const account::Reward& reward = *answer.body->reward;
        if (gameType == BattleKind::kStory) {
          // Without kept login data there is no list to merge into, but the reward is still
          // reported below.
          if (account::LoginGameData* kept = KeptGameData()) {
            auto& levels = kept->levelData;
            // An account without level records gets an empty list first, so that a first win has
            // somewhere to be appended.
            if (!levels) levels.emplace();
            // An answer without level data counts as an empty list, for which MergeLevels does
            // nothing.
            MergeLevels(*levels, answer.body->levelData.value_or(std::vector<account::LevelData>{}), result);
          }
          PlayerData::AnalysisGet(reward, kReasonStoryResult);
        } else if (gameType == BattleKind::kGold) {
          PlayerData::AnalysisGet(reward, kReasonGoldResult);
        }
      },
      std::move(done));
}

// boxIndex travels with the level because both together name the award; the server's answer, not
// this call, says what was granted.
void AccountManager::ReceiveLevelAward(int level, int boxIndex, engine::Action done) {
  m_TempDict.clear();
  Add(m_TempDict, "level", level);
  Add(m_TempDict, "boxIndex", boxIndex);
  Claim(HttpApi::receiveLevelAward, kExitCloses, LockRule::AfterCallback, &AccountManager::ReceiveLevelAwardData,
        std::move(done));
}

void AccountManager::GetPatrolData(engine::Action done) {
  m_TempDict.clear();
  Fetch(HttpApi::getPatrolData, kExitQuits, LockRule::AfterCallback, &AccountManager::PatrolData, std::move(done));
}

void AccountManager::ReceivePatrolAward(engine::Action done) {
  m_TempDict.clear();
  Claim(HttpApi::receivePatrolAward, kExitCloses, LockRule::AfterCallback, &AccountManager::ReceivePatrolData,
        std::move(done));
}

// This claim has its own answer member, separate from the one ReceivePatrolAward uses, so a screen
// must read the member that matches the call it made.
void AccountManager::ReceiveQuickPatrolAward(int quickType, engine::Action done) {
  m_TempDict.clear();
  Add(m_TempDict, "quickType", quickType);
  Claim(HttpApi::receiveQuickPatrolAward, kExitCloses, LockRule::AfterCallback, &AccountManager::ReceiveQuickPatrolData,
        std::move(done));
}

}  // namespace game
