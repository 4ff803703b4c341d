/*
 * Carries every account call from sending to its end and applies what answers bring to the local
 * player state. An operation fills the shared dictionary, Start copies it into a call object, and
 * Send passes that to the HTTP layer; the reply goes to Answered or Failed, which release the
 * call's share of the lock when it ends. The call is kept alive by the callbacks that hold it.
 * Identity comes first: the version check makes sure an open id is stored, and the login reads it
 * from there.
 */
#include "net/account/account_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "foundation/services/interface/device_info.h"
#include "foundation/state/backpack_item_data.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "net/account/account_request.h"
#include "net/http/http_controller.h"
#include "net/http/server_tip_panel.h"
#include "platform/preferences/preferences.h"

namespace game {
namespace {

using net::http::HttpApi;
using net::http::RequestFailure;

constexpr const char* kOpenIdKey = "OpenID";
// A stored open id of one character or none is no open id.
constexpr std::size_t kShortestOpenId = 2;

}  // namespace

AccountManager& AccountManager::Instance() {
  static AccountManager instance;
  return instance;
}

std::string AccountManager::OpenID() { return platform::preferences::GetString(kOpenIdKey); }

// Gives 0 as long as no login record with a user is there, so 0 has to be read as "not logged in".
std::int64_t AccountManager::GetUid() const {
  return LoginData && LoginData->body && LoginData->body->user ? LoginData->body->user->id : 0;
}

// The pointer leads into LoginData, so ask for it again at each use; one kept across a new login
// may no longer be valid.
account::LoginGameData* AccountManager::KeptGameData() {
  return LoginData && LoginData->body && LoginData->body->gameData ? &*LoginData->body->gameData : nullptr;
}

// The lifecycle of one call.

void AccountManager::Start(HttpApi api, int exitType, LockRule lock,
                           std::function<std::function<void()>(const std::string&)> read, engine::Action done) {
  // The fields are copied and the request id is made once here, so a retry through Send repeats
  // the same request under the same id, whatever other operations have put into the dictionary
  // since.
  auto call = std::make_shared<Call>(Call{.api = api,
                                          .fields = m_TempDict,
                                          .requestId = net::http::NewRequestId(),
                                          .exitType = exitType,
                                          .lock = lock,
                                          .read = std::move(read),
                                          .done = std::move(done)});
  Send(call);
}

void AccountManager::Unread(HttpApi api, LockRule lock, std::function<void()> apply, engine::Action done) {
  // The envelope and its code are checked below; nothing of the body is read.
  Start(
      api, kExitCloses, lock,
      [apply = std::move(apply)](const std::string&) -> std::function<void()> { return apply ? apply : [] {}; },
      std::move(done));
}

void AccountManager::Send(const CallPtr& call) {
  // holdsLock keeps a retry from counting twice: the first Send raises lockHolders from 0 to 1,
  // and sending the same call again leaves it at 1, so a single Release brings it back to 0.
  if (call->lock != LockRule::None && !call->holdsLock) {
    call->holdsLock = true;
    ++lockHolders;
  }
  net::http::HttpController::RequestData(
      call->api, call->fields, [this, call](const std::string& answer) { Answered(call, answer); },
      [this, call](const RequestFailure& failure) { Failed(call, failure); }, call->requestId);
}

void AccountManager::Answered(const CallPtr& call, const std::string& answer) {
  // Reading and applying are separate steps: read checks the answer and returns the function that
  // applies it, or an empty one when the answer does not fit. Nothing has been changed locally
  // when the call turns to Failed.
  std::function<void()> keep = call->read ? call->read(answer) : [] {};
  if (!keep) {
    Failed(call, {.kind = net::http::FailureKind::NotAnEnvelope, .detail = "the answer does not fit its record"});
    return;
  }
  // BeforeAnswer gives the lock up here, so the handler and callback may already find it free;
  // AfterCallback keeps it until both have run.
  if (call->lock == LockRule::BeforeAnswer) Release(*call);
  // A handler or callback that throws is reported; the flag still falls.
  engine::Guard(keep);
  // The callback comes after keep because callers read the stored answer in it. It runs even when
  // keep has thrown, since each is guarded by itself.
  engine::Guard([&] { call->done(); });
  // Does nothing for a call that was released above or never took the lock.
  Release(*call);
}

// Clears the call's own mark together with the count, so several paths may call it and the count
// still falls once. With two calls running, the first to end takes lockHolders from 2 to 1 and the
// lock stays held.
void AccountManager::Release(Call& call) {
  if (!call.holdsLock) return;
  call.holdsLock = false;
  --lockHolders;
}

void AccountManager::Failed(const CallPtr& call, const RequestFailure&) {
  // During start-up each failure is treated as kExitQuits, overriding the call's own choice,
  // kNoNotice included.
  const int exitType = StartUp ? kExitQuits : call->exitType;
  const auto abandon = [this, call] {
    Release(*call);
    Abandoned(call->api);
  };
  engine::Object* canvas = engine::scenes::Find("Canvas");
  // Without a notice there is no button to retry or leave with, so the call is abandoned at once;
  // otherwise its lock would stay held.
  if (exitType == kNoNotice || !canvas) {
    if (exitType != kNoNotice) engine::LogWarning("a failed request finds no canvas for its notice");
    abandon();
    return;
  }
  auto& notice = engine::Instantiate("UI/ServerTipPanel", canvas).Require<ServerTipPanel>();
  // The notice's buttons hold the call: a retry sends it again as it was, holding `Lock` all the while.
  notice.OpenPanel(ServerTipPanel::Localised(ServerTipPanel::kTimedOutText, kFailureTip), exitType,
                   engine::Action::Unowned([this, call] { Send(call); }), engine::Action::Unowned(abandon));
}

void AccountManager::RefreshTopInfo() {
  if (LobbyUIController::Instance) TopInfoChanged();
}

// Identity.

void AccountManager::Init(engine::Action action) {
  // Stored before the login starts, because VisitorLogin's callback invokes it.
  m_Action = std::move(action);
  VisitorLogin();
}

void AccountManager::CheckVersion() {
  std::string openId = OpenID();
  engine::LogInfo(fmt::format("the stored open id has {} characters", openId.size()));
  // The lines never carry the id itself.
  engine::LogInfo(openId.size() >= kShortestOpenId ? "thisOpenid11111111111:" : "thisOpenid2222222222222:");
  // An id of 0 or 1 characters is replaced by the device's and stored, because VisitorLogin reads
  // the stored value and must send the same id as this check.
  if (openId.size() < kShortestOpenId) {
    openId = DeviceInfo::GetUID();
    platform::preferences::SetString(kOpenIdKey, openId);
  }
  m_TempDict.clear();
  account_fields::Add(m_TempDict, "openId", openId);
  Request<account::VersionData>(HttpApi::checkVersion, kExitQuits, LockRule::AfterCallback,
                                &AccountManager::VersionData, HasBody<account::VersionData>, {}, {});
}

void AccountManager::VisitorLogin() {
  m_TempDict.clear();
  account_fields::Add(m_TempDict, "openId", OpenID());
  Request<account::LoginData>(
      HttpApi::visitorLogin, kExitQuits, LockRule::None, &AccountManager::LoginData,
      [](const account::LoginData& login) { return login.body && login.body->user; },
      [](account::LoginData& login) { net::http::HttpServerManager::Uid = std::to_string(login.body->user->id); },
      engine::Action::Unowned([this] { m_Action(); }));
}

// What answers grant.

void AccountManager::GetReward(const account::Reward& reward) {
  // Amounts are added to the current totals, so applying the same reward twice would credit it
  // twice.
  PlayerData::Coin += reward.gold;
  PlayerData::Gem += reward.diamond;
  PlayerData::Energy += reward.energy;
  PlayerData::curExp += reward.exp;
  // The counts kept in PropsData are skipped while it is null, but the currencies above and the
  // backpack below are still applied.
  if (PlayerData::PropsData) {
    PlayerData::PropsData->changeResurrectionCoin(reward.resurrection);
    PlayerData::PropsData->changeGene(reward.gene);
    PlayerData::PropsData->changeAriesChestKey(reward.whiteSheepKey);
    PlayerData::PropsData->changeBlackChestKey(reward.blackSheepKey);
  }
  UpdataBackpack(reward.backpack, false);
}

// Brings entries of the two handled types into the player's item lists: a known id is refreshed in
// place, an unknown one is added and announced. With no list or no player it does nothing. With
// reset the hero or equipment list is refreshed as well.
void AccountManager::UpdataBackpack(const std::optional<std::vector<account::Backpack>>& backpack, bool reset) {
  game::PlayerData* player = GameData::PlayerData.get();
  if (!backpack || !player) return;
  for (const account::Backpack& entry : *backpack) {
    if (entry.type != account::kBackpackHero && entry.type != account::kBackpackEquipment) continue;
    const bool hero = entry.type == account::kBackpackHero;
    PlayerData::Items& kind = hero ? player->AllRoleItemDatas : player->AllEquipItemDatas;
    const std::string nameId = entry.itemId.value_or("");
    const auto refresh = [&](BackpackItemData& item) {
      item.RefreshData(entry.id, nameId, entry.lv, entry.amount, static_cast<BackpackItemType>(entry.type),
                       static_cast<EquipType>(entry.subtype), static_cast<QualityType>(entry.quality), entry.status);
    };
    // The lobby builds the hero and equipment lists from the owned items, so those are what tells a known id.
    const bool owned = std::any_of(player->backpackItemDatas.begin(), player->backpackItemDatas.end(),
                                   [&](const auto& item) { return item->ItemId == entry.id; });
    if (owned) {
      // No early exit, so every owned item with this id is refreshed, not just the first.
      for (const auto& item : player->backpackItemDatas) {
        if (item->ItemId == entry.id) refresh(*item);
      }
      // The hero and equipment lists may hold objects of their own for the same id, so a reset
      // updates those too.
      if (reset) {
        for (const auto& item : kind) {
          if (item->ItemId == entry.id) refresh(*item);
        }
      }
      continue;
    }
    auto item = std::make_shared<BackpackItemData>(
        entry.id, nameId, entry.lv, entry.amount, static_cast<BackpackItemType>(entry.type),
        static_cast<EquipType>(entry.subtype), static_cast<QualityType>(entry.quality), entry.status);
    player->backpackItemDatas.push_back(item);
    // The item is already in the owned list at this point; only the announcements are left out
    // when there is no lobby to receive them.
    if (!LobbyUIController::Instance) continue;
    ItemCreated(item);
    if (hero) RoleObtained(nameId);
  }
}

}  // namespace game
