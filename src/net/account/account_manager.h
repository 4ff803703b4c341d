// The one gateway between the game and its server: one method per operation, the last answer of each kept in the
// member named after its record, and what the answers grant applied to the player state. Each call is a record of
// its own: a failed one shows the server notice, whose retry sends exactly the same fields and request id again and
// later runs the same callback. Lobby code reads the kept answers directly.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "net/http/http_api.h"
#include "net/http/http_server_manager.h"
#include "net/records/artifact.h"
#include "net/records/challenge.h"
#include "net/records/character_map.h"
#include "net/records/complex.h"
#include "net/records/daily_deal.h"
#include "net/records/elite.h"
#include "net/records/event_tracking.h"
#include "net/records/growth_fund.h"
#include "net/records/item_upgrade.h"
#include "net/records/level_clearing.h"
#include "net/records/login_data.h"
#include "net/records/mail.h"
#include "net/records/month_card.h"
#include "net/records/novice_7_task.h"
#include "net/records/novice_sign_in.h"
#include "net/records/patrol.h"
#include "net/records/purchase_energy.h"
#include "net/records/recover_energy.h"
#include "net/records/reward_answers.h"
#include "net/records/sign_in.h"
#include "net/records/start_game.h"
#include "net/records/store.h"
#include "net/records/supply.h"
#include "net/records/task.h"
#include "net/records/version.h"

namespace game {

class BackpackItemData;

class AccountManager {
 public:
  /// Made on first use and kept for the whole run.
  static AccountManager& Instance();

  /// What every failure notice says, in English; the notice itself is in the player's language.
  static constexpr const char* kFailureTip = "Connection to the server timed out";
  /// Exit types of the notice: its exit button closes it, or quits the game.
  static constexpr int kExitCloses = 1;
  static constexpr int kExitQuits = 2;
  /// An operation whose failure shows nothing.
  static constexpr int kNoNotice = 0;

  // Identity.
  /// Keeps `action` for every later login answer, then logs in.
  void Init(engine::Action action);
  /// Logs in with the stored open id. Leaves `Lock` alone.
  void VisitorLogin();
  /// Settles the open id and asks for the newest version. No callback: start-up waits for `Lock` to fall.
  void CheckVersion();
  /// The user id of the login answer, 0 before it.
  std::int64_t GetUid() const;
  /// The preference "OpenID"; empty when it is not there. It is the whole login, so no log line holds it.
  static std::string OpenID();

  /// True while a request that holds it is pending or its notice is open, and only then. Chained requests keep it
  /// up: each call holds it on its own.
  bool Lock() const { return lockHolders > 0; }

  // Battle, energy and patrol. `gameType` 1 story, 2 gold, 3 elite.
  void StartGame(int gameType, int level, engine::Action done);
  /// Shows no notice when it fails; the caller hears of it through `Abandoned`.
  void RecoverEnergy(engine::Action done);
  /// `result` 1 for a win, 0 for a loss; `survivalTime` in seconds.
  void LevelClearing(int gameType, int level, int result, int survivalTime, int killMonster, int killBoss,
                     engine::Action done);
  /// `boxIndex` 1 to 3.
  void ReceiveLevelAward(int level, int boxIndex, engine::Action done);
  void GetPatrolData(engine::Action done);
  void ReceivePatrolAward(engine::Action done);
  /// 1 free, 2 after an advertisement, 3 for energy.
  void ReceiveQuickPatrolAward(int quickType, engine::Action done);

  // Collection, shop and sign-in. Item ids are the server's `Backpack::id`.
  /// `gearStatus` 2 puts a piece on, 1 takes it off.
  void UpdateGearStatus(int id, int gearStatus, engine::Action done);
  void ChangeCharacter(int id, engine::Action done);
  /// `upgradeType` 1 and 2 upgrade, 3 demotes.
  void ItemUpgrade(int id, int upgradeType, engine::Action done);
  void GetStoreData(engine::Action done);
  /// `payType` "1" free, "2" advertisement, "3" chest key, "4" gems; `supplyType` "1" one draw, "2" ten.
  void BuySupply(int id, const std::string& payType, const std::string& supplyType, engine::Action done);
  void BuyGold(int id, const std::string& payType, engine::Action done);
  /// `ids` "[into,material,...]" for `complexType` 1; none for the merge-all types 2 and 3.
  void Complex(int complexType, const std::optional<std::string>& ids, engine::Action done);
  void GetSignInData(engine::Action done);
  void ReceiveOfSignInData(engine::Action done);
  void ReceiveCumulativeReward(int day, engine::Action done);
  void BuyRandomItem(int id, const std::string& payType, engine::Action done);

  // Growth fund, talents, missions, guide, energy and mail.
  void GetGrowthFundData(engine::Action done);
  void ReceiveGrowthFundAward(const std::string& fundId, const std::string& id, engine::Action done);
  /// `id` an `EvolveId` of `static_dna_data`.
  void UnLockTalent(int id, engine::Action done);
  void GetTaskData(engine::Action done);
  void GetTaskAward(const std::string& missionType, const std::string& taskId, engine::Action done);
  /// `missionType` "1" daily, "2" weekly, "4" seven-day tasks, "101" deals; `boxIndex` from 1.
  void GetActiveAward(const std::string& missionType, int boxIndex, engine::Action done);
  void GetChallengeData(engine::Action done);
  void SweepGoldLevel(int level, engine::Action done);
  /// Reports a finished guide. The account marks it finished on the answer, also when the caller has gone.
  void NoviceGuide(const std::string& guideName, engine::Action done);
  void NoviceGuideReward(const std::string& guideName, const std::string& id, engine::Action done);
  void Resurrection(engine::Action done);
  void GetPurchaseEnergyData(engine::Action done);
  /// `payType` 4 gems, 2 advertisement.
  void purchaseEnergy(int payType, engine::Action done);
  void GetMailData(engine::Action done);
  /// `status` 1 read, 2 attachment claimed.
  void ChangeMailStatus(int id, int status, engine::Action done);
  void UnLockSystem(int id, engine::Action done);
  void ReceiveLvReward(engine::Action done);

  // Event tracking, novice events, artifacts, offers and the hero map. These release `Lock` before their answer is
  // applied, so that a request started from their callback keeps it.
  /// Leaves `Lock` alone and shows no notice, except during start-up.
  void getEventTrackingData(engine::Action done);
  /// Leaves `Lock` alone.
  void GetDoubleLevelReward(engine::Action done);
  void GetNoviceSignInData(engine::Action done);
  /// `id` the day, from 1.
  void GetNoviceSignInRewardData(int id, engine::Action done);
  void GetNovice7TaskData(engine::Action done);
  void ReceiveNovice7TaskAward(int taskId, engine::Action done);
  void GetEliteData(engine::Action done);
  void GetArtifactData(engine::Action done);
  /// "targetType,kills|" for each artifact in use that progressed.
  void UpdateArtifactProgress(const std::string& artifactProgress, engine::Action done);
  void UpgradeArtifact(const std::string& id, engine::Action done);
  void updateArtifactStatus(const std::string& removeId, const std::string& setId, engine::Action done);
  void ReceiveFirstRechargeReward(engine::Action done);
  void GetDailyDealData(engine::Action done);
  void DailyDealReward(int id, int payType, engine::Action done);
  void GetMonthCardData(engine::Action done);
  void ReceiveMonthCardAward(int cardType, int awardType, engine::Action done);
  void GetCharacterMapData(engine::Action done);
  void GetCharacterMapAwardData(const std::string& id, engine::Action done);

  /// Adds the eight amounts and applies the heroes and equipment. Stocks (blueprints, bottles) are left to the
  /// pop-ups, which show and add the difference. No level-up, refresh or report.
  void GetReward(const account::Reward& reward);
  /// Overwrites owned heroes and equipment by id and appends new ones; `reset` also rewrites the hero and equipment
  /// lists (after merges and demotions). Absent or empty changes nothing.
  void UpdataBackpack(const std::optional<std::vector<account::Backpack>>& backpack, bool reset);

  // Time, for every countdown of the lobby and the result screens.
  /// Whole UTC milliseconds since 1970, the base of every server time.
  static std::int64_t GetNowTime();
  /// Whole seconds from `starttime` to `endtime` (milliseconds), toward zero; negative when `endtime` is earlier.
  static int GetResidueTime(std::int64_t starttime, std::int64_t endtime);
  /// "1 d 1 h", "1 h 2 m", "2 m 5 s", "42 s" with units, or "01:01", "01:02", "02:05", "00:42" without: days and
  /// hours, hours and minutes, or minutes and seconds. Nothing for a negative time.
  static std::optional<std::string> ToTimeFormat(float time, bool isHaveE);
  /// The gem price of skipping `time` seconds. Nothing asks for it yet.
  static int TimeToDiamond(float time);
  /// Half away from zero, by the first decimal.
  static int Round(float input);

  /// A call ended without running its callback: its notice was closed, or it failed where nothing is shown. The
  /// caller re-enables what it disabled while it waited.
  engine::Signal<net::http::HttpApi> Abandoned;
  /// Raised only while a lobby lives. Currencies changed: the top bar redraws.
  engine::Signal<> TopInfoChanged;
  /// A new hero or equipment piece joined the owned items.
  engine::Signal<std::shared_ptr<BackpackItemData>> ItemCreated;
  /// A new hero, by character id, for the hero map's mark.
  engine::Signal<std::string> RoleObtained;

  /// While start-up runs, nothing can go on without an answer: every failure shows the notice, and its exit quits.
  bool StartUp = false;

  // The last answer of each operation; absent until it first answers.
  std::optional<account::LoginData> LoginData;
  std::optional<account::StartGameData> StartGameData;
  std::optional<account::LevelClearingData> LevelClearingData;
  std::optional<account::ReceiveLevelAwardData> ReceiveLevelAwardData;
  std::optional<account::PatrolData> PatrolData;
  std::optional<account::ReceivePatrolData> ReceivePatrolData;
  std::optional<account::ReceiveQuickPatrolData> ReceiveQuickPatrolData;
  std::optional<account::ItemUpgradeData> ItemUpgradeData;
  std::optional<account::StoreData> StoreData;
  std::optional<account::SupplyData> SupplyData;
  std::optional<account::BuyGoldData> BuyGoldData;
  std::optional<account::RecoverEnergyData> RecoverEnergyData;
  std::optional<account::ComplexData> ComplexData;
  std::optional<account::SignInData> SignInData;
  std::optional<account::ReceiveSignInData> ReceiveSignInData;
  std::optional<account::ReceiveCumulativeSignInData> ReceiveCumulativeSignInData;
  std::optional<account::BuyRandomItemData> BuyRandomItemData;
  std::optional<account::GrowthFundData> GrowthFundData;
  std::optional<account::GrowthFundAwardData> GrowthFundAwardData;
  std::optional<account::TaskData> TaskData;
  std::optional<account::GetTaskAwardData> GetTaskAwardData;
  std::optional<account::GetActiveAwardData> GetActiveAwardData;
  std::optional<account::ChallengeData> ChallengeData;
  std::optional<account::SweepGoldLevelData> SweepGoldLevelData;
  std::optional<account::NoviceGuideData> NoviceGuideData;
  std::optional<account::NoviceGuideRewardData> NoviceGuideRewardData;
  std::optional<account::PurchaseEnergyData> PurchaseEnergyData;
  std::optional<account::MailData> MailData;
  std::optional<account::LevelUpRewardData> LevelUpRewardData;
  std::optional<account::VersionData> VersionData;
  std::optional<account::DoubleLevelRewardData> DoubleLevelRewardData;
  std::optional<account::NoviceSignInData> NoviceSignInData;
  std::optional<account::NoviceSignInRewardData> NoviceSignInRewardData;
  std::optional<account::Novice7TaskData> Novice7TaskData;
  std::optional<account::Novice7TaskRewardData> Novice7TaskRewardData;
  std::optional<account::EliteData> EliteData;
  std::optional<account::ArtifactData> ArtifactData;
  std::optional<account::UpdateArtifactProgressData> UpdateArtifactProgressData;
  std::optional<account::UpgradeArtifactData> UpgradeArtifactData;
  std::optional<account::FirstRechargeRewardData> FirstRechargeRewardData;
  std::optional<account::DailyDealData> DailyDealData;
  std::optional<account::DailyDealRewardData> DailyDealRewardData;
  std::optional<account::MonthCardData> MonthCardData;
  std::optional<account::MonthCardRewardData> MonthCardRewardData;
  std::optional<account::CharacterMapData> CharacterMapData;
  std::optional<account::CharacterMapAwardData> CharacterMapAwardData;
  std::optional<account::EventTrackingData> EventTrackingData;

 private:
  /// When a call lets go of `Lock`: never, as the last step of its answer (after the callback), or first.
  enum class LockRule { None, AfterCallback, BeforeAnswer };

  /// One call, kept for as long as its request or notice lives.
  struct Call {
    net::http::HttpApi api{};
    net::http::Fields fields;
    /// Made once; every retry sends it again, so that the server can tell a repeat.
    std::string requestId;
    int exitType = kExitCloses;
    LockRule lock = LockRule::AfterCallback;
    /// Maps the answer and returns the step that keeps and applies it; empty when the answer does not do.
    std::function<std::function<void()>(const std::string& answer)> read;
    engine::Action done;
    bool holdsLock = false;
  };
  using CallPtr = std::shared_ptr<Call>;

  /// Sends the call with the fields now in `m_TempDict`.
  void Start(net::http::HttpApi api, int exitType, LockRule lock,
             std::function<std::function<void()>(const std::string&)> read, engine::Action done);
  /// An operation whose answer maps onto `Data`, kept in `kept` when `usable` says it has what is needed.
  template <class Data>
  void Request(net::http::HttpApi api, int exitType, LockRule lock, std::optional<Data> AccountManager::*kept,
               std::function<bool(const Data&)> usable, std::function<void(Data&)> apply, engine::Action done);
  /// An operation whose handler only keeps its answer.
  template <class Data>
  void Fetch(net::http::HttpApi api, int exitType, LockRule lock, std::optional<Data> AccountManager::*kept,
             engine::Action done);
  /// An operation whose handler keeps its answer and applies the reward in its body.
  template <class Data>
  void Claim(net::http::HttpApi api, int exitType, LockRule lock, std::optional<Data> AccountManager::*kept,
             engine::Action done);
  /// An operation whose answer is only checked, never mapped; `apply` runs on success.
  void Unread(net::http::HttpApi api, LockRule lock, std::function<void()> apply, engine::Action done);
  void Send(const CallPtr& call);
  void Answered(const CallPtr& call, const std::string& answer);
  void Failed(const CallPtr& call, const net::http::RequestFailure& failure);
  void Release(Call& call);
  /// The currencies changed; only a live lobby hears it.
  void RefreshTopInfo();
  /// The game part of the kept login answer, which later answers update in place; null before it has come.
  account::LoginGameData* KeptGameData();

  /// The one form of fields, cleared and refilled by every operation; the call copies it.
  net::http::Fields m_TempDict;
  engine::Action m_Action;
  int lockHolders = 0;
};

}  // namespace game
