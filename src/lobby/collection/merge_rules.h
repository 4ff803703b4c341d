// What a merge takes and gives: the quality ladder, the materials a main item accepts, the merge grid's order and
// red dots, and the test behind the one-click merge. The server performs every merge by the same table; these rules
// only steer the screens.
#pragma once

#include <memory>
#include <vector>

#include "foundation/state/backpack_item_data.h"

namespace game::merge_rules {

using Items = std::vector<std::shared_ptr<BackpackItemData>>;

/// Kinds of `static_combine_formula::CostType`: copies of the same hero or gear, or any item of the main's slot.
constexpr int kSameItem = 1;
constexpr int kSameSlot = 2;

struct Cost {
  int type = 0;
  /// Materials a merge takes, 1 or 2.
  int count = 0;
};

/// The row of the merge table for a main of that quality.
Cost CostOf(QualityType quality);
/// One step along 10 → 20 → 30 → 40 → 41 → 42 → 50 → 51 → 52 → 60 → 61 → 62; the top stays.
QualityType NextQuality(QualityType quality);
bool HasSubGrade(QualityType quality);
int Tier(QualityType quality);
/// The quality a main's materials have: its own for a whole tier, the whole tier below a sub-grade (40 for 41 and 42).
QualityType MaterialQuality(QualityType main);
/// Whether `other` can go into a merge of `main`, leaving aside whether it is in use.
bool IsMaterial(const BackpackItemData& main, const BackpackItemData& other);

/// A grid card's lock while a main is chosen: items of another tier or slot, another hero or gear where copies are
/// asked, sub-grades and items in use are locked; the main itself never is.
bool IsLockedFor(const BackpackItemData& main, const BackpackItemData& card, bool inUse);

/// The grid for a chosen main: its candidates in the order given, then the main, then the items of other qualities.
/// Items of the main's quality that are no candidate are left out.
Items ListSort(const Items& datas, const BackpackItemData& main);

/// Sets `IsCanSyn` of every item: enough materials among the others. Items in use count like any other.
void SetSynRedDot(const Items& items);
/// Whether any item would carry the red dot: the dot of the merge buttons of the hero list and the equipment tab.
bool AnyDot(const Items& items);
/// Whether the one-click merge has something to do: a main of a whole tier that takes copies, or of a second
/// sub-grade, with enough materials.
bool CanOnceSyn(const Items& items);

}  // namespace game::merge_rules
