// The hero merge screen: the merge view over hero cards. The hero in use may be the main, never a material.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "lobby/collection/merge_view.h"
#include "lobby/collection/role_item.h"

namespace game {

// Fits the shared merge screen to hero cards: MergeView<RoleItem> is the base, and these overrides
// supply what depends on the card type, such as the list of items, the live cards, the preview of
// the next quality and the refresh after a merge. The constant overrides select hero variants by
// plain number. It adds four text references of its own for the attack and health figures.
class RoleSyntheticView : public MergeView<RoleItem> {
 public:
  // Names the texts of this class on top of the base's fields; a new widget reference belongs in
  // this list as well as among the members.
  FIELDS_FROM(MergeView<RoleItem>, text_nowAtkValue, text_upAtkValue, text_nowHpValue, text_upHpValue)

  void CloseView() override;

 protected:
  Items& KindItems() const override;
  std::vector<engine::Ref<RoleItem>>& LiveCards() const override;
  void WritePreview(const RoleItem& main, QualityType next) override;
  std::array<int, 5> SkillsOf(const RoleItem& card) const override;
  std::string NameKey(const RoleItem& card) const override;
  std::string Placeholder(const RoleItem& slot, bool sameItem) const override;
  void RemoveConsumed(const std::vector<int>& ids) override;
  void RefreshInUse(const std::vector<account::Backpack>& merged) override;
  bool Hero() const override { return true; }
  int OneClickType() const override { return 2; }
  int ReasonRow() const override { return 27; }
  int ResultKind() const override { return 1; }

 private:
  engine::Ref<engine::ui::Text> text_nowAtkValue;
  engine::Ref<engine::ui::Text> text_upAtkValue;
  engine::Ref<engine::ui::Text> text_nowHpValue;
  engine::Ref<engine::ui::Text> text_upHpValue;
};

}  // namespace game
