// The operations of event tracking, the novice events, elite levels, the artifacts, the first-purchase gift, the
// daily deals, the month cards and the hero map. Those that use `Lock` let it go before their answer is applied.
#include <fmt/core.h>

#include "engine/core/wall_clock.h"
#include "foundation/analytics/analysis_manager.h"
#include "foundation/framework/vosk_singleton.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "net/account/account_request.h"

namespace game {

using account_fields::Add;
using net::http::HttpApi;

namespace {

// GetReward sends no report, so a claim that needs one passes its reward to
// PlayerData::AnalysisGet itself, with one of these two reasons.
constexpr int kReasonNoviceSignIn = 59;
constexpr int kReasonCharacterMap = 61;
// Any other value of `registered` ends the event tracking handler once the level value is stored,
// and no login event goes out.
constexpr int kRegisteredNow = 1;
constexpr int kDayClaimed = 2;
// Same number as kDayClaimed but written to another field, `firstRecharge` of the login answer's
// user, so the two must stay free to change apart.
constexpr int kFirstRechargeClaimed = 2;

/// "2024:03:05:07:08:09" of the device's local time.
std::string RegisterTime() {
  // The clock is read once and then split, so all six parts belong to the same moment even when a
  // minute or a day turns over meanwhile.
  const engine::wall_clock::LocalTime now = engine::wall_clock::ToLocal(engine::wall_clock::NowMs());
  return fmt::format("{:04}:{:02}:{:02}:{:02}:{:02}:{:02}", now.year, now.month, now.day, now.hour, now.minute,
                     now.second);
}

/// The kept artifact list, or none before the artifacts have come.
std::vector<account::Artifact>* KeptArtifacts(std::optional<account::ArtifactData>& kept) {
  // Answer, body and list can each be absent, so all three are tested before the dereference. The
  // pointer leads into the kept answer itself: writing through it changes what the lobby reads,
  // and it must not be held past the handler, because the next artifact answer replaces the list.
  if (!kept || !kept->body || !kept->body->artifact) return nullptr;
  return &*kept->body->artifact;
}

}  // namespace

void AccountManager::getEventTrackingData(engine::Action done) {
  // The form is shared by all operations; without this the fields of the previous one would be
  // sent along.
  m_TempDict.clear();
  // Only start-up asks, and there a failure offers retry or quit like every other.
  Request<account::EventTrackingData>(
      HttpApi::getEventTrackingData, kNoNotice, LockRule::None, &AccountManager::EventTrackingData,
      HasBody<account::EventTrackingData>,
      [](account::EventTrackingData& answer) {
        // Stored before the registration test, because it is wanted for every player and the event
        // below reads it back from GameData.
        GameData::level_int = answer.body->levelInt;
        if (answer.body->registered != kRegisteredNow) return;
        platform::analytics::EventParameters parameters;
        parameters.Add("level_int", std::to_string(GameData::level_int));
        parameters.Add("user_register", RegisterTime());
        VoskSingleton<AnalysisManager>::Instance().Analysis("UEvent_Login", &parameters);
      },
      std::move(done));
}

// Only keeps the answer: no amount changes here, and an answer without a body leaves the
// previously kept one in place.
void AccountManager::GetDoubleLevelReward(engine::Action done) {
  m_TempDict.clear();
  // The lobby applies it later, with the battle's own reward.
  Fetch(HttpApi::doubleLevelReward, kExitCloses, LockRule::None, &AccountManager::DoubleLevelRewardData,
        std::move(done));
}

void AccountManager::GetNoviceSignInData(engine::Action done) {
  m_TempDict.clear();
  Fetch(HttpApi::getNoviceSignInData, kExitCloses, LockRule::BeforeAnswer, &AccountManager::NoviceSignInData,
        std::move(done));
}

// Claims one day and then marks it in the kept sign-in answer, so the panel can show it as claimed
// without asking for the data again. Without kept data the reward is still applied.
void AccountManager::GetNoviceSignInRewardData(int id, engine::Action done) {
  m_TempDict.clear();
  Add(m_TempDict, "id", id);
  Request<account::NoviceSignInRewardData>(
      HttpApi::noviceSignIn, kExitCloses, LockRule::BeforeAnswer, &AccountManager::NoviceSignInRewardData,
      HasReward<account::NoviceSignInRewardData>,
      [this, id](account::NoviceSignInRewardData& answer) {
        // Day `id` is at position id - 1, where the panel reads it; a day outside the list marks nothing.
        if (NoviceSignInData && NoviceSignInData->body && NoviceSignInData->body->noviceSignIn) {
          // A reference, so that the mark lands in the kept list and not in a copy. With seven
          // days, id 3 marks position 2, while 0 and 8 fail the range test.
          auto& days = NoviceSignInData->body->noviceSignIn->signInStatus;
          if (days && id >= 1 && id <= static_cast<int>(days->size())) (*days)[id - 1] = kDayClaimed;
        }
        // HasReward has already passed for this answer, so body and reward can be dereferenced
        // without another test.
        GetReward(*answer.body->reward);
        PlayerData::AnalysisGet(*answer.body->reward, kReasonNoviceSignIn);
      },
      std::move(done));
}

void AccountManager::GetNovice7TaskData(engine::Action done) {
  m_TempDict.clear();
  Fetch(HttpApi::getNovice7TaskData, kExitCloses, LockRule::BeforeAnswer, &AccountManager::Novice7TaskData,
        std::move(done));
}

// Claim keeps the answer and applies its reward. The handler does not touch the kept
// Novice7TaskData, so a task's state there stays as it was last fetched.
void AccountManager::ReceiveNovice7TaskAward(int taskId, engine::Action done) {
  m_TempDict.clear();
  Add(m_TempDict, "taskId", taskId);
  Claim(HttpApi::receiveNovice7TaskAward, kExitCloses, LockRule::BeforeAnswer, &AccountManager::Novice7TaskRewardData,
        std::move(done));
}

void AccountManager::GetEliteData(engine::Action done) {
  m_TempDict.clear();
  Fetch(HttpApi::getEliteData, kExitCloses, LockRule::BeforeAnswer, &AccountManager::EliteData, std::move(done));
}

// The list kept here is the one the three artifact operations below edit in place. Until it has
// come, they leave it absent.
void AccountManager::GetArtifactData(engine::Action done) {
  m_TempDict.clear();
  Fetch(HttpApi::getArtifactData, kExitCloses, LockRule::BeforeAnswer, &AccountManager::ArtifactData, std::move(done));
}

void AccountManager::UpdateArtifactProgress(const std::string& artifactProgress, engine::Action done) {
  m_TempDict.clear();
  Add(m_TempDict, "artifactProgress", artifactProgress);
  Request<account::UpdateArtifactProgressData>(
      HttpApi::updateArtifactProgress, kExitCloses, LockRule::BeforeAnswer, &AccountManager::UpdateArtifactProgressData,
      HasBody<account::UpdateArtifactProgressData>,
      [this](account::UpdateArtifactProgressData& answer) {
        // The answer's artifacts replace the kept ones as a whole; nothing is merged by id.
        if (ArtifactData && ArtifactData->body) ArtifactData->body->artifact = answer.body->artifact;
      },
      std::move(done));
}

void AccountManager::UpgradeArtifact(const std::string& id, engine::Action done) {
  m_TempDict.clear();
  Add(m_TempDict, "id", id);
  // HasBody would not be enough here: the handler dereferences the artifact inside the body, so an
  // answer without it must be turned down before anything is kept.
  Request<account::UpgradeArtifactData>(
      HttpApi::upgradeArtifact, kExitCloses, LockRule::BeforeAnswer, &AccountManager::UpgradeArtifactData,
      [](const account::UpgradeArtifactData& answer) { return answer.body && answer.body->artifact; },
      [this, id](account::UpgradeArtifactData& answer) {
        // The lambda holds its own copy of `id`, since the caller's string may be gone by the time
        // the answer arrives.
        if (std::vector<account::Artifact>* artifacts = KeptArtifacts(ArtifactData)) {
          for (account::Artifact& artifact : *artifacts) {
            // Matches the id that was asked for and overwrites the whole record. It copies, so
            // UpgradeArtifactData still holds the upgraded artifact for the callback.
            if (artifact.id == id) artifact = *answer.body->artifact;
          }
        }
      },
      std::move(done));
}

void AccountManager::updateArtifactStatus(const std::string& removeId, const std::string& setId, engine::Action done) {
  m_TempDict.clear();
  Add(m_TempDict, "removeId", removeId);
  Add(m_TempDict, "setId", setId);
  // The answer is not mapped to a record, so the new statuses are worked out from the two ids that
  // were sent.
  Unread(
      HttpApi::updateArtifactStatus, LockRule::BeforeAnswer,
      [this, removeId, setId] {
        std::vector<account::Artifact>* artifacts = KeptArtifacts(ArtifactData);
        if (!artifacts) return;
        for (account::Artifact& artifact : *artifacts) {
          // The order of the two tests matters: with "7" as both ids, the artifact is first taken
          // out and then put in, and ends in the loadout. An id that matches no artifact changes
          // nothing.
          if (artifact.id == removeId) artifact.status = account::kArtifactOutOfLoadout;
          if (artifact.id == setId) artifact.status = account::kArtifactInLoadout;
        }
      },
      std::move(done));
}

void AccountManager::ReceiveFirstRechargeReward(engine::Action done) {
  m_TempDict.clear();
  Request<account::FirstRechargeRewardData>(
      HttpApi::receiveFirstRechargeReward, kExitCloses, LockRule::BeforeAnswer,
      &AccountManager::FirstRechargeRewardData, HasReward<account::FirstRechargeRewardData>,
      [this](account::FirstRechargeRewardData& answer) {
        // The claimed mark lives in the login answer, where it is set by hand because this answer
        // does not refresh that record. If any part of it is absent, only the reward is applied.
        if (LoginData && LoginData->body && LoginData->body->user) {
          LoginData->body->user->firstRecharge = kFirstRechargeClaimed;
        }
        GetReward(*answer.body->reward);
      },
      std::move(done));
}

// The server operations behind the daily deals carry another name, "DiscountsGiftPackage"; a
// warning about an unusable answer names the HttpApi entry, not this method.
void AccountManager::GetDailyDealData(engine::Action done) {
  m_TempDict.clear();
  Fetch(HttpApi::getDiscountsGiftPackageData, kExitCloses, LockRule::BeforeAnswer, &AccountManager::DailyDealData,
        std::move(done));
}

void AccountManager::DailyDealReward(int id, int payType, engine::Action done) {
  m_TempDict.clear();
  Add(m_TempDict, "id", id);
  Add(m_TempDict, "payType", payType);
  Claim(HttpApi::purchaseDiscountsGiftPackage, kExitCloses, LockRule::BeforeAnswer,
        &AccountManager::DailyDealRewardData, std::move(done));
}

void AccountManager::GetMonthCardData(engine::Action done) {
  m_TempDict.clear();
  Fetch(HttpApi::getMonthCardData, kExitCloses, LockRule::BeforeAnswer, &AccountManager::MonthCardData,
        std::move(done));
}

void AccountManager::ReceiveMonthCardAward(int cardType, int awardType, engine::Action done) {
  m_TempDict.clear();
  Add(m_TempDict, "cardType", cardType);
  Add(m_TempDict, "awardType", awardType);
  Request<account::MonthCardRewardData>(
      HttpApi::receiveMonthCardAward, kExitCloses, LockRule::BeforeAnswer, &AccountManager::MonthCardRewardData,
      HasReward<account::MonthCardRewardData>,
      [this](account::MonthCardRewardData& answer) {
        // Only the amounts of a month card's award count; the kept answer shows the items dropped too.
        answer.body->reward->backpack.emplace();
        // Must come after the list is emptied. An award with an amount of 100 and two items then
        // adds the 100 and leaves the owned items alone.
        GetReward(*answer.body->reward);
      },
      std::move(done));
}

void AccountManager::GetCharacterMapData(engine::Action done) {
  m_TempDict.clear();
  Fetch(HttpApi::getCharacterMapData, kExitCloses, LockRule::BeforeAnswer, &AccountManager::CharacterMapData,
        std::move(done));
}

// Uses Request and not Claim because the reward must also be reported. The kept CharacterMapData
// is not marked by this handler.
void AccountManager::GetCharacterMapAwardData(const std::string& id, engine::Action done) {
  m_TempDict.clear();
  Add(m_TempDict, "id", id);
  Request<account::CharacterMapAwardData>(
      HttpApi::receiveCharacterMapAward, kExitCloses, LockRule::BeforeAnswer, &AccountManager::CharacterMapAwardData,
      HasReward<account::CharacterMapAwardData>,
      [this](account::CharacterMapAwardData& answer) {
        GetReward(*answer.body->reward);
        PlayerData::AnalysisGet(*answer.body->reward, kReasonCharacterMap);
      },
      std::move(done));
}

}  // namespace game
