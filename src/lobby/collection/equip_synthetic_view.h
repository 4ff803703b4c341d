// The equipment merge screen: the merge view over equipment cards, with the drop-down filter of the grid by slot.
// A filter changes the grid only: a chosen main and its filled slots stay.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "lobby/collection/equip_item.h"
#include "lobby/collection/merge_view.h"

namespace game {

class EquipSyntheticView : public MergeView<EquipItem> {
 public:
  /// The grid filter of each of the six buttons: all, gloves, cuirass, shoes, necklace, belt.
  static constexpr int kFilters[] = {-1, 2, 3, 5, 1, 4};

  FIELDS_FROM(MergeView<EquipItem>, text_upValueType, text_nowValue, text_upValue, btn_filtrate, btn_sortBtns,
              img_selectIcon, img_arrow, trans_all, trans_btnRoot)

  void CloseView() override;
  void btnFiltrateEvent();
  /// The grid shows the filter of button `index`; the list closes after the button's feedback.
  void btnsortBtnsEvent(int index);
  void refreshBtnsBG(int index);

  bool isShowBtns = false;

 protected:
  void OnCreate() override;
  Items& KindItems() const override;
  std::vector<engine::Ref<EquipItem>>& LiveCards() const override;
  bool MatchesFilter(const BackpackItemData& entry, int refreshType) const override;
  void WritePreview(const EquipItem& main, QualityType next) override;
  std::array<int, 5> SkillsOf(const EquipItem& card) const override;
  std::string NameKey(const EquipItem& card) const override;
  std::string Placeholder(const EquipItem& slot, bool sameItem) const override;
  void RemoveConsumed(const std::vector<int>& ids) override;
  void RefreshInUse(const std::vector<account::Backpack>& merged) override;
  void OnLeave() override;
  bool Hero() const override { return false; }
  int OneClickType() const override { return 3; }
  int ReasonRow() const override { return 33; }
  int ResultKind() const override { return 2; }

 private:
  void ShowList(bool shown);

  engine::Ref<engine::ui::Text> text_upValueType;
  engine::Ref<engine::ui::Text> text_nowValue;
  engine::Ref<engine::ui::Text> text_upValue;
  engine::Ref<engine::ui::Button> btn_filtrate;
  std::vector<engine::Ref<engine::ui::Button>> btn_sortBtns;
  engine::Ref<engine::ui::Image> img_selectIcon;
  engine::Ref<engine::Object> img_arrow;
  engine::Ref<engine::Object> trans_all;
  engine::Ref<engine::Object> trans_btnRoot;
};

}  // namespace game
