// Heroes and equipment: wearing, choosing the battle hero, upgrading (the client deducts the coins and the
// materials itself; the server mirrors it and answers the signed coin change), demoting back to level 1, talents,
// and the hero atlas.
#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "server/account_call.h"
#include "server/account_rules.h"
#include "server/answer_codes.h"
#include "server/answer_json.h"
#include "server/refusal.h"
#include "server/server_tables.h"

namespace server {
namespace {

using nlohmann::json;

// ItemUpgrade passes the first and the last value as the bounds of the form's upgradeType, so a
// value added after kDemote also needs that range widened.
enum UpgradeType : int { kUpgradeOnce = 1, kUpgradeMost = 2, kDemote = 3 };
constexpr int kHeroCode = 1;
/// The atlas pays gems once per collected hero, more for the top tier; the rows of `static_config_value` and what
/// is paid when they are missing.
constexpr int kTopTier = 3;
constexpr int kConfigAtlasGems = 22;
constexpr int kConfigAtlasGemsTopTier = 23;
constexpr int kDefaultAtlasGems = 50;
constexpr int kDefaultAtlasGemsTopTier = 100;

// Heroes share one Code in the upgrade table while equipment is looked up by its slot, and in both
// cases CharacterId is matched against the item's quality. Without a matching row the cap is 1, so
// an item at level 1 cannot be upgraded.
int LevelCap(const Backpack& item) {
  const int code = item.type == kBackpackHero ? kHeroCode : item.subtype;
  for (const auto& row : Tables().upgradeData) {
    if (row.Code == code && row.CharacterId == item.quality) return row.LevelCap;
  }
  return 1;
}

/// The coins and materials of one level step from `level`.
std::pair<int, int> StepCost(const Backpack& item, int level) {
  // A generic lambda, because the hero and the gear tables are passed in as they are and only need
  // rows with Level, Gold and Amount.
  const auto step = [&](const auto& table) -> std::optional<std::pair<int, int>> {
    for (const auto& row : table) {
      if (row.Level == level) return std::pair{row.Gold, row.Amount};
    }
    return std::nullopt;
  };
  const auto found = item.type == kBackpackHero ? step(Tables().characterUpgrade) : step(Tables().gearPaper);
  if (found) return *found;
  Refuse(kLimitReached, "no step beyond level {}", level);
}

// Heroes consume experience bottles from slot 0, equipment consumes blueprints of its own slot.
// The answer's gold is the signed change of coins: positive after a demotion, negative after an
// upgrade.
std::string ItemUpgrade(Ledger& ledger) {
  const int id = ledger.Form().Int("id", 1, 1'000'000'000);
  const int type = ledger.Form().Int("upgradeType", kUpgradeOnce, kDemote);
  Backpack& item = ledger.Owned(id);
  const int stockType = item.type == kBackpackHero ? kBackpackExpBottle : kBackpackBlueprint;
  const int stockSlot = item.type == kBackpackHero ? 0 : item.subtype;
  int gold = 0;
  Reward changed;
  if (type == kDemote) {
    int materials = 0;
    // Adds up every step that led to the current level, so an item at level 4 returns the costs of
    // steps 1, 2 and 3. At level 1 the loop does not run and nothing is returned.
    for (int level = 1; level < item.lv; ++level) {
      const auto [coins, amount] = StepCost(item, level);
      gold += coins;
      materials += amount;
    }
    item.lv = 1;
    ledger.Credit(Currency::gold, gold, "demotion");
    ledger.ChangeStock(stockType, stockSlot, materials, nullptr, "demotion");
  } else {
    // For kUpgradeMost this is the distance to the cap; an item already at or above its cap gives
    // zero or less, and the loop below does not run.
    const int steps = type == kUpgradeOnce ? 1 : LevelCap(item) - item.lv;
    for (int step = 0; step < steps && item.lv < LevelCap(item); ++step) {
      const auto [coins, amount] = StepCost(item, item.lv);
      // The most that is affordable: one step the player cannot pay is refused, a longer run stops short.
      if (step > 0 && (ledger.Held(Currency::gold) < coins || ledger.Stock(stockType, stockSlot) < amount)) break;
      ledger.Charge(Currency::gold, coins, "upgrade");
      ledger.ChangeStock(stockType, stockSlot, -amount, nullptr, "upgrade");
      // Two steps costing 100 and 200 coins leave -300 here, which is what the client receives.
      gold -= coins;
      ++item.lv;
    }
    // No step ran, so gold is still 0. An unaffordable first step does not end up here, because
    // the loop's affordability check skips step 0 and leaves the refusal to the charges.
    if (gold == 0) Refuse(kLimitReached, "the item is at its level cap");
    // Counts one upgrade per request, however many levels it gained.
    Progress(ledger, item.type == kBackpackHero ? kTargetHeroUpgrades : kTargetGearUpgrades, 1);
  }
  json backpack = json::array({ToJson(item), ToJson(ledger.StockEntry(stockType, stockSlot))});
  return json{{"gold", gold}, {"backpack", std::move(backpack)}}.dump();
}

std::string UpdateGearStatus(Ledger& ledger) {
  Backpack& piece = ledger.Owned(ledger.Form().Int("id", 1, 1'000'000'000));
  const int status = ledger.Form().Int("gearStatus", 1, 2);
  if (piece.type != kBackpackEquipment) Refuse(kForeign, "only equipment is worn");
  // One piece a slot: wearing a piece takes off the one it replaces.
  if (status == kBackpackInUse) {
    // The loop also resets the chosen piece itself, so its new status has to be written after it.
    for (Backpack& other : ledger.State().backpack) {
      if (other.type == kBackpackEquipment && other.subtype == piece.subtype) other.status = 1;
    }
  }
  piece.status = status;
  return "{}";
}

// Keeps one hero in use: all heroes are reset first, then the chosen one is marked. The type check
// comes before the loop, so a wrong id leaves the current battle hero in place.
std::string ChangeCharacter(Ledger& ledger) {
  Backpack& hero = ledger.Owned(ledger.Form().Int("id", 1, 1'000'000'000));
  if (hero.type != kBackpackHero) Refuse(kForeign, "only a hero goes into battle");
  for (Backpack& other : ledger.State().backpack) {
    if (other.type == kBackpackHero) other.status = 1;
  }
  hero.status = kBackpackInUse;
  return "{}";
}

std::string UnlockTalent(Ledger& ledger) {
  AccountState& state = ledger.State();
  const int id = ledger.Form().Int("id", 1, 100'000);
  const tpl::static_dna_data* talent = nullptr;
  for (const auto& row : Tables().dnaData) {
    if (row.EvolveId == id) talent = &row;
  }
  if (!talent) Refuse(kForeign, "there is no talent {}", id);
  // A reference to the progress of the talent's own track, core or general. Each track stores just
  // the highest id taken, so the comparison below recognises repeats and the assignment at the end
  // writes back to the account.
  int& newest = talent->Core ? state.talentCore : state.talentGeneral;
  // A repeat is accepted and changes nothing.
  if (id <= newest) return "{}";
  if (state.lv < talent->PlayerLevel) Refuse(kNotReached, "the talent needs level {}", talent->PlayerLevel);
  if (talent->Core) {
    // A core talent costs one gene whatever its row says; the row's Gold applies to general
    // talents only.
    ledger.Charge(Currency::gene, 1, "core talent");
  } else {
    ledger.Charge(Currency::gold, talent->Gold, "talent");
  }
  newest = id;
  return "{}";
}

/// The quality after a merge: the next row of the merge table.
int NextQuality(int quality) {
  // The order of the rows defines the ladder, not the size of the numbers: with rows 10, 20, 30,
  // quality 20 sets the flag at the second row and the third row's 30 is returned.
  bool found = false;
  for (const auto& row : Tables().combineFormula) {
    if (found) return row.QualityId;
    found = row.QualityId == quality;
  }
  // Reached for the last row as well as for a quality that is not in the table; callers read 0 as
  // "cannot be merged".
  return 0;
}

const tpl::static_combine_formula* Formula(int quality) {
  for (const auto& row : Tables().combineFormula) {
    if (row.QualityId == quality) return &row;
  }
  return nullptr;
}

/// The quality of a merge's materials: the target's own for a whole tier, the whole tier for a sub-grade (40 for a
/// 41 or a 42).
int MaterialQuality(int quality) { return quality / 10 * 10; }

/// Merges `materials` into `target`: kind 1 of the merge table needs copies of the same item, kind 2 any item of
/// the same slot; both of the material quality. Materials in use are refused.
void Merge(Ledger& ledger, Backpack& target, const std::vector<int>& materials, std::vector<int>& consumed) {
  const auto* formula = Formula(target.quality);
  const int next = NextQuality(target.quality);
  if (!formula || next == 0) Refuse(kLimitReached, "the item is at its highest quality");
  if (static_cast<int>(materials.size()) != formula->CostNum)
    Refuse(kBadInput, "the merge needs {} materials", formula->CostNum);
  // Each id is recorded as soon as it passes, so an id listed twice is refused the second time.
  // The target's quality is raised only after all materials have passed.
  for (const int id : materials) {
    const Backpack& material = ledger.Owned(id);
    const bool sameItem = material.itemId == target.itemId;
    if (id == target.id || material.type != target.type || material.subtype != target.subtype ||
        material.quality != MaterialQuality(target.quality) || (formula->CostType == 1 && !sameItem) ||
        material.status == kBackpackInUse || std::ranges::find(consumed, id) != consumed.end()) {
      Refuse(kForeign, "the item {} cannot be merged into {}", id, target.id);
    }
    consumed.push_back(id);
  }
  target.quality = next;
}

// Type 1 merges the listed materials into one item; types 2 and 3 merge heroes or equipment
// automatically. Consumed items stay in the backpack until the end and are tracked by id, because
// erasing them earlier could invalidate the target reference and the running loops.
std::string Complex(Ledger& ledger) {
  AccountState& state = ledger.State();
  const int type = ledger.Form().Int("complexType", 1, 3);
  std::vector<int> consumed;
  std::vector<int> mergedIds;
  if (type == 1) {
    std::string text = ledger.Form().Text("ids", 256);
    // The length check comes first, so that a lone bracket never reaches the substr below with a
    // negative length.
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') Refuse(kBadInput, "the ids are malformed");
    std::vector<int> ids;
    for (const std::string& piece : engine::Split(text.substr(1, text.size() - 2), ',')) {
      const std::optional<int> id = engine::TryParseInt(piece);
      if (!id || *id < 1) Refuse(kBadInput, "the ids are malformed");
      ids.push_back(*id);
    }
    if (ids.size() < 2) Refuse(kBadInput, "a merge needs an item and its materials");
    // The first id is the target and the rest are its materials: "[5,7,8]" merges 7 and 8 into 5.
    Merge(ledger, ledger.Owned(ids.front()), {ids.begin() + 1, ids.end()}, consumed);
    mergedIds.push_back(ids.front());
  } else {
    // Merges all copies that merge by kind 1, lowest quality first, until none is left.
    const int itemType = type == 2 ? kBackpackHero : kBackpackEquipment;
    // Every merge restarts the scan, since the raised item may now be a target again or a material
    // for another copy. A full pass without a merge ends the loop.
    for (bool merged = true; merged;) {
      merged = false;
      for (Backpack& target : state.backpack) {
        const auto* formula = Formula(target.quality);
        // Items at the top quality have to be skipped here, because Merge would refuse them and
        // with them the whole request.
        if (target.type != itemType || !formula || formula->CostType != 1 || NextQuality(target.quality) == 0 ||
            std::ranges::find(consumed, target.id) != consumed.end()) {
          continue;
        }
        std::vector<int> materials;
        // Picks materials by the same conditions Merge checks, and stops at the number the formula
        // asks for. Keep the two in step, or an automatic merge is refused halfway.
        for (const Backpack& other : state.backpack) {
          if (static_cast<int>(materials.size()) < formula->CostNum && other.id != target.id &&
              other.type == itemType && other.itemId == target.itemId &&
              other.quality == MaterialQuality(target.quality) && other.subtype == target.subtype &&
              other.status != kBackpackInUse && std::ranges::find(consumed, other.id) == consumed.end()) {
            materials.push_back(other.id);
          }
        }
        if (static_cast<int>(materials.size()) < formula->CostNum) continue;
        Merge(ledger, target, materials, consumed);
        mergedIds.push_back(target.id);
        merged = true;
        break;
      }
    }
  }
  json backpack = json::array();
  for (const int id : mergedIds) {
    // An item merged earlier may have served as material afterwards; it is then reported as
    // consumed and not as a result.
    if (std::ranges::find(consumed, id) == consumed.end()) backpack.push_back(ToJson(ledger.Owned(id)));
  }
  // Stock entries are kept whatever their id; only single items can be consumed by a merge.
  std::erase_if(state.backpack, [&](const Backpack& entry) {
    return !IsStock(entry) && std::ranges::find(consumed, entry.id) != consumed.end();
  });
  return json{{"complex", {{"gold", 0}, {"backpack", std::move(backpack)}, {"consumeItem", consumed}}}}.dump();
}

// Any copy counts, whatever its quality or status.
bool OwnsHero(const AccountState& state, std::string_view heroId) {
  return std::ranges::any_of(
      state.backpack, [&](const Backpack& entry) { return entry.type == kBackpackHero && entry.itemId == heroId; });
}

std::string CharacterMapData(Ledger& ledger) {
  const AccountState& state = ledger.State();
  json heroes = json::array();
  for (const auto& hero : Tables().characterAttribute) {
    const bool claimed = state.lifetime.Get("atlas" + hero.CharacterId) != 0;
    // 2 is claimed, 1 owned and still to claim, 0 not owned. The claim is tested first, so a hero
    // stays at 2 even if the account no longer holds a copy.
    heroes.push_back({{"itemId", hero.CharacterId},
                      {"status", claimed                             ? 2
                                 : OwnsHero(state, hero.CharacterId) ? 1
                                                                     : 0}});
  }
  return json{{"characterMap", std::move(heroes)}}.dump();
}

// Pays once per hero id, recorded under the same "atlas" key that CharacterMapData reads.
// Ownership is checked before the claim is looked up, and the claim is written before the gems are
// granted.
std::string CharacterMapAward(Ledger& ledger) {
  AccountState& state = ledger.State();
  const std::string& heroId = ledger.Form().Text("id", 16);
  if (!OwnsHero(state, heroId)) Refuse(kNotReached, "the hero {} is not owned", heroId);
  if (state.lifetime.Get("atlas" + heroId)) Refuse(kAlreadyClaimed, "the atlas reward is taken");
  state.lifetime.Set("atlas" + heroId, 1);
  Reward reward;
  for (const auto& hero : Tables().characterAttribute) {
    if (hero.CharacterId != heroId) continue;
    const bool topTier = hero.Tier == kTopTier;
    // With both config rows missing, a hero of tier 3 pays 100 gems and any other pays 50.
    const int gems = topTier ? Tables().Config(kConfigAtlasGemsTopTier, kDefaultAtlasGemsTopTier)
                             : Tables().Config(kConfigAtlasGems, kDefaultAtlasGems);
    ledger.Grant(Currency::diamond, gems, reward, "hero atlas");
  }
  return RewardAnswer(reward);
}

}  // namespace

REGISTER_ENDPOINTS({.name = "itemUpgrade", .handler = OnAccount(&ItemUpgrade)},
                   {.name = "updateGearStatus", .handler = OnAccount(&UpdateGearStatus)},
                   {.name = "changeCharacter", .handler = OnAccount(&ChangeCharacter)},
                   {.name = "unlockTalent", .handler = OnAccount(&UnlockTalent)},
                   {.name = "complex", .handler = OnAccount(&Complex)},
                   {.name = "getCharacterMapData", .handler = OnAccount(&CharacterMapData)},
                   {.name = "receiveCharacterMapAward", .handler = OnAccount(&CharacterMapAward)});

}  // namespace server
