/*
 * Moves an account's currencies, stocks and items in the AccountState it is given, and writes a
 * ledger row for each booked currency change. Charge takes, Credit adds, and Grant is a Credit
 * that also shows in the reward. GrantGroup picks the rows of a reward group and hands them to
 * GrantItem, which ends in Grant, ChangeStock or AddOwned. A refusal is thrown, so the request's
 * transaction, with the rows already written, is rolled back.
 */
#include "server/ledger.h"

#include <algorithm>
#include <limits>

#include "server/answer_codes.h"
#include "server/refusal.h"
#include "server/server_tables.h"

namespace server {
namespace {

// No amount of anything grows past this; a request that would push it further is refused.
constexpr int kMostHeld = 1'000'000'000;
// Stock entries get ids of their own, apart from owned items, whose ids count up from 1.
constexpr int kStockIdBase = 2'000'000'000;

// Item ids of `static_item_data` that stand for currencies and stocks.
enum ItemId : int {
  kItemGem = 2,
  kItemCoin = 3,
  kItemGene = 4,
  kItemExpBottle = 5,
  kItemFirstBlueprint = 6,
  kItemLastBlueprint = 10,
  kItemRevive = 11,
  kItemWhiteKey = 12,
  kItemBlackKey = 13,
  kItemExp = 14,
  kItemEnergy = 15,
  kItemAnyBlueprint = 16,
  kItemAnyEquipment = 17,
  kItemAnyHero = 18,
  kItemPatrolGoldMinutes = 23,
  kItemPatrolExpMinutes = 24,
};

// The blueprint items hold the stock subtypes from this one on, in order.
constexpr int kFirstBlueprintSubtype = 2;
// Five kinds: items 6 to 10 stand for subtypes 2 to 6.
constexpr int kBlueprintKinds = kItemLastBlueprint - kItemFirstBlueprint + 1;

// Reward group entries of kind 1 are all granted; of kind 2 one is drawn.
constexpr int kGrantAll = 1;
constexpr int kDrawOne = 2;

// The counterpart of SlotOf for the reward. A new currency needs a case in both switches and a
// name in NameOf.
int& RewardSlot(Reward& reward, Currency currency) {
  switch (currency) {
    case Currency::gold: return reward.gold;
    case Currency::diamond: return reward.diamond;
    case Currency::energy: return reward.energy;
    case Currency::exp: return reward.exp;
    case Currency::resurrection: return reward.resurrection;
    case Currency::gene: return reward.gene;
    case Currency::whiteSheepKey: return reward.whiteSheepKey;
    case Currency::blackSheepKey: return reward.blackSheepKey;
  }
  engine::Fail("no such currency");
}

/// Puts an entry in the reward's list, in place of an earlier entry for the same item or stock.
void ListIn(Reward& reward, const Backpack& entry) {
  // The list is created with its first entry, so a reward without items or stocks has none at all.
  if (!reward.backpack) reward.backpack.emplace();
  auto& list = *reward.backpack;
  const auto same = std::ranges::find_if(list, [&](const Backpack& other) { return other.id == entry.id; });
  // Stock entries carry totals, so a later one makes the earlier one stale: 5 bottles and then 3
  // more, from zero, are listed as one entry of 8.
  if (same != list.end()) {
    *same = entry;
  } else {
    list.push_back(entry);
  }
}

/// The patrol's coin or experience rate of the account's progress: the row of the highest level reached.
const tpl::static_award_level* PatrolRate(const AccountState& state) {
  const tpl::static_award_level* best = nullptr;
  for (const auto& row : Tables().awardLevel) {
    // The rows may be in any order; of two with the same level the later wins. With rows for
    // levels 1, 5 and 10, level 7 gets the row of 5. Below the lowest row the result is null.
    if (row.Level <= state.level && (!best || row.Level >= best->Level)) best = &row;
  }
  return best;
}

int& SlotOf(AccountState& state, Currency currency) {
  switch (currency) {
    case Currency::gold: return state.gold;
    case Currency::diamond: return state.diamond;
    case Currency::energy: return state.energy;
    case Currency::exp: return state.exp;
    case Currency::resurrection: return state.resurrection;
    case Currency::gene: return state.gene;
    case Currency::whiteSheepKey: return state.whiteSheepKey;
    case Currency::blackSheepKey: return state.blackSheepKey;
  }
  engine::Fail("no such currency");
}

}  // namespace

// The cast lets one switch serve reading and writing; the amount is copied out and the state is
// not changed.
int HeldIn(const AccountState& state, Currency currency) { return SlotOf(const_cast<AccountState&>(state), currency); }

std::string_view NameOf(Currency currency) {
  constexpr std::string_view kNames[] = {"gold",         "diamond", "energy",        "exp",
                                         "resurrection", "gene",    "whiteSheepKey", "blackSheepKey"};
  // Indexed by the enum's value, so the names must keep the order of `Currency`. They are also
  // stored in the ledger rows: after a rename, BookedTotal would no longer find the old ones.
  return kNames[static_cast<int>(currency)];
}

// Holds references to both arguments, which must outlive it. The seed is taken here, so the call's
// uid must already be set.
Ledger::Ledger(Call& call, AccountState& state)
    : call(call),
      state(state),
      // Draws depend on the account, its history and the moment, so that a seeded run repeats.
      random(static_cast<std::uint64_t>(call.uid) * 0x9e3779b97f4a7c15ull ^ static_cast<std::uint64_t>(call.nowMs) ^
             (static_cast<std::uint64_t>(state.nextItemId) << 32 |
              static_cast<std::uint32_t>(state.lifetime.Get("draws")))) {}

int& Ledger::Slot(Currency currency) { return SlotOf(state, currency); }

int Ledger::Held(Currency currency) const { return HeldIn(state, currency); }

void Ledger::Book(Currency currency, int delta, std::string_view reason) {
  // Zero changes and experience leave no row, in keeping with `kBookedCurrencies`.
  if (delta == 0 || currency == Currency::exp) return;
  call.transaction.Prepare("INSERT INTO ledger (uid, currency, delta, reason, at_ms) VALUES (?, ?, ?, ?, ?)")
      .Bind(1, call.uid)
      .Bind(2, NameOf(currency))
      .Bind(3, delta)
      .Bind(4, reason)
      .Bind(5, call.nowMs)
      .Run();
}

void Ledger::Charge(Currency currency, int amount, std::string_view reason) {
  // A negative price would add to the account, so it counts as a fault of the server and not as a
  // refusal.
  if (amount < 0) engine::Fail("a negative price for {}", reason);
  int& held = Slot(currency);
  if (held < amount)
    Refuse(kCannotAfford, "{} costs {} {}, and the account holds {}", reason, amount, NameOf(currency), held);
  // Held amount and row change together, or the books would no longer sum to the wallet: a price
  // of 30 from 100 leaves 70 and a row of -30.
  held -= amount;
  Book(currency, -amount, reason);
}

void Ledger::Credit(Currency currency, int amount, std::string_view reason) {
  if (amount < 0) engine::Fail("a negative grant for {}", reason);
  int& held = Slot(currency);
  // Compares with the room left, because held + amount could overflow an int. With 999,999,990
  // held the room is 10, and a grant of 20 is refused.
  if (amount > kMostHeld - held) Refuse(kLimitReached, "the account cannot hold more {}", NameOf(currency));
  held += amount;
  Book(currency, amount, reason);
}

void Ledger::Grant(Currency currency, int amount, Reward& reward, std::string_view reason) {
  // Comes first, so that a refused amount is never shown in the reward.
  Credit(currency, amount, reason);
  // Adds rather than assigns: several entries of a group may give the same currency.
  RewardSlot(reward, currency) += amount;
}

// Entries of kind 1 are granted during the pass; those of kind 2 are collected and one is drawn
// afterwards. An id without rows grants nothing.
void Ledger::GrantGroup(int rewardId, Reward& reward, std::string_view reason, GrantRules rules) {
  std::vector<const tpl::static_reward_data*> drawn;
  int weights = 0;
  for (const auto& row : Tables().rewardData) {
    if (row.RewardId != rewardId) continue;
    // The upper bound of Int is exclusive, hence the + 1. Entries of kind 2 use up a roll here as
    // well, though the winner rolls its count anew below; leaving it out would shift the later
    // draws of a seeded run.
    const int count = random.Int(row.ItemMinNum, row.ItemMaxNum + 1);
    if (row.RewardType == kGrantAll) {
      GrantItem(row.ItemType, row.ItemId, row.ItemQuality, count, reward, reason, rules);
    } else if (row.RewardType == kDrawOne && row.DropRate > 0) {
      // Rates of zero or less stay out, so `weights` is above zero whenever there is something to
      // draw.
      drawn.push_back(&row);
      weights += row.DropRate;
    }
  }
  if (drawn.empty()) return;
  int pick = random.Int(0, weights);
  for (const auto* row : drawn) {
    // Subtracts weights until the pick falls below zero. With weights 50, 30 and 20 the pick is 0
    // to 99; a pick of 60 leaves 10 after the first row and -20 after the second, which is
    // granted.
    if ((pick -= row->DropRate) < 0) {
      GrantItem(row->ItemType, row->ItemId, row->ItemQuality, random.Int(row->ItemMinNum, row->ItemMaxNum + 1), reward,
                reason, rules);
      return;
    }
  }
}

void Ledger::GrantItem(int itemType, std::string_view itemId, int quality, int count, Reward& reward,
                       std::string_view reason, GrantRules rules) {
  if (count <= 0) return;
  if (itemType == kRewardEquipment || itemType == kRewardHero) {
    const int type = itemType == kRewardHero ? kBackpackHero : kBackpackEquipment;
    // Owned things do not stack: a count of 3 makes three entries, each with an id of its own.
    for (int i = 0; i < count; ++i) AddOwned(type, itemId, quality, &reward);
    return;
  }
  // The copy gives atoi the terminating zero that a string_view does not promise. Text that is no
  // number becomes 0, which matches no item and grants nothing.
  const int id = std::atoi(std::string(itemId).c_str());
  switch (id) {
    case kItemGem: return Grant(Currency::diamond, count, reward, reason);
    case kItemCoin: return Grant(Currency::gold, count, reward, reason);
    case kItemGene: return Grant(Currency::gene, count, reward, reason);
    case kItemRevive: return Grant(Currency::resurrection, count, reward, reason);
    case kItemWhiteKey: return Grant(Currency::whiteSheepKey, count, reward, reason);
    case kItemBlackKey: return Grant(Currency::blackSheepKey, count, reward, reason);
    case kItemExp: return Grant(Currency::exp, count, reward, reason);
    case kItemEnergy: return Grant(Currency::energy, count, reward, reason);
    case kItemExpBottle:
      // Where the rules exclude a stock the grant is dropped, with nothing given in its place.
      if (rules.bottles) ChangeStock(kBackpackExpBottle, 0, count, &reward, reason);
      return;
    case kItemAnyBlueprint:
      // The kind is rolled once for the whole count, so 3 blueprints are all for the same slot.
      if (rules.blueprints)
        ChangeStock(kBackpackBlueprint, random.Int(kFirstBlueprintSubtype, kFirstBlueprintSubtype + kBlueprintKinds),
                    count, &reward, reason);
      return;
    case kItemAnyEquipment: {
      const auto& gear = Tables().gearData;
      // An empty table leaves nothing to draw from.
      if (gear.Empty()) return;
      for (int i = 0; i < count; ++i) {
        // Each piece is drawn on its own, with equal chances for all rows; only the quality comes
        // from the caller.
        const auto& row = *(gear.begin() + random.Int(0, gear.Count()));
        AddOwned(kBackpackEquipment, row.WeaponId, quality, &reward);
      }
      return;
    }
    case kItemAnyHero: {
      const auto& heroes = Tables().characterAttribute;
      if (heroes.Empty()) return;
      for (int i = 0; i < count; ++i) {
        const auto& row = *(heroes.begin() + random.Int(0, heroes.Count()));
        AddOwned(kBackpackHero, row.CharacterId, quality, &reward);
      }
      return;
    }
    case kItemPatrolGoldMinutes:
    case kItemPatrolExpMinutes: {
      // Counted in minutes of the patrol's present rate.
      const auto* rate = PatrolRate(state);
      if (!rate) return;
      // 30 minutes at a GoldPerMin of 12 give 360 gold. Below the first level with a rate the line
      // above has already returned, and nothing is granted.
      if (id == kItemPatrolGoldMinutes) return Grant(Currency::gold, count * rate->GoldPerMin, reward, reason);
      return Grant(Currency::exp, count * rate->ExpPerMin, reward, reason);
    }
    default:
      if (id >= kItemFirstBlueprint && id <= kItemLastBlueprint) {
        // The slot comes from the item's table row; an id in the range but without a row grants
        // nothing.
        const auto* item = Tables().itemData.Find(id);
        if (rules.blueprints && item) ChangeStock(kBackpackBlueprint, item->SubType, count, &reward, reason);
      }
      // Other items (trophies, gifts, star coins) are shown by the client and kept by nobody.
      return;
  }
}

// Returns the account's own entry. The reward gets a copy, so changes the caller makes afterwards
// do not show there.
Backpack& Ledger::AddOwned(int type, std::string_view itemId, int quality, Reward* reward) {
  Backpack entry{.id = state.nextItemId++,
                 .itemId = std::string(itemId),
                 .type = type,
                 .quality = quality,
                 .lv = 1,
                 .amount = 1,
                 .status = 1};
  if (type == kBackpackHero) {
    entry.subtype = 1;
  } else {
    // Equipment takes its subtype from the gear table; a piece without a row there keeps the
    // default.
    for (const auto& row : Tables().gearData) {
      if (row.WeaponId == itemId) entry.subtype = row.Type;
    }
  }
  state.backpack.push_back(entry);
  if (reward) ListIn(*reward, entry);
  return state.backpack.back();
}

Backpack& Ledger::Owned(int id) {
  for (Backpack& entry : state.backpack) {
    // Stocks share the list with owned items but cannot be addressed by id: their ids are refused
    // like unknown ones.
    if (entry.id == id && !IsStock(entry)) return entry;
  }
  Refuse(kForeign, "the account owns no item {}", id);
}

int Ledger::Stock(int type, int subtype) const {
  for (const Backpack& entry : state.backpack) {
    if (entry.type == type && entry.subtype == subtype) return entry.amount;
  }
  // A stock that was never changed has no entry, which counts as none held.
  return 0;
}

Backpack Ledger::StockEntry(int type, int subtype) const {
  const int itemId =
      type == kBackpackExpBottle ? kItemExpBottle : kItemFirstBlueprint + subtype - kFirstBlueprintSubtype;
  // The id follows from type and subtype, so the same stock has the same id in each answer: type
  // 3, subtype 2 is 2,000,000,032 with item id 6. This stays unique only while subtypes are below
  // 10.
  return {.id = kStockIdBase + type * 10 + subtype,
          .itemId = std::to_string(itemId),
          .type = type,
          .subtype = subtype,
          .quality = 30,
          .lv = 0,
          .amount = Stock(type, subtype),
          .status = 1};
}

// Stocks are not booked; the reason appears only in the refusal.
void Ledger::ChangeStock(int type, int subtype, int change, Reward* reward, std::string_view reason) {
  const int held = Stock(type, subtype);
  // With 3 held and a change of -5 the message names the 2 that are missing.
  if (held + change < 0)
    Refuse(kCannotAfford, "{} needs {} more of stock {}/{}", reason, -change - held, type, subtype);
  if (change > kMostHeld - held) Refuse(kLimitReached, "the stock cannot grow further");
  auto found = std::ranges::find_if(
      state.backpack, [&](const Backpack& entry) { return entry.type == type && entry.subtype == subtype; });
  if (found == state.backpack.end()) {
    // The first change creates the entry; its amount is set just below.
    state.backpack.push_back(StockEntry(type, subtype));
    found = state.backpack.end() - 1;
  }
  found->amount = held + change;
  // StockEntry reads the amount back from the state, so this has to follow the assignment to list
  // the new total.
  if (reward) ListIn(*reward, StockEntry(type, subtype));
}

void Ledger::UseTry(Counts& counts, std::string_view key, int limit) {
  // With a limit of 3, counts of 0, 1 and 2 pass and the fourth try is refused before anything is
  // counted.
  if (counts.Get(key) >= limit) Refuse(kLimitReached, "no tries of {} are left", key);
  counts.Add(key, 1);
}

std::int64_t BookedTotal(Transaction& transaction, std::int64_t uid, Currency currency) {
  // SUM over no rows is NULL; COALESCE makes it 0 for an account without entries.
  Statement sum = transaction.Prepare("SELECT COALESCE(SUM(delta), 0) FROM ledger WHERE uid = ? AND currency = ?");
  sum.Bind(1, uid).Bind(2, NameOf(currency)).Step();
  return sum.Int(0);
}

}  // namespace server
