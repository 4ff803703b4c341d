/*
 * Builds the client's account model from the answers that `AccountManager` keeps, reading absent
 * parts as empty records. `InitPlayerData` sets currencies and levels first, then props, guides
 * and artifacts in use, and finally talents and items. Talents have to precede items, because
 * `InitAllItemDatas` ends with `UpdataAttributeData`, which adds the talent sums to the hero's
 * totals.
 */
#include "foundation/state/player_data.h"

#include "foundation/state/game_data.h"
#include "foundation/tables/Template/static_account_level.h"
#include "foundation/tables/tab_get.h"
#include "lobby/collection/role_item.h"
#include "net/account/account_manager.h"
#include "platform/preferences/preferences.h"

namespace game {
namespace {

/// An answer part that has not come reads as its empty record.
template <class Record>
const Record& OrEmpty(const std::optional<Record>& record) {
  // Static, so the returned reference stays valid after the call; one empty record is shared per
  // type.
  static const Record kEmpty{};
  return record ? *record : kEmpty;
}

template <class Body>
const Body& BodyOf(const std::optional<account::AnswerData<Body>>& answer) {
  // The temporary optional is empty, so the result refers to the static record and not to the
  // temporary.
  return answer ? OrEmpty(answer->body) : OrEmpty(std::optional<Body>{});
}

}  // namespace

int& PlayerData::IsFirstOpenFirstPurchase() {
  // The preference is read on the first call only. Callers can change the value through the
  // reference, but that alone does not save it.
  static int value = platform::preferences::GetInt("IsFirstOpenFirstPurchase", 0);
  return value;
}

void PlayerData::SetNowUseRoleItem(engine::Ref<RoleItem> cell) {
  NowUseRoleItem = cell;
  // A null cell clears the card but keeps the remembered hero, which reports can still describe.
  if (cell) RememberRole(*cell);
}

void PlayerData::InitPlayerData() {
  const AccountManager& account = AccountManager::Instance();
  const account::LoginBody& login = BodyOf(account.LoginData);
  const account::Wallet& wallet = OrEmpty(login.wallet);
  const account::LoginGameData& gameData = OrEmpty(login.gameData);
  const std::vector<account::Backpack>& backpack = OrEmpty(gameData.backpack);

  Coin = wallet.curGold;
  Gem = wallet.curDiamond;
  Energy = wallet.curEnergy;
  PlayerLevel = gameData.lv;
  curExp = gameData.exp;
  // Needs `PlayerLevel` from above, as the level selects the row.
  totalExp = Template::static_account_level::Tables[PlayerLevel].AccountExp;
  LockLevelCount = gameData.level;
  const account::MonthCard& monthCard = OrEmpty(BodyOf(account.MonthCardData).monthCard);
  MonthCardLitter = monthCard.monthCardLitter;
  MonthCardPro = monthCard.monthCardPro;

  // A new object, so the additions below do not pile up on the counters of an earlier call.
  PropsData = std::make_unique<game::PropsData>();
  for (const account::Backpack& entry : backpack) {
    if (entry.type == account::kBackpackBlueprint) PropsData->changeDrawings(entry.subtype, entry.amount);
    if (entry.type == account::kBackpackExpBottle) PropsData->changeExpBottle(entry.amount);
  }
  const account::Store& store = OrEmpty(BodyOf(account.StoreData).store);
  PropsData->AriesChestKey += store.whiteSheepKey;
  PropsData->BlackChestKey += store.blackSheepKey;
  PropsData->ResurrectionCoin += gameData.resurrection;
  PropsData->Gene += OrEmpty(gameData.talent).gene;

  for (const std::string& guide : OrEmpty(OrEmpty(login.user).noviceGuide)) {
    // Guide names that `NoviceGuide` does not list are ignored.
    if (int* done = NoviceGuide.Find(guide)) *done = 1;
  }
  // An account whose artifact list has not come has none in use. The list is class-wide: a second login in the
  // same process replaces it rather than adding to it.
  NowUseTreasure.clear();
  for (const account::Artifact& artifact : OrEmpty(BodyOf(account.ArtifactData).artifact)) {
    if (artifact.status != account::kArtifactInLoadout) continue;
    const std::string id = artifact.id.value_or("");
    // `Id` is the table key for this artifact at this level, while `CharId` keeps the account's
    // own id. The first letter decides the type: "W004" is a weapon, "F004" a buff.
    NowUseTreasure.push_back({.Id = TabGet::Get_static_artifact_data_ORDERID(id, artifact.level),
                              .Level = artifact.level,
                              .Type = id.starts_with('W') ? Treasure::kWeapon : Treasure::kBuff,
                              .CharId = id});
  }
  InitTalentData();
  InitAllItemDatas(backpack);
}

void PlayerData::InitAllItemDatas(const std::vector<account::Backpack>& backpack) {
  for (const account::Backpack& entry : backpack) {
    if (account::IsStock(entry)) continue;
    const std::string nameId = entry.itemId.value_or("");
    backpackItemDatas.push_back(std::make_shared<BackpackItemData>(
        entry.id, nameId, entry.lv, entry.amount, static_cast<BackpackItemType>(entry.type),
        static_cast<EquipType>(entry.subtype), static_cast<QualityType>(entry.quality), entry.status));
    // The hero in use is recognised by the weapon subtype together with the in-use status. If
    // several entries match, the last in server order wins.
    if (entry.status == account::kBackpackInUse && entry.subtype == static_cast<int>(EquipType::Weapon)) {
      NowUseRoleItemId = entry.id;
      NowUseRoleCharId = nameId;
      // Stores the hero's key in the character table, not the id of the owned item.
      platform::preferences::SetInt("HERO", TabGet::Get_static_character_attribute_ORDERID(nameId));
    }
  }
  // Runs once after the loop, when the item list and the hero ids are complete.
  UpdataAttributeData();
}

// Linear search by the server's item id; null when nothing owned has it.
std::shared_ptr<BackpackItemData> PlayerData::GetBackpackItem(int itemId) const {
  for (const auto& item : backpackItemDatas) {
    if (item->ItemId == itemId) return item;
  }
  return nullptr;
}

}  // namespace game
