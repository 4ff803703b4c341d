/*
 * Lists the player's unworn pieces in the grid, binds the worn ones to their slots, and keeps
 * totals and red dots current. The lists are derived: `Rebuild` refills them from the backpack,
 * `SortEquip` orders the grid's one, and `SetItems` then hands it to the grid, whose cells read
 * `InBackEquips` by index. A change to that list therefore needs a new `SetItems`. The totals run
 * apart from this: tweens move `targetAtk` and `targetHp`, and `Update` copies them to the texts
 * while `isChange` is set.
 */
#include "lobby/collection/equip_view.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/recycling_grid.h"
#include "engine/ui/text.h"
#include "foundation/analytics/analysis_manager.h"
#include "foundation/framework/vosk_singleton.h"
#include "foundation/services/guide/guide_manager.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_weapon_attribute.h"
#include "lobby/collection/card_face.h"
#include "lobby/collection/collection_links.h"
#include "lobby/collection/merge_test.h"
#include "lobby/collection/role_item.h"

namespace game {

REGISTER_BEHAVIOUR(EquipView);

namespace {

/// Language rows of the sort button, by the sort in force.
constexpr int kSortLabels[] = {731, 732, 733};
// Backpack status of a piece sitting in a slot; a piece with another status goes to the grid.
constexpr int kWorn = 2;
/// Where a piece taken off lands, from the second slot.
constexpr engine::Vec3 kTakenOffOffset{10.f, -400.f, 0.f};

void Report(const char* buttonName) {
  const AnalysisParameters parameters{{"level_int", std::to_string(GameData::level_int)}, {"button_name", buttonName}};
  VoskSingleton<AnalysisManager>::Instance().Analysis("gt_all_button_click", &parameters);
}

/// The number a total text shows now; 0 when it shows none.
int Shown(const engine::ui::Text& text) {
  // `from_chars` reads leading digits only and leaves the 0 alone when there are none: "125" gives
  // 125, an empty text 0.
  int value = 0;
  const std::string& shown = text.GetText();
  std::from_chars(shown.data(), shown.data() + shown.size(), value);
  return value;
}

}  // namespace

void EquipView::OnCreate() {
  if (btn_changeRole) btn_changeRole->onClick.Add(this, [this] { OpenHeroList(); });
  if (btn_weapon) btn_weapon->onClick.Add(this, [this] { OpenHeroList(); });
  if (btn_sort) btn_sort->onClick.Add(this, [this] { OnSort(); });
  if (btn_synthetic)
    btn_synthetic->onClick.Add(this, [] {
      CollectionLinks::Bars(false, true);
      CollectionLinks::Open("EquipSyn");
      Report("24");
    });
  // Without a second slot `endPos` stays at zero. A slot at (50, 200, 0) gives (60, -200, 0).
  if (ServiceDecks.size() > 1 && ServiceDecks[1])
    endPos = ServiceDecks[1]->transform().LocalPosition() + kTakenOffOffset;
}

void EquipView::OpenHeroList() {
  CollectionLinks::Bars(false);
  CollectionLinks::Open("Role");
  Report("4");
}

void EquipView::OnShow() {
  // A view made without its widgets (the player state's own tests make one) only holds the slots.
  if (!gridView) return;
  // While the count is 1 or less and the guide is not at the hero draw, the change button is
  // hidden, but the weapon button stays in view and only stops reacting.
  const bool heroButton = PlayerData::LockLevelCount > 1 || CollectionLinks::GuideDraw() == CollectionLinks::kHeroDraw;
  btn_changeRole->object().SetActive(heroButton);
  if (btn_weapon) btn_weapon->SetInteractable(heroButton);
  // The rebuild has to come before the dots: `CanEquip` looks at the slots it binds, and `CanSyn`
  // at the list it refills.
  RefreshEquipItems(sortIndex, nullptr);
  CollectionLinks::RefreshEquipDot();
  // Called for the marks it sets on the cards; the answer is not needed here.
  CanEquip();
  RefreshDots();
  if (const RoleItem* hero = PlayerData::NowUseRoleItem.Get()) {
    if (img_role) img_role->SetSprite("Icons/" + hero->CharId);
    if (img_weaponIcon) {
      img_weaponIcon->SetSprite("Icons/" + Template::static_weapon_attribute::Tables[hero->WeaponId].WeaponId + "A");
    }
    if (text_weaponLevel) text_weaponLevel->SetText(LevelText(hero->Level));
  }
  RefreshValue();
  if (GuideManager::Self) GuideManager::Self->GuideStepAction("guide_equipment", 1);
  WriteSortLabel();
}

void EquipView::OnHide() {
  CollectionLinks::RefreshEquipDot();
  CanEquip();
  RefreshDots();
}

void EquipView::RefreshDots() {
  if (btn_syntheticRedDot) btn_syntheticRedDot->SetActive(CanSyn());
  if (btn_changeRoleRedDot) {
    btn_changeRoleRedDot->SetActive((PlayerData::NowUseRoleItem && PlayerData::NowUseRoleItem->CanUpgrade()) ||
                                    CollectionLinks::AtlasRewardWaits());
  }
}

void EquipView::AddEquipItem() { Rebuild(nullptr, true); }

// The sort covers the whole list, so `unEquip` keeps the first place only under order 0. The grid
// is told last, once size and order are final.
void EquipView::RefreshEquipItems(int sortType, const std::shared_ptr<BackpackItemData>& unEquip) {
  Rebuild(unEquip, false);
  if (sortType != 0) SortEquip(InBackEquips, sortType);
  gridView->SetItems(static_cast<int>(InBackEquips.size()), {this, &EquipView::FillCell});
}

// Needs `GameData::PlayerData` to be set. Of a hero, worn gloves and an unworn belt in the
// backpack, the hero is skipped, the gloves are bound to their slot and the belt is listed; gloves
// and belt both enter `AllEquipItemDatas`.
void EquipView::Rebuild(const std::shared_ptr<BackpackItemData>& unEquip, bool firstBuild) {
  PlayerData& player = *GameData::PlayerData;
  player.AllEquipItemDatas.clear();
  InBackEquips.clear();
  if (unEquip) InBackEquips.push_back(unEquip);
  for (const auto& entry : player.backpackItemDatas) {
    if (entry->EquipType == EquipType::Weapon) continue;
    // This piece already stands at the front. Skipping its entry keeps it from being listed twice,
    // or bound to its slot again if the entry still counts as worn.
    if (unEquip && entry->ItemId == unEquip->ItemId) continue;
    if (!firstBuild || std::ranges::find(player.AllEquipItemDatas, entry) == player.AllEquipItemDatas.end()) {
      player.AllEquipItemDatas.push_back(entry);
    }
    if (entry->Status != kWorn) {
      InBackEquips.push_back(entry);
    } else if (ServiceDeck* slot = SlotOf(entry->EquipType)) {
      slot->Bind(entry->ItemId, entry->NameId, entry->Level, static_cast<int>(entry->QualityType));
      PlayerData::UpdataAttributeData();
    }
  }
  // Only the first build fills the grid from here, in backpack order; later ones leave that to
  // `RefreshEquipItems`, which sorts first.
  if (firstBuild) {
    CollectionLinks::Open("Battle");
    engine::LogInfo(fmt::format("InBackEquips:{}", InBackEquips.size()));
    engine::LogInfo(fmt::format("GameData.PlayerData.AllEquipItemDatas:{}", player.AllEquipItemDatas.size()));
    gridView->SetItems(static_cast<int>(InBackEquips.size()), {this, &EquipView::FillCell});
  }
}

// `index` must lie below the count last given to `SetItems`; `at` throws when the list has shrunk
// without the grid being told.
void EquipView::FillCell(engine::Object& cell, int index) {
  cell.Require<EquipItem>().UpdateContent({.Index = index, .BackpackItemData = InBackEquips.at(index)});
}

// Sorts in place and returns the same list. Level and quality run from high to low (3, 9, 5
// becomes 9, 5, 3), slots from low to high; another `sortType` changes nothing. The sort is not
// stable, so pieces that tie may change places.
EquipView::Items& EquipView::SortEquip(Items& datas, int sortType) {
  if (sortType == kByLevel) {
    std::ranges::sort(datas, [](const auto& a, const auto& b) { return a->Level > b->Level; });
  } else if (sortType == kByQuality) {
    std::ranges::sort(datas, [](const auto& a, const auto& b) { return a->QualityType > b->QualityType; });
  } else if (sortType == kBySlot) {
    std::ranges::sort(datas, [](const auto& a, const auto& b) { return a->EquipType < b->EquipType; });
  }
  return datas;
}

ServiceDeck* EquipView::SlotOf(game::EquipType slot) const {
  for (const auto& deck : ServiceDecks) {
    if (deck && deck->EquipType == static_cast<int>(slot)) return deck.Get();
  }
  return nullptr;
}

// There is no early return once a match is found: cards of a filled slot must also be visited, to
// have their mark set to off.
bool EquipView::CanEquip() const {
  bool any = false;
  const PlayerData* player = GameData::PlayerData.get();
  if (!player) return false;
  for (const auto& deck : ServiceDecks) {
    if (!deck) continue;
    const bool empty = !deck->BindEquip;
    for (const auto& card : player->AllEquips) {
      if (!card || static_cast<int>(card->EquipType) != deck->EquipType) continue;
      card->SetRedDotActive(empty, true);
      any = any || empty;
    }
  }
  return any;
}

bool EquipView::CanSyn() const { return GameData::PlayerData && CanSynAmong(GameData::PlayerData->AllEquipItemDatas); }

// Reads the flag each worn card holds, so the answer is as fresh as that flag.
bool EquipView::GetCanUp() const {
  return std::ranges::any_of(ServiceDecks, [](const engine::Ref<ServiceDeck>& deck) {
    return deck && deck->BindEquip && deck->ObjEquip && deck->ObjEquip->IsCandUp;
  });
}

void EquipView::RefreshValue() {
  if (!text_atkValue || !text_hpValue) return;
  if (isFrist) {
    isFrist = false;
    text_atkValue->SetText(fmt::format("{}", PlayerData::ATK));
    text_hpValue->SetText(fmt::format("{}", PlayerData::HP));
    return;
  }
  // Counting starts from the number on screen, so a new total that arrives in the middle of a
  // count goes on from there.
  targetAtk = Shown(*text_atkValue);
  targetHp = Shown(*text_hpValue);
  isChange = true;
  engine::tween::To(this, &EquipView::targetAtk, PlayerData::ATK, kCountSeconds);
  // Both tweens last equally long, so the callback of this one closes the count for both texts.
  engine::tween::To(this, &EquipView::targetHp, PlayerData::HP, kCountSeconds).OnComplete(this, [this] {
    isChange = false;
    // The last step of the count is the total itself.
    text_atkValue->SetText(fmt::format("{}", PlayerData::ATK));
    text_hpValue->SetText(fmt::format("{}", PlayerData::HP));
  });
}

// `isChange` is raised only after `RefreshValue` has found both texts, which is why they are not
// tested again here.
void EquipView::Update() {
  if (!isChange) return;
  text_atkValue->SetText(fmt::format("{}", targetAtk));
  text_hpValue->SetText(fmt::format("{}", targetHp));
}

void EquipView::WriteSortLabel() {
  // Orders 1 to 3 map to entries 0 to 2, so order 2 shows row 732; order 0 has no label and leaves
  // the text as it is.
  if (btn_sort->object().ChildCount() == 0 || sortIndex < kByLevel || sortIndex > kBySlot) return;
  if (auto* label = btn_sort->object().Child(0).Get<engine::ui::Text>()) {
    label->SetText(MultilingualManager::GetValue(kSortLabels[sortIndex - 1]).value_or(""));
  }
}

void EquipView::OnSort() {
  PressFeedback(btn_sort->transform());
  // Steps 1, 2, 3 and back to 1, since 3 % 3 + 1 is 1. Order 0 is not part of the cycle and stays.
  if (sortIndex >= kByLevel && sortIndex <= kBySlot) sortIndex = sortIndex % kBySlot + 1;
  RefreshEquipItems(sortIndex, nullptr);
  WriteSortLabel();
}

}  // namespace game
