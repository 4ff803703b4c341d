/*
 * Runs the merge screen for hero cards and equipment cards from one template. The first tap on a
 * grid card chooses the main, later taps fly copies of cards into the material slots, and a slot
 * with ItemId 0 is empty. SynItem steers it all: it is null without a main and points at
 * slot_select otherwise, and reductionView clears it. A manual merge sends the chosen ids, books
 * the answer at once and shows it after the effect; the one-click merge sends only a type and
 * opens the result view.
 */
#include "lobby/collection/merge_view.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/render/material.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/recycling_grid.h"
#include "engine/ui/text.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_gearskill_data.h"
#include "foundation/tables/Template/static_upgrade_data.h"
#include "foundation/tables/tab_get.h"
#include "foundation/utility/vosk_algo.h"
#include "lobby/collection/ani_synthetic_view.h"
#include "lobby/collection/card_face.h"
#include "lobby/collection/collection_links.h"
#include "lobby/collection/collection_reports.h"
#include "lobby/collection/equip_item.h"
#include "lobby/collection/merge_card.h"
#include "lobby/collection/merge_rules.h"
#include "lobby/collection/role_item.h"
#include "lobby/shell/reward_on_lobby_panel.h"
#include "net/account/account_manager.h"

namespace game {

namespace {

/// The manual merge of one main and its materials.
constexpr int kManualMerge = 1;
constexpr const char* kMergeTimer = "ShowReward";
constexpr const char* kInputTimer = "HoldInput";
/// The mains whose next tier unlocks a skill, and that skill's colour, green 0 to red 4.
constexpr std::pair<QualityType, int> kNextTierSkill[] = {
    {QualityType::Superior, 1}, {QualityType::Excellent, 2}, {QualityType::Outstanding_2, 3}, {QualityType::Epic_2, 4}};

// What the merge screens read and write of either card.
const std::string& NameOf(const RoleItem& card) { return card.CharId; }
const std::string& NameOf(const EquipItem& card) { return card.WeaponId; }
int LevelOf(const RoleItem& card) { return card.Level; }
int LevelOf(const EquipItem& card) { return card.level; }
int MaxLevelOf(const RoleItem& card) { return card.MaxLevel; }
int MaxLevelOf(const EquipItem& card) { return card.Maxlevel; }
// Heroes have no worn state, so this is a constant and the hero version of Fill ignores the
// argument. Whether a hero is in use is decided by InUse.
bool WornOf(const RoleItem&) { return false; }
bool WornOf(const EquipItem& card) { return card.IsUse; }
bool InUse(const RoleItem& card) { return card.ItemId == PlayerData::NowUseRoleItemId; }
bool InUse(const EquipItem& card) { return card.IsUse; }
void Fill(RoleItem& card, int itemId, const std::string& nameId, bool, int level, QualityType quality) {
  card.Init(itemId, nameId, level, static_cast<int>(quality));
}
void Fill(EquipItem& card, int itemId, const std::string& nameId, bool worn, int level, QualityType quality) {
  card.InitData(itemId, nameId, worn, level, static_cast<int>(quality), false);
}
void ShowMergeDot(RoleItem& card, bool on) { card.SetRedDotActive(on); }
void ShowMergeDot(EquipItem& card, bool on) {
  card.SetRedDotActive(on, false);
  // An empty slot of the equipment tab means nothing here.
  card.SetRedDotActive(false, true);
}

// The quality is passed apart from the card, so that the preview slot can show the same item one
// step higher.
template <class Card>
void FillLike(Card& card, const Card& from, QualityType quality) {
  Fill(card, from.ItemId, NameOf(from), WornOf(from), LevelOf(from), quality);
}

void SetShown(const engine::Ref<engine::Object>& part, bool shown) {
  if (part) part->SetActive(shown);
}

template <class Card>
void SetShown(const engine::Ref<Card>& card, bool shown) {
  if (card) card->object().SetActive(shown);
}

}  // namespace

template <class Card>
MergeView<Card>* MergeView<Card>::Active() {
  // The view can still be registered while a parent is switched off, so its place in the hierarchy
  // is tested as well.
  MergeView* view = shown.Get();
  return view && view->object().ActiveInHierarchy() ? view : nullptr;
}

template <class Card>
void MergeView<Card>::OnCreate() {
  if (btn_exit) {
    btn_exit->onClick.Add(this, [this] {
      CollectionLinks::Press(btn_exit->transform(), {this, [this] { CloseView(); }});
    });
  }
  mergeRequest.Bind(btn_comp, [this] { compBtnEvent(); });
  oneClickRequest.Bind(btn_syn, [this] {
    // Held before the press animation starts, because the request is sent only when the animation
    // ends and a second press could come in between.
    oneClickRequest.Hold();
    CollectionLinks::Press(btn_syn->transform(), {this, [this] { synBtnEvent(); }});
  });
}

template <class Card>
void MergeView<Card>::OnShow() {
  shown = this;
  LiveCards().clear();
  // The flags have to be written before the grid is filled, since ApplyStates draws each card's
  // dot from its entry.
  merge_rules::SetSynRedDot(KindItems());
  RefreshEquips(kAll);
  if (btn_syn) {
    const bool can = merge_rules::CanOnceSyn(KindItems());
    btn_syn->SetInteractable(can);
    if (auto* picture = btn_syn->object().Get<engine::ui::Image>()) {
      picture->material = can ? engine::render::Material::Normal : engine::render::Material::Grey;
    }
  }
}

template <class Card>
void MergeView<Card>::OnHide() {
  // If another view has registered itself in the meantime, its registration stays.
  if (shown.Get() == this) shown = nullptr;
  LiveCards().clear();
  OnLeave();
  reductionView();
  refreTipInfo(nullptr);
  // The flags sit on the backpack entries and would outlive this screen if they were not cleared.
  for (const auto& item : KindItems()) item->IsCanSyn = false;
}

template <class Card>
void MergeView<Card>::Update() {
  if (!btn_comp) return;
  // The merge button shows only while every slot the main needs is filled. A slot gets its id when
  // the flying copy lands, so the button does not appear before that.
  const bool ready = IsOne ? slot_1_1 && slot_1_1->ItemId != 0
                           : slot_2_1 && slot_2_2 && slot_2_1->ItemId != 0 && slot_2_2->ItemId != 0;
  btn_comp->object().SetActive(SynItem && ready);
}

template <class Card>
std::shared_ptr<BackpackItemData> MergeView<Card>::MainEntry() const {
  // The entry is looked up by id on each call, so callers read the backpack as it is now and not
  // as it was when the main was chosen.
  if (!SynItem || !GameData::PlayerData) return nullptr;
  return GameData::PlayerData->GetBackpackItem(SynItem->ItemId);
}

template <class Card>
void MergeView<Card>::RefreshEquips(int refreshType) {
  const auto main = MainEntry();
  shownItems.clear();
  for (const auto& entry : KindItems()) {
    // The top quality merges no further.
    if (entry->QualityType == QualityType::Legend_2) continue;
    // Types above kCandidates are filters. kCandidates needs a main: without one no entry passes
    // and the grid is empty.
    const bool keep = refreshType == kAll ||
                      (refreshType == kCandidates && main && entry->EquipType == main->EquipType) ||
                      (refreshType > kCandidates && MatchesFilter(*entry, refreshType));
    if (keep) shownItems.push_back(entry);
  }
  // The stable sort keeps the backpack's order among equal qualities. It comes before ListSort,
  // which keeps the order it is given within its groups, so the items after the main still run
  // from high quality to low.
  std::ranges::stable_sort(shownItems, [](const auto& a, const auto& b) { return a->QualityType > b->QualityType; });
  if (refreshType == kCandidates && main) shownItems = merge_rules::ListSort(shownItems, *main);
  if (gridView) gridView->SetItems(static_cast<int>(shownItems.size()), {this, &MergeView::FillCell});
}

template <class Card>
void MergeView<Card>::FillCell(engine::Object& cell, int index) {
  // The index counts into `shownItems` as it stood at the last SetItems, so the list and the
  // grid's count must change together.
  cell.Require<Card>().UpdateContent({.Index = index, .BackpackItemData = shownItems.at(index)});
}

template <class Card>
std::vector<Card*> MergeView<Card>::MaterialSlots() const {
  // Covers both layouts, the pair and the single slot, and may hold null pointers, so callers test
  // each one. Slots of the layout not in use carry id 0 and match no item.
  return {slot_2_1.Get(), slot_2_2.Get(), slot_1_1.Get()};
}

template <class Card>
void MergeView<Card>::ApplyStates(Card& card, const BackpackItemData& entry) {
  card.setImgUpActive(false);
  ShowMergeDot(card, entry.IsCanSyn);
  const auto main = MainEntry();
  if (!main) return card.SetSynState(false, false);
  // The main is settled before the material test: it is marked as chosen and never locked, even
  // when it is in use.
  if (card.ItemId == main->ItemId) return card.SetSynState(true, false);
  const auto slots = MaterialSlots();
  const bool selected = std::ranges::any_of(slots, [&](Card* slot) { return slot && slot->ItemId == card.ItemId; });
  card.SetSynState(selected, merge_rules::IsLockedFor(*main, entry, InUse(card)));
}

template <class Card>
void MergeView<Card>::OnCardTap(Card& card) {
  if (!SynItem) {
    // This has to come before the flight: it sets IsOne and puts the row back at x 0. The row then
    // slides while the copy flies, so the shift aims the copy at the place where the slot will be.
    SelectSynItem(card);
    Fly(card, *slot_select, IsOne ? kOneMaterialShift : kTwoMaterialShift, [this] {
      RefreshEquips(kCandidates);
      refreTipInfo(SynItem.Get());
    });
    return;
  }
  if (card.ItemId == SynItem->ItemId) return SetDown(slot_select.Get(), false);
  // A card that cannot be a material never fills a slot, whatever filter shows it.
  const auto main = MainEntry();
  const auto entry = GameData::PlayerData ? GameData::PlayerData->GetBackpackItem(card.ItemId) : nullptr;
  if (!main || !entry || merge_rules::IsLockedFor(*main, *entry, InUse(card))) return;
  const std::vector<Card*> slots =
      IsOne ? std::vector<Card*>{slot_1_1.Get()} : std::vector<Card*>{slot_2_1.Get(), slot_2_2.Get()};
  // Chosen materials are looked for first, so a second tap takes the item out again instead of
  // putting it into the other slot too.
  for (Card* slot : slots) {
    if (slot && slot->ItemId != 0 && slot->ItemId == card.ItemId) {
      SetDown(slot, true);
      card.SetSynState(false, false);
      return;
    }
  }
  for (Card* slot : slots) {
    if (!slot || slot->ItemId != 0) continue;
    // The slot stays empty until the copy lands, so the card's button is off during the flight and
    // the same item cannot be sent twice. FillMaterial switches it on again.
    card.setBtnClick(false);
    // The landing step runs later, when the card or the slot may be gone, so both are kept as
    // references that are tested before use.
    engine::Ref<Card> tapped = &card;
    engine::Ref<Card> target = slot;
    Fly(card, *slot, 0.f, [this, tapped, target] {
      if (tapped && target) FillMaterial(*tapped, *target);
    });
    // Only the first empty slot is filled. When all are full the loop ends without a flight and
    // the tap has no effect.
    return;
  }
}

template <class Card>
void MergeView<Card>::Fly(Card& card, Card& target, float shift, std::function<void()> landed) {
  // Input is blocked from here until the copy lands, and the completion step below lifts the
  // block.
  CollectionLinks::Busy(false);
  engine::Object& copy = insNewItem(card);
  // The copy is a child of this view, so the target's world centre is turned into the view's local
  // space, which MoveLocal works in.
  const engine::Vec2 end =
      transform().InverseTransformPoint(WorldCentre(target.transform())) + engine::Vec2{shift, 0.f};
  engine::Ref<engine::Object> flying = &copy;
  // The copy lands at the size its slot is drawn, whatever the slot row's scale.
  if (const float width = WorldWidth(copy.transform()); width > 0.f) {
    // The copy starts at scale 1, so the ratio of the widths is its final scale: a copy 200 wide
    // flying to a slot drawn 150 wide shrinks to 0.75. A width of 0 is left out to avoid the
    // division.
    engine::tween::Scale(copy.transform(), WorldWidth(target.transform()) / width, kSlideSeconds);
  }
  engine::tween::MoveLocal(copy.transform(), end, kSlideSeconds).OnComplete(this, [flying, landed = std::move(landed)] {
    CollectionLinks::NotBusy();
    if (flying) flying->Destroy();
    if (landed) landed();
  });
}

template <class Card>
engine::Object& MergeView<Card>::insNewItem(Card& card) {
  engine::Object& copy = engine::Instantiate(card.object(), &object());
  engine::RectLayout& layout = copy.transform().Layout();
  // With anchors and pivot all in the middle, sizeDelta is the copy's real size and its position
  // is its centre, whatever layout the card had in the grid. This is why the position is set only
  // afterwards.
  layout.anchorMin = layout.anchorMax = layout.pivot = {0.5f, 0.5f};
  layout.sizeDelta = {kFlyingSize, kFlyingSize};
  copy.transform().SetLocalScale(1.f);
  copy.transform().SetLocalPosition(transform().InverseTransformPoint(WorldCentre(card.transform())));
  // The last sibling is drawn over the others, so the copy passes in front of the view's other
  // parts.
  copy.SetAsLastSibling();
  copy.SetActive(true);
  return copy;
}

template <class Card>
void MergeView<Card>::FillMaterial(Card& card, Card& slot) {
  card.setBtnClick(true);
  slot.SetMaterialMASK(false);
  // The slot keeps the quality SelectSynItem gave it, which is the one IsMaterial asks of a
  // material: for a main of quality 41 both are 40.
  Fill(slot, card.ItemId, NameOf(card), WornOf(card), LevelOf(card), slot.QualityType);
  slot.setImgUpActive(false);
  slot.setBtnClick(true);
  slot.setLevelTextActive(true, LevelOf(card));
  engine::Ref<Card> target = &slot;
  slot.RefreshClickAddListener({this, [this, target] {
                                  if (target) SetDown(target.Get(), true);
                                }});
  card.SetSynState(true, false);
}

template <class Card>
void MergeView<Card>::SelectSynItem(Card& card) {
  // Runs first because it clears SynItem and centres the row; after the next line it would undo
  // the new choice.
  reductionView();
  // SynItem points at the slot and not at the tapped card, because the grid refills its cells with
  // other items while the slot keeps the main's id.
  SynItem = slot_select;
  FillLike(*slot_select, card, card.QualityType);
  const merge_rules::Cost cost = merge_rules::CostOf(card.QualityType);
  IsOne = cost.count == 1;
  if (trans_Select) {
    // Copied for the completion step, which runs after the slide and must show the layout this
    // choice asked for even if the member has changed.
    const bool one = IsOne;
    engine::tween::MoveLocalX(trans_Select->transform(), one ? kOneMaterialShift : kTwoMaterialShift, kSlideSeconds)
        .OnComplete(this, [this, one] {
          SetShown(one ? trans_img4 : trans_img3, true);
          for (Card* slot :
               one ? std::vector<Card*>{slot_1_1.Get()} : std::vector<Card*>{slot_2_1.Get(), slot_2_2.Get()}) {
            if (slot) slot->object().SetActive(true);
          }
          SetShown(slot_select, true);
          SetShown(slot_upShown, true);
        });
  }
  const QualityType base = merge_rules::MaterialQuality(card.QualityType);
  for (Card* slot : MaterialSlots()) {
    if (!slot) continue;
    // Id 0 marks the slot as empty, while the main's name and the material quality let it picture
    // what is wanted. When any item of the slot will do, the picture is replaced by a general one.
    Fill(*slot, 0, NameOf(card), WornOf(card), LevelOf(card), base);
    slot->setLevelTextActive(false, 0);
    if (cost.type == merge_rules::kSameSlot) slot->ChangeIcon(Placeholder(*slot, false));
  }
  FillLike(*slot_select, card, card.QualityType);
  // The preview is the main one step up the ladder, so a main of quality 42 is shown as 50.
  FillLike(*slot_upShown, card, merge_rules::NextQuality(card.QualityType));
  for (Card* slot : {slot_2_1.Get(), slot_2_2.Get(), slot_1_1.Get(), slot_select.Get(), slot_upShown.Get()}) {
    if (slot) slot->setImgUpActive(false);
  }
  for (Card* slot : MaterialSlots()) {
    if (!slot) continue;
    engine::Ref<Card> target = slot;
    slot->RefreshClickAddListener({this, [this, target] {
                                     if (target) SetDown(target.Get(), true);
                                   }});
  }
  slot_select->RefreshClickAddListener({this, [this] { SetDown(slot_select.Get(), false); }});
  slot_select->setBtnClick(true);
  slot_upShown->setBtnClick(false);
}

template <class Card>
void MergeView<Card>::SetDown(Card* slot, bool isMat) {
  // Putting the main back ends the whole choice, so `slot` is not read and may be null. SynItem is
  // cleared before the grid refresh, so that the cards are drawn without marks and locks.
  if (!isMat) {
    reductionView();
    refreTipInfo(nullptr);
    RefreshEquips(kAll);
    return;
  }
  if (!slot) return;
  slot->setBtnClick(false);
  slot->SetMaterialMASK(true);
  const bool sameItem = merge_rules::CostOf(slot->QualityType).type == merge_rules::kSameItem;
  slot->ChangeIcon(Placeholder(*slot, sameItem));
  slot->setLevelTextActive(false, 0);
  // The grid card that filled this slot is found by the slot's id, so the id may be set to 0 only
  // after this loop.
  for (const auto& live : LiveCards()) {
    if (!live || live->ItemId != slot->ItemId) continue;
    live->SetSynState(false, false);
  }
  slot->UpdataItemId(0);
}

template <class Card>
void MergeView<Card>::reductionView() {
  if (trans_Select) {
    // A slide still running would move the row away from the centre again and then show the slots
    // that are hidden here.
    engine::tween::KillTarget(trans_Select->transform());
    const engine::Vec3 at = trans_Select->transform().LocalPosition();
    trans_Select->transform().SetLocalPosition(engine::Vec3{0.f, at.y, at.z});
  }
  SetShown(trans_img3, false);
  SetShown(trans_img4, false);
  for (Card* slot : MaterialSlots()) {
    if (!slot) continue;
    slot->object().SetActive(false);
    slot->SetMaterialMASK(true);
    slot->setBtnClick(false);
    slot->setLevelTextActive(false, 0);
    // Emptied even in the layout not in use, because ApplyStates compares a card's id with all
    // three slots.
    slot->UpdataItemId(0);
  }
  for (Card* slot : {slot_select.Get(), slot_upShown.Get()}) {
    if (!slot) continue;
    slot->object().SetActive(false);
    slot->setBtnClick(false);
  }
  SynItem = nullptr;
}

template <class Card>
void MergeView<Card>::refreTipInfo(Card* main) {
  SetShown(text_nullSelectTip, main == nullptr);
  SetShown(trans_SelectTip, main != nullptr);
  // Hidden first, so that a main whose next step brings no skill does not keep the line of the one
  // before it.
  if (text_upSkillInfo) text_upSkillInfo->object().SetActive(false);
  if (!main) return;
  if (text_selectName) text_selectName->SetText(LanguageText(NameKey(*main)));
  if (text_nowMaxLevel) text_nowMaxLevel->SetText(fmt::format("{}", MaxLevelOf(*main)));
  const QualityType next = merge_rules::NextQuality(main->QualityType);
  for (const auto& [quality, colour] : kNextTierSkill) {
    // The colour is an index into the main's skills: a Superior main reads entry 1. Each quality
    // stands in the list once, so at most one line is written.
    const int skill = SkillsOf(*main)[static_cast<std::size_t>(colour)];
    // A colour without a skill has no line to show.
    if (quality != main->QualityType || skill == 0 || !text_upSkillInfo) continue;
    text_upSkillInfo->object().SetActive(true);
    text_upSkillInfo->SetText(
        VoskAlgo::RemoveRichTextColor(LanguageText(Template::static_gearskill_data::Tables[skill].SkillDesc), true));
  }
  // The new level cap comes from the upgrade table's row for the main's slot type and its next
  // quality.
  const auto& nextRow = Template::static_upgrade_data::Tables[TabGet::Get_static_upgrade_data_ORDERID(
      static_cast<int>(main->EquipType), static_cast<int>(next))];
  if (text_upMaxLevel) text_upMaxLevel->SetText(fmt::format("{}", nextRow.LevelCap));
  WritePreview(*main, next);
}

template <class Card>
void MergeView<Card>::compBtnEvent() {
  if (!SynItem) return mergeRequest.End();
  // The main's id stands first and the materials follow: main 12 with materials 34 and 56 gives
  // "[12,34,56]". A missing main or an empty slot ends the request before anything is sent.
  std::string ids = fmt::format("[{}", SynItem->ItemId);
  for (Card* slot : IsOne ? std::vector<Card*>{slot_1_1.Get()} : std::vector<Card*>{slot_2_1.Get(), slot_2_2.Get()}) {
    if (!slot || slot->ItemId == 0) return mergeRequest.End();
    ids += fmt::format(",{}", slot->ItemId);
  }
  ids += "]";
  CollectionLinks::Busy(true);
  mergeRequest.Send(
      net::http::HttpApi::complex,
      [ids](engine::Action done) { AccountManager::Instance().Complex(kManualMerge, ids, std::move(done)); },
      [this] { Merged(); });
}

template <class Card>
account::Complex MergeView<Card>::TakeAnswer() {
  const auto& kept = AccountManager::Instance().ComplexData;
  // If any part of the answer is missing, an empty one stands in, so the steps below find no gold
  // and no items and need no tests of their own.
  account::Complex taken = kept && kept->body && kept->body->complex ? *kept->body->complex : account::Complex{};
  if (taken.gold > 0) {
    PlayerData::UseGetGameCoin("gt_get_res", "coin", "10033", "3", std::to_string(taken.gold),
                               std::to_string(PlayerData::Coin));
  }
  const std::vector<account::Backpack> merged = taken.backpack.value_or(std::vector<account::Backpack>{});
  PlayerData::AnalysisGet(&merged, ReasonRow());
  // A merged main in use counts with its new quality from now on.
  RefreshInUse(merged);
  return taken;
}

template <class Card>
void MergeView<Card>::Merged() {
  // The answer is kept in a member because ShowReward reads it only after the effect's delay.
  answer = TakeAnswer();
  SetShown(obj_comp, true);
  // The lobby takes no input and the merge button stays off until the result shows, so that no second merge
  // starts from a choice the answer has changed. The overlay closes after this step, so it opens again after it.
  mergeRequest.Hold();
  CallAfter(kInputTimer, 0.f, [] { CollectionLinks::Busy(false); });
  CallAfter(kMergeTimer, kEffectSeconds, [this] { ShowReward(); });
}

template <class Card>
void MergeView<Card>::ShowReward() {
  CollectionLinks::NotBusy();
  const std::vector<account::Backpack> merged = answer.backpack.value_or(std::vector<account::Backpack>{});
  if (auto* rewards = CollectionLinks::Find<RewardOnLobbyPanel>()) rewards->OpenPanel(merged, answer.gold, {});
  // Consumed items leave before the grid is rebuilt, or they would be listed once more.
  RemoveConsumed(answer.consumeItem.value_or(std::vector<int>{}));
  RefreshEquips(kAll);
  for (const account::Backpack& entry : merged) {
    // The main is refilled from the answer, so the name reported below is that of the merged item.
    // Without a matching SynItem the name falls back on what is at hand.
    if (SynItem && entry.id == SynItem->ItemId) {
      Fill(*SynItem, entry.id, entry.itemId.value_or(""), entry.status == account::kBackpackInUse, entry.lv,
           static_cast<QualityType>(entry.quality));
    }
    const std::string name = SynItem ? NameOf(*SynItem) : entry.itemId.value_or("");
    // A hero counts as in use when it is the kind of hero in use, a piece when it is worn.
    const bool inUse = Hero() ? PlayerData::NowUseRoleCharId == name : entry.status == account::kBackpackInUse;
    ReportItemChange(Hero(), name, ItemChange::Merge, entry.lv, static_cast<QualityType>(entry.quality), inUse);
  }
  // Comes after the loop, which still reads SynItem, and clears the choice together with its slots
  // and tip.
  SetDown(nullptr, false);
  CollectionLinks::PlaySound(CollectionSfx::kMergeDone);
  SetShown(obj_comp, false);
  // Releases the hold that Merged put on the merge button, now that the old choice is gone.
  mergeRequest.End();
}

template <class Card>
void MergeView<Card>::synBtnEvent() {
  CollectionLinks::Busy(true);
  const int type = OneClickType();
  oneClickRequest.Send(
      net::http::HttpApi::complex,
      [type](engine::Action done) { AccountManager::Instance().Complex(type, std::nullopt, std::move(done)); },
      [this] {
        // Called for its bookkeeping only; the copy it returns is not used here.
        TakeAnswer();
        oneClickRequest.End();
        // The view is opened before it is looked up, and it is told the kind of items only if it
        // is found.
        CollectionLinks::Open("AniSyn");
        if (auto* result = CollectionLinks::Find<AniSyntheticView>()) result->SetItemType(ResultKind());
      });
}

// The member templates are defined in this file alone, so both card types have to be instantiated
// here for other files to link against them.
template class MergeView<RoleItem>;
template class MergeView<EquipItem>;

}  // namespace game
