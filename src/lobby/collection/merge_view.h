// What the hero and the equipment merge screens share, written once for either card: the grid of owned items, the
// choice of a main item and its one or two materials by taps (each tapped card flies a copy into its slot), the
// preview of the main after the merge, the merge itself and the one-click merge of everything that can be merged.
// While the screen is shown, the grid's cards of its kind take their marks and taps from here.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "foundation/state/backpack_item_data.h"
#include "lobby/shell/lobby_request.h"
#include "net/records/complex.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class RecyclingGrid;
class Text;
}  // namespace engine::ui

namespace game {

template <class Card>
class MergeView : public engine::Behaviour {
 public:
  using Items = std::vector<std::shared_ptr<BackpackItemData>>;
  /// Seconds a chosen card's copy flies, and the slot row slides, to make room for one or two materials.
  static constexpr float kSlideSeconds = 0.35f;
  static constexpr float kOneMaterialShift = -100.f;
  static constexpr float kTwoMaterialShift = -184.f;
  /// The merge effect plays this long before the result shows.
  static constexpr float kEffectSeconds = 1.7f;
  /// Side of a flying copy.
  static constexpr float kFlyingSize = 168.3f;
  /// The grid's filters: every item, or the chosen main's slot; the equipment screen adds one per slot.
  static constexpr int kAll = -1;
  static constexpr int kCandidates = 0;

  FIELDS(gridView, text_nullSelectTip, trans_SelectTip, text_selectName, text_nowMaxLevel, text_upMaxLevel,
         text_upSkillInfo, trans_Select, trans_img3, trans_img4, slot_2_1, slot_2_2, slot_1_1, slot_select,
         slot_upShown, btn_exit, btn_comp, btn_syn, obj_comp)

  /// The screen of this kind while it is shown, else null.
  static MergeView* Active();

  void SelectSynItem(Card& card);
  /// Empties the material slot `slot`, or with `isMat` false drops the whole choice.
  void SetDown(Card* slot, bool isMat);
  void RefreshEquips(int refreshType);
  /// Fills the preview for the main slot card, or clears it.
  void refreTipInfo(Card* main);
  void reductionView();
  /// The flying copy of a tapped card, over the screen at the card's place.
  engine::Object& insNewItem(Card& card);
  /// A grid card filled while the screen is shown takes its marks from the choice.
  void ApplyStates(Card& card, const BackpackItemData& entry);
  /// A grid card's tap, after its press feedback.
  void OnCardTap(Card& card);
  virtual void CloseView() = 0;

  /// The main slot card while a main is chosen.
  engine::Ref<Card> SynItem;
  /// The chosen main takes one material, not two.
  bool IsOne = false;
  /// The grid's items, in its order.
  Items shownItems;

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;
  void Update() override;

  /// The kind's owned entries and live grid cards.
  virtual Items& KindItems() const = 0;
  virtual std::vector<engine::Ref<Card>>& LiveCards() const = 0;
  /// Whether an entry belongs in the grid for a filter other than all or the candidates.
  virtual bool MatchesFilter(const BackpackItemData&, int) const { return false; }
  /// The main's values now and after the merge.
  virtual void WritePreview(const Card& main, QualityType next) = 0;
  virtual std::array<int, 5> SkillsOf(const Card& card) const = 0;
  virtual std::string NameKey(const Card& card) const = 0;
  /// A material slot's picture while empty: the item itself, or a sign of any item of the slot.
  virtual std::string Placeholder(const Card& slot, bool sameItem) const = 0;
  /// The consumed items leave the owned lists.
  virtual void RemoveConsumed(const std::vector<int>& ids) = 0;
  /// The merged items in use bring their new values to the totals.
  virtual void RefreshInUse(const std::vector<account::Backpack>& merged) = 0;
  virtual void OnLeave() {}
  virtual bool Hero() const = 0;
  virtual int OneClickType() const = 0;
  /// Reason row of the analytics of what a merge gave.
  virtual int ReasonRow() const = 0;
  /// What the result view shows: 1 heroes, 2 equipment.
  virtual int ResultKind() const = 0;

  engine::Ref<engine::ui::RecyclingGrid> gridView;
  engine::Ref<engine::Object> text_nullSelectTip;
  engine::Ref<engine::Object> trans_SelectTip;
  engine::Ref<engine::ui::Text> text_selectName;
  engine::Ref<engine::ui::Text> text_nowMaxLevel;
  engine::Ref<engine::ui::Text> text_upMaxLevel;
  engine::Ref<engine::ui::Text> text_upSkillInfo;
  engine::Ref<engine::Object> trans_Select;
  engine::Ref<engine::Object> trans_img3;
  engine::Ref<engine::Object> trans_img4;
  engine::Ref<Card> slot_2_1;
  engine::Ref<Card> slot_2_2;
  engine::Ref<Card> slot_1_1;
  engine::Ref<Card> slot_select;
  engine::Ref<Card> slot_upShown;
  engine::Ref<engine::ui::Button> btn_exit;
  engine::Ref<engine::ui::Button> btn_comp;
  engine::Ref<engine::ui::Button> btn_syn;
  engine::Ref<engine::Object> obj_comp;

 private:
  void FillCell(engine::Object& cell, int index);
  std::vector<Card*> MaterialSlots() const;
  /// Flies a copy of `card` to `target`, whose row slides by `shift` meanwhile; `landed` runs on arrival.
  void Fly(Card& card, Card& target, float shift, std::function<void()> landed);
  void FillMaterial(Card& card, Card& slot);
  void compBtnEvent();
  /// Reads and reports the merge answer just in, and brings its items in use to the totals.
  account::Complex TakeAnswer();
  void Merged();
  void ShowReward();
  void synBtnEvent();
  std::shared_ptr<BackpackItemData> MainEntry() const;

  /// The screen of this kind that is shown.
  static inline engine::Ref<MergeView> shown;
  LobbyRequest mergeRequest, oneClickRequest;
  /// The answer that the merge effect leads to, kept from its arrival.
  account::Complex answer;
};

}  // namespace game
