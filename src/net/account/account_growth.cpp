// The operations of the growth fund, talents, missions, the gold challenge, the tutorial guide, revives, energy
// purchases, mail, lobby system unlocks and the account level reward.
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_dna_data.h"
#include "foundation/tables/tab_get.h"
#include "net/account/account_request.h"

namespace game {

using account_fields::Add;
using net::http::HttpApi;

namespace {

// The reason row of the account level reward.
constexpr int kReasonLevelReward = 21;

}  // namespace

// Besides storing the fund's record, this derives the two flags of the paid tracks from it, so
// they are only as recent as the last successful fetch.
void AccountManager::GetGrowthFundData(engine::Action done) {
  m_TempDict.clear();
  Request<account::GrowthFundData>(
      HttpApi::getGrowthFundData, kExitQuits, LockRule::AfterCallback, &AccountManager::GrowthFundData,
      HasBody<account::GrowthFundData>,
      [](account::GrowthFundData& answer) {
        // A paid track is open exactly when its list is there, also empty.
        const auto& fund = answer.body->growthFund;
        // True means that the track is open, whatever the name suggests. A missing fund sets both
        // flags to false, while a list that is present but empty still gives true.
        PlayerData::IsLockGrowthFund2 = fund && fund->secondAward;
        PlayerData::IsLockGrowthFund3 = fund && fund->thirdAward;
      },
      std::move(done));
}

void AccountManager::ReceiveGrowthFundAward(const std::string& fundId, const std::string& id, engine::Action done) {
  m_TempDict.clear();
  Add(m_TempDict, "fundId", fundId);
  Add(m_TempDict, "id", id);
  Claim(HttpApi::receiveGrowthFundAward, kExitCloses, LockRule::AfterCallback, &AccountManager::GrowthFundAwardData,
        std::move(done));
}

// The server's answer brings no new talent state that is read, so the kept login data is changed
// here to match the unlock. This runs only once the request has succeeded; a failed one leaves the
// kept data alone.
void AccountManager::UnLockTalent(int id, engine::Action done) {
  m_TempDict.clear();
  Add(m_TempDict, "id", id);
  Unread(
      HttpApi::unlockTalent, LockRule::AfterCallback,
      [this, id] {
        account::LoginGameData* kept = KeptGameData();
        // Without kept game data there is nothing to bring up to date, and the caller's callback
        // still runs.
        if (!kept) return;
        auto& talent = kept->talent;
        // An account without talents has no record yet, so one is made before its fields are
        // written.
        if (!talent) talent.emplace();
        // A core talent costs one gene.
        if (Template::static_dna_data::Tables[TabGet::Get_static_dna_data_ORDERID(id)].Core != 0) {
          // Core and general talents are tracked apart, each by the id unlocked last: unlocking a
          // general talent leaves core and the gene count as they are.
          talent->core = id;
          --talent->gene;
        } else {
          talent->general = id;
        }
      },
      std::move(done));
}

void AccountManager::GetTaskData(engine::Action done) {
  m_TempDict.clear();
  Fetch(HttpApi::getTaskData, kExitCloses, LockRule::AfterCallback, &AccountManager::TaskData, std::move(done));
}

// Accepts an answer that has a body but no reward, unlike operations that check with HasReward.
void AccountManager::GetTaskAward(const std::string& missionType, const std::string& taskId, engine::Action done) {
  m_TempDict.clear();
  Add(m_TempDict, "missionType", missionType);
  Add(m_TempDict, "taskId", taskId);
  Request<account::GetTaskAwardData>(
      HttpApi::receiveTaskAward, kExitCloses, LockRule::AfterCallback, &AccountManager::GetTaskAwardData,
      HasBody<account::GetTaskAwardData>,
      [this](account::GetTaskAwardData& answer) {
        // The reward is optional under HasBody, so it is tested before it is dereferenced.
        // GetReward adds to the totals, so it must run once per granted award.
        if (answer.body->reward) GetReward(*answer.body->reward);
      },
      std::move(done));
}

// The body goes unread at this level: Claim is given the member for the answer, and the caller
// finds the result there when done runs.
void AccountManager::GetActiveAward(const std::string& missionType, int boxIndex, engine::Action done) {
  m_TempDict.clear();
  Add(m_TempDict, "missionType", missionType);
  Add(m_TempDict, "boxIndex", boxIndex);
  Claim(HttpApi::receiveActiveAward, kExitCloses, LockRule::AfterCallback, &AccountManager::GetActiveAwardData,
        std::move(done));
}

void AccountManager::GetChallengeData(engine::Action done) {
  m_TempDict.clear();
  Fetch(HttpApi::getChallengeData, kExitCloses, LockRule::AfterCallback, &AccountManager::ChallengeData,
        std::move(done));
}

void AccountManager::SweepGoldLevel(int level, engine::Action done) {
  m_TempDict.clear();
  Add(m_TempDict, "level", level);
  Claim(HttpApi::sweepGoldLevel, kExitCloses, LockRule::AfterCallback, &AccountManager::SweepGoldLevelData,
        std::move(done));
}

// Marks a tutorial guide as done on the server and then locally. AnyAnswer lets answers without a
// body through, so a guide that grants nothing still counts as finished.
void AccountManager::NoviceGuide(const std::string& guideName, engine::Action done) {
  m_TempDict.clear();
  Add(m_TempDict, "guideId", guideName);
  Request<account::NoviceGuideData>(
      HttpApi::noviceGuide, kExitCloses, LockRule::AfterCallback, &AccountManager::NoviceGuideData,
      AnyAnswer<account::NoviceGuideData>,
      [this, guideName](account::NoviceGuideData& answer) {
        // The account knows the guide is done even when the one who asked has gone.
        if (int* finished = PlayerData::NoviceGuide.Find(guideName)) *finished = 1;
        // Both tests are needed because AnyAnswer promises neither a body nor a reward.
        if (answer.body && answer.body->reward) GetReward(*answer.body->reward);
      },
      std::move(done));
}

// Differs from NoviceGuide in leaving the local finished mark untouched; it only grants what the
// answer brings.
void AccountManager::NoviceGuideReward(const std::string& guideName, const std::string& id, engine::Action done) {
  m_TempDict.clear();
  Add(m_TempDict, "guideId", guideName);
  Add(m_TempDict, "id", id);
  Request<account::NoviceGuideRewardData>(
      HttpApi::guideReward, kExitCloses, LockRule::AfterCallback, &AccountManager::NoviceGuideRewardData,
      AnyAnswer<account::NoviceGuideRewardData>,
      [this](account::NoviceGuideRewardData& answer) {
        if (answer.body && answer.body->reward) GetReward(*answer.body->reward);
      },
      std::move(done));
}

// Sends no fields and has no local step, so whatever a revive changes in the game has to happen in
// the caller's callback.
void AccountManager::Resurrection(engine::Action done) {
  m_TempDict.clear();
  Unread(HttpApi::resurrection, LockRule::AfterCallback, {}, std::move(done));
}

void AccountManager::GetPurchaseEnergyData(engine::Action done) {
  m_TempDict.clear();
  Fetch(HttpApi::getPurchaseEnergyData, kExitCloses, LockRule::AfterCallback, &AccountManager::PurchaseEnergyData,
        std::move(done));
}

// No local step is given, so PlayerData keeps its old energy and currency after a success until
// something else refreshes them.
void AccountManager::purchaseEnergy(int payType, engine::Action done) {
  m_TempDict.clear();
  Add(m_TempDict, "payType", payType);
  Unread(HttpApi::purchaseEnergy, LockRule::AfterCallback, {}, std::move(done));
}

void AccountManager::GetMailData(engine::Action done) {
  m_TempDict.clear();
  Fetch(HttpApi::getMailData, kExitQuits, LockRule::AfterCallback, &AccountManager::MailData, std::move(done));
}

// The cached MailData is not changed here, so a screen that reads it sees the former status until
// the mail is fetched again or the caller edits it.
void AccountManager::ChangeMailStatus(int id, int status, engine::Action done) {
  m_TempDict.clear();
  Add(m_TempDict, "id", id);
  Add(m_TempDict, "status", status);
  Unread(HttpApi::updateMailStatus, LockRule::AfterCallback, {}, std::move(done));
}

// Adds the id to the kept list after the server has accepted it, so code that reads the login data
// sees the unlock without a new login.
void AccountManager::UnLockSystem(int id, engine::Action done) {
  m_TempDict.clear();
  Add(m_TempDict, "id", id);
  Unread(
      HttpApi::unlockSystem, LockRule::AfterCallback,
      [this, id] {
        account::LoginGameData* kept = KeptGameData();
        if (!kept) return;
        auto& unlocked = kept->systemUnlock;
        // The list is absent until the first unlock, and push_back needs one to exist.
        if (!unlocked) unlocked.emplace();
        // No test for a repeat: the server accepts one, and the list may hold an id twice.
        unlocked->push_back(id);
      },
      std::move(done));
}

// HasReward guards the two dereferences in the handler. The reward is credited first and then
// passed to analytics under its own reason, both from the same answer, so the two cannot differ.
void AccountManager::ReceiveLvReward(engine::Action done) {
  m_TempDict.clear();
  Request<account::LevelUpRewardData>(
      HttpApi::receiveLvReward, kExitCloses, LockRule::AfterCallback, &AccountManager::LevelUpRewardData,
      HasReward<account::LevelUpRewardData>,
      [this](account::LevelUpRewardData& answer) {
        GetReward(*answer.body->reward);
        PlayerData::AnalysisGet(*answer.body->reward, kReasonLevelReward);
      },
      std::move(done));
}

}  // namespace game
