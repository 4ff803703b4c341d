#include "lobby/collection/merge_test.h"

#include "foundation/tables/Template/static_combine_formula.h"
#include "foundation/tables/tab_get.h"

namespace game {

namespace {

/// Merge kinds of `static_combine_formula`: copies of the same item, or any item of the slot and quality.
constexpr int kSameItem = 1;
constexpr int kSameSlot = 2;

bool HasSubGrade(QualityType quality) { return static_cast<int>(quality) % 10 != 0; }
int Tier(QualityType quality) { return static_cast<int>(quality) / 10; }

bool IsMaterialFor(const BackpackItemData& main, const BackpackItemData& other, int kind) {
  if (kind == kSameSlot) {
    if (main.EquipType != other.EquipType) return false;
    return HasSubGrade(main.QualityType) ? Tier(main.QualityType) == Tier(other.QualityType)
                                         : main.QualityType == other.QualityType;
  }
  return kind == kSameItem && main.NameId == other.NameId && main.QualityType == other.QualityType;
}

}  // namespace

bool CanSynAmong(const std::vector<std::shared_ptr<BackpackItemData>>& items) {
  for (const auto& main : items) {
    const auto& formula = Template::static_combine_formula::Tables[TabGet::Get_static_combine_formula_ORDERID(
        static_cast<int>(main->QualityType))];
    int count = 0;
    for (const auto& other : items) {
      // An item with a sub-grade is never a material.
      if (other->ItemId == main->ItemId || HasSubGrade(other->QualityType)) continue;
      if (IsMaterialFor(*main, *other, formula.CostType)) ++count;
    }
    if (count >= formula.CostNum) return true;
  }
  return false;
}

}  // namespace game
