/*
 * Answers what can merge with what from the fixed quality ladder and the cost rows of the merge
 * table. The tens of a quality's value are its tier and the last digit its sub-grade, so tiers are
 * compared by plain arithmetic. Locks, grid order and the one-click test rest on IsMaterial, while
 * the red dots count by a rule of their own.
 */
#include "lobby/collection/merge_rules.h"

#include <algorithm>

#include "foundation/tables/Template/static_combine_formula.h"
#include "foundation/tables/tab_get.h"

namespace game::merge_rules {

namespace {

// The order matters: NextQuality steps to the neighbour on the right, so a new quality has to
// stand at its place in the climb.
constexpr QualityType kLadder[] = {QualityType::Common,      QualityType::Superior,      QualityType::Excellent,
                                   QualityType::Outstanding, QualityType::Outstanding_1, QualityType::Outstanding_2,
                                   QualityType::Epic,        QualityType::Epic_1,        QualityType::Epic_2,
                                   QualityType::Legend,      QualityType::Legend_1,      QualityType::Legend_2};

int Value(QualityType quality) { return static_cast<int>(quality); }

/// The materials the red dot counts for `main`: the same slot and tier for a sub-grade main, else copies of its
/// quality (the same item, or any item of the slot).
bool CountsForDot(const BackpackItemData& main, const BackpackItemData& other, const Cost& cost) {
  if (HasSubGrade(main.QualityType) || cost.type != kSameSlot) {
    if (cost.type == kSameSlot)
      return other.EquipType == main.EquipType && Tier(other.QualityType) == Tier(main.QualityType);
    return cost.type == kSameItem && other.NameId == main.NameId && other.QualityType == main.QualityType;
  }
  return other.EquipType == main.EquipType && other.QualityType == main.QualityType;
}

bool HasDot(const BackpackItemData& main, const Items& items) {
  const Cost cost = CostOf(main.QualityType);
  int count = 0;
  for (const auto& other : items) {
    // An item with a sub-grade is never a material.
    if (other->ItemId == main.ItemId || HasSubGrade(other->QualityType)) continue;
    if (CountsForDot(main, *other, cost)) ++count;
  }
  return count >= cost.count;
}

/// Mains the one-click merge can take: those that take copies of themselves, below the top of the ladder.
bool OneClickMain(QualityType quality) { return CostOf(quality).type == kSameItem && NextQuality(quality) != quality; }

}  // namespace

Cost CostOf(QualityType quality) {
  const auto& row =
      Template::static_combine_formula::Tables[TabGet::Get_static_combine_formula_ORDERID(Value(quality))];
  return {.type = row.CostType, .count = row.CostNum};
}

QualityType NextQuality(QualityType quality) {
  const auto* at = std::ranges::find(kLadder, quality);
  // A quality that is not on the ladder comes back unchanged, as the top does. OneClickMain relies
  // on this to tell that there is no further step.
  if (at == std::end(kLadder) || at + 1 == std::end(kLadder)) return quality;
  return *(at + 1);
}

bool HasSubGrade(QualityType quality) { return Value(quality) % 10 != 0; }

int Tier(QualityType quality) { return Value(quality) / 10; }

QualityType MaterialQuality(QualityType main) { return static_cast<QualityType>(Tier(main) * 10); }

bool IsMaterial(const BackpackItemData& main, const BackpackItemData& other) {
  if (other.ItemId == main.ItemId || HasSubGrade(other.QualityType)) return false;
  if (other.EquipType != main.EquipType || other.QualityType != MaterialQuality(main.QualityType)) return false;
  return CostOf(main.QualityType).type != kSameItem || other.NameId == main.NameId;
}

bool IsLockedFor(const BackpackItemData& main, const BackpackItemData& card, bool inUse) {
  // Tested first, because an item is never its own material and the chosen main would otherwise
  // lock itself.
  if (card.ItemId == main.ItemId) return false;
  return inUse || !IsMaterial(main, card);
}

// Each pass keeps the given order within its group. For a main of quality 41 the candidates have
// quality 40, which differs from the main's, so the last pass has to look them up in `sorted` or
// they would appear twice.
Items ListSort(const Items& datas, const BackpackItemData& main) {
  Items sorted;
  for (const auto& entry : datas) {
    if (IsMaterial(main, *entry)) sorted.push_back(entry);
  }
  for (const auto& entry : datas) {
    if (entry->ItemId == main.ItemId) sorted.push_back(entry);
  }
  for (const auto& entry : datas) {
    if (entry->ItemId != main.ItemId && entry->QualityType != main.QualityType &&
        std::ranges::find(sorted, entry) == sorted.end()) {
      sorted.push_back(entry);
    }
  }
  return sorted;
}

void SetSynRedDot(const Items& items) {
  for (const auto& item : items) item->IsCanSyn = HasDot(*item, items);
}

bool CanOnceSyn(const Items& items) {
  return std::ranges::any_of(items, [&](const auto& main) {
    if (!OneClickMain(main->QualityType)) return false;
    const int need = CostOf(main->QualityType).count;
    const auto count = std::ranges::count_if(items, [&](const auto& other) { return IsMaterial(*main, *other); });
    // IsMaterial already leaves out the main itself, so the count needs no correction. A row that
    // asks for nothing does not pass.
    return need > 0 && count >= need;
  });
}

// Works the dots out afresh and leaves the stored `IsCanSyn` flags as they are.
bool AnyDot(const Items& items) {
  return std::ranges::any_of(items, [&](const auto& item) { return HasDot(*item, items); });
}

}  // namespace game::merge_rules
