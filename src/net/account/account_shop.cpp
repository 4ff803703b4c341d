// The operations of the collection, the shop and the daily sign-in.
#include "foundation/state/player_data.h"
#include "net/account/account_request.h"

namespace game {

using account_fields::Add;
using net::http::HttpApi;

namespace {

// The one `upgradeType` for which `ItemUpgrade` passes true to `UpdataBackpack`; for other values
// it passes false.
constexpr int kDemotion = 3;

}  // namespace

// The arguments reach the request through the shared `m_TempDict`, not as parameters of `Unread`.
// Clearing it first keeps the fields of an earlier operation out of this one, so the clear has to
// come before the first `Add`.
void AccountManager::UpdateGearStatus(int id, int gearStatus, engine::Action done) {
  m_TempDict.clear();
  Add(m_TempDict, "id", id);
  Add(m_TempDict, "gearStatus", gearStatus);
  Unread(HttpApi::updateGearStatus, LockRule::AfterCallback, {}, std::move(done));
}

void AccountManager::ChangeCharacter(int id, engine::Action done) {
  m_TempDict.clear();
  Add(m_TempDict, "id", id);
  Unread(HttpApi::changeCharacter, LockRule::AfterCallback, {}, std::move(done));
}

void AccountManager::ItemUpgrade(int id, int upgradeType, engine::Action done) {
  m_TempDict.clear();
  Add(m_TempDict, "id", id);
  Add(m_TempDict, "upgradeType", upgradeType);
  // The handler reads `answer.body` without a check of its own, so `HasBody` has to stay as the
  // condition in front of it. `upgradeType` is captured by value because the parameter is gone
  // once this method has returned.
  Request<account::ItemUpgradeData>(
      HttpApi::itemUpgrade, kExitCloses, LockRule::AfterCallback, &AccountManager::ItemUpgradeData,
      HasBody<account::ItemUpgradeData>,
      [this, upgradeType](account::ItemUpgradeData& answer) {
        // `gold` is a difference, not the new balance: 500 coins and a `gold` of 30 make 530.
        // Running the handler twice for one answer would count it twice.
        PlayerData::Coin += answer.body->gold;
        UpdataBackpack(answer.body->backpack, upgradeType == kDemotion);
      },
      std::move(done));
}

void AccountManager::GetStoreData(engine::Action done) {
  // The clear matters even though no field is added: without it, whatever the last operation left
  // in the dictionary would still be there.
  m_TempDict.clear();
  Fetch(HttpApi::getStoreData, kExitQuits, LockRule::AfterCallback, &AccountManager::StoreData, std::move(done));
}

void AccountManager::BuySupply(int id, const std::string& payType, const std::string& supplyType, engine::Action done) {
  m_TempDict.clear();
  Add(m_TempDict, "id", id);
  Add(m_TempDict, "payType", payType);
  Add(m_TempDict, "supplyType", supplyType);
  // `Claim` is given neither a condition nor a handler here, unlike `Request` in `ItemUpgrade`; it
  // gets just the member that belongs to the answer.
  Claim(HttpApi::purchaseSupplyCrate, kExitCloses, LockRule::AfterCallback, &AccountManager::SupplyData,
        std::move(done));
}

void AccountManager::BuyGold(int id, const std::string& payType, engine::Action done) {
  m_TempDict.clear();
  Add(m_TempDict, "id", id);
  Add(m_TempDict, "payType", payType);
  Claim(HttpApi::purchaseGold, kExitCloses, LockRule::AfterCallback, &AccountManager::BuyGoldData, std::move(done));
}

void AccountManager::Complex(int complexType, const std::optional<std::string>& ids, engine::Action done) {
  m_TempDict.clear();
  Add(m_TempDict, "complexType", complexType);
  // Without `ids` the key is left out altogether, which differs from an empty text, where the key
  // is present with an empty value.
  if (ids) Add(m_TempDict, "ids", *ids);
  // The condition tests both levels, `body` and `complex` inside it, because the handler
  // dereferences both.
  Request<account::ComplexData>(
      HttpApi::complex, kExitCloses, LockRule::AfterCallback, &AccountManager::ComplexData,
      [](const account::ComplexData& answer) { return answer.body && answer.body->complex; },
      [this](account::ComplexData& answer) {
        PlayerData::Coin += answer.body->complex->gold;
        UpdataBackpack(answer.body->complex->backpack, true);
        // Comes last, so that the coins and the backpack have already changed when it runs.
        RefreshTopInfo();
      },
      std::move(done));
}

void AccountManager::GetSignInData(engine::Action done) {
  m_TempDict.clear();
  Fetch(HttpApi::getSignInData, kExitQuits, LockRule::AfterCallback, &AccountManager::SignInData, std::move(done));
}

namespace {

/// A claim's answer brings the calendar after it, which takes the kept one's place.
template <class Answer>
void KeepCalendar(std::optional<account::SignInData>& kept, const Answer& answer) {
  // Without a kept answer, or with one that has no body, nothing is stored. Otherwise just
  // `signIn` is replaced and the rest of the kept body stays. `answer.body` is read unchecked:
  // both callers name `HasReward` as their condition.
  if (kept && kept->body) kept->body->signIn = answer.body->signIn;
}

}  // namespace

void AccountManager::ReceiveOfSignInData(engine::Action done) {
  m_TempDict.clear();
  Request<account::ReceiveSignInData>(
      HttpApi::signIn, kExitCloses, LockRule::AfterCallback, &AccountManager::ReceiveSignInData,
      HasReward<account::ReceiveSignInData>,
      [this](account::ReceiveSignInData& answer) {
        // Dereferences the body and the reward in it, which is why the condition is `HasReward`
        // and not `HasBody`.
        GetReward(*answer.body->reward);
        // `SignInData` is the member here, the same one that `GetSignInData` names for its answer,
        // not the type `account::SignInData`.
        KeepCalendar(SignInData, answer);
      },
      std::move(done));
}

// Works like `ReceiveOfSignInData`, with the day as a field and an answer type of its own; both
// update the same kept calendar.
void AccountManager::ReceiveCumulativeReward(int day, engine::Action done) {
  m_TempDict.clear();
  Add(m_TempDict, "day", day);
  Request<account::ReceiveCumulativeSignInData>(
      HttpApi::receiveCumulativeReward, kExitCloses, LockRule::AfterCallback,
      &AccountManager::ReceiveCumulativeSignInData, HasReward<account::ReceiveCumulativeSignInData>,
      [this](account::ReceiveCumulativeSignInData& answer) {
        GetReward(*answer.body->reward);
        KeepCalendar(SignInData, answer);
      },
      std::move(done));
}

void AccountManager::BuyRandomItem(int id, const std::string& payType, engine::Action done) {
  m_TempDict.clear();
  Add(m_TempDict, "id", id);
  Add(m_TempDict, "payType", payType);
  Claim(HttpApi::purchaseDailyGoods, kExitCloses, LockRule::AfterCallback, &AccountManager::BuyRandomItemData,
        std::move(done));
}

}  // namespace game
