// The one way the server charges and grants. Every change of a currency goes through here, is checked (nothing
// falls below zero, nothing is paid that is not held) and is written as a line of the account's books, so that the
// books always sum to the wallet. Rewards are granted from the reward groups of `static_reward_data` and come
// back as the `Reward` the client applies: the eight amounts as increments, blueprint and bottle stocks as totals.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/random.h"
#include "server/account_state.h"
#include "server/endpoint.h"

namespace server {

enum class Currency { gold, diamond, energy, exp, resurrection, gene, whiteSheepKey, blackSheepKey };

/// The currencies the books keep; experience is spent by levelling, not by a price, and is not among them.
inline constexpr Currency kBookedCurrencies[] = {Currency::gold,         Currency::diamond, Currency::energy,
                                                 Currency::resurrection, Currency::gene,    Currency::whiteSheepKey,
                                                 Currency::blackSheepKey};

/// What a reward entry gives: a plain item by its id, an equipment piece or a hero.
enum RewardItemType : int { kRewardItem = 1, kRewardEquipment = 2, kRewardHero = 3 };

std::string_view NameOf(Currency currency);
/// What the account holds of a currency.
int HeldIn(const AccountState& state, Currency currency);

/// Where a grant is shown decides what it may hold: the client shows stock changes only in its reward pop-ups.
struct GrantRules {
  bool blueprints = true;
  bool bottles = true;
};
inline constexpr GrantRules kNoStocks{.blueprints = false, .bottles = false};

class Ledger {
 public:
  Ledger(Call& call, AccountState& state);

  AccountState& State() { return state; }
  std::int64_t Now() const { return call.nowMs; }
  const server::Form& Form() const { return call.form; }
  const ServerSettings& Settings() const { return call.settings; }
  engine::Random& Random() { return random; }

  int Held(Currency currency) const;
  /// Takes a price the account must hold; refuses with `kCannotAfford` otherwise.
  void Charge(Currency currency, int amount, std::string_view reason);
  /// Adds what the client adds by itself, or what no reward shows. Refuses amounts that would overflow.
  void Credit(Currency currency, int amount, std::string_view reason);
  /// Adds to the account and to `reward`.
  void Grant(Currency currency, int amount, Reward& reward, std::string_view reason);

  /// Grants a reward group: entries of kind 1 all, entries of kind 2 one of them by weight.
  void GrantGroup(int rewardId, Reward& reward, std::string_view reason, GrantRules rules = {});
  /// One entry of a reward group, or an item given by id.
  void GrantItem(int itemType, std::string_view itemId, int quality, int count, Reward& reward, std::string_view reason,
                 GrantRules rules = {});

  /// A new owned hero (type 1) or equipment piece (type 2); listed in `reward` when one is given.
  Backpack& AddOwned(int type, std::string_view itemId, int quality, Reward* reward);
  /// The owned hero or piece with this server id; refuses with `kForeign` when the account has none.
  Backpack& Owned(int id);
  /// The stock of blueprints of a slot (type 3) or of experience bottles (type 4, slot 0).
  int Stock(int type, int subtype) const;
  /// Changes a stock; refuses with `kCannotAfford` below zero. With a `reward`, lists the new total there.
  void ChangeStock(int type, int subtype, int change, Reward* reward, std::string_view reason);
  /// The stock's entry, as the answers list it.
  Backpack StockEntry(int type, int subtype) const;

  /// Counts one more use of a limited try; refuses with `kLimitReached` once `limit` are used.
  void UseTry(Counts& counts, std::string_view key, int limit);

 private:
  int& Slot(Currency currency);
  void Book(Currency currency, int delta, std::string_view reason);

  Call& call;
  AccountState& state;
  engine::Random random;
};

/// The sum of the account's books for a currency; equal to the held amount in a sound account.
std::int64_t BookedTotal(Transaction& transaction, std::int64_t uid, Currency currency);

}  // namespace server
