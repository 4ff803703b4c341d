/*
 * Keeps the hero list in step with the backpack and publishes the hero in use to the rest of the
 * lobby. Rebuild is the centre: it splits the heroes into the one in use, whose data goes into
 * EquipeRole and from there into PlayerData, and the others in InBackRoles, which the grid reads
 * by index through FillCell. A showing and a sort press both go through RefreshRoleItems, which
 * rebuilds, sorts and refills the grid in that order. Update polls the upgrade button, and OnBack
 * may finish the hero guide before it leaves.
 */
#include "lobby/collection/role_view.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/recycling_grid.h"
#include "engine/ui/text.h"
#include "foundation/analytics/analysis_manager.h"
#include "foundation/framework/vosk_singleton.h"
#include "foundation/services/guide/guide_manager.h"
#include "foundation/services/interface/ui_const.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_character_attribute.h"
#include "foundation/tables/Template/static_upgrade_data.h"
#include "foundation/tables/Template/static_weapon_attribute.h"
#include "foundation/tables/tab_get.h"
#include "lobby/collection/card_face.h"
#include "lobby/collection/collection_links.h"
#include "lobby/collection/merge_test.h"
#include "lobby/shell/first_purchase_panel.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(RoleView);

namespace {

/// Language rows of the sort button: the order a press turns to.
constexpr int kSortLabelQuality = 731;
constexpr int kSortLabelLevel = 732;
constexpr const char* kHeroGuide = "guide_character";
constexpr const char* kGearGuide = "guide_equipment";
/// Rows of `static_system_unlock`: the Equip tab and the hero list.
constexpr int kGearSystem = 9;
constexpr int kHeroSystem = 10;

// Tags the click event with the button's code and the current level; `parameters` is a local, so
// the pointer passed on is valid just until this function returns.
void Report(const char* buttonName) {
  const AnalysisParameters parameters{{"level_int", std::to_string(GameData::level_int)}, {"button_name", buttonName}};
  VoskSingleton<AnalysisManager>::Instance().Analysis("gt_all_button_click", &parameters);
}

// Skips a text that is not set, so that RefreshRoleInfos can run on a view with some widgets
// missing.
void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

// Each button is tested first because a view can exist without its widgets.
void RoleView::OnCreate() {
  if (btn_Exit) btn_Exit->onClick.Add(this, [this] { OnBack(); });
  if (btn_sort) btn_sort->onClick.Add(this, [this] { OnSort(); });
  if (btn_upgrade)
    btn_upgrade->onClick.Add(this, [this] {
      // The hero and the link are tested inside the callback, when it runs, not at the moment of
      // the click.
      PressFeedback(btn_upgrade->transform(), {this, [] {
                                                 if (PlayerData::NowUseRoleItem && CollectionLinks::OpenRole) {
                                                   CollectionLinks::OpenRole(*PlayerData::NowUseRoleItem);
                                                 }
                                               }});
    });
  if (btn_synthetic)
    btn_synthetic->onClick.Add(this, [] {
      CollectionLinks::Bars(false, true);
      CollectionLinks::Open("RoleSyn");
      Report("25");
    });
  if (btn_roles)
    btn_roles->onClick.Add(this, [] {
      CollectionLinks::Bars(false);
      CollectionLinks::Open("RoleMap");
    });
  // A hero card published before this point would otherwise leave the texts unwritten until the
  // next rebuild.
  if (PlayerData::NowUseRoleItem) RefreshRoleInfos();
}

void RoleView::OnShow() {
  // A view made without its widgets (the player state's own tests make one) only holds the slots.
  if (!gridView) return;
  // Effects started by PlayFxs stay on until something hides them, so a new showing begins by
  // clearing them.
  StopFxs();
  // The card of the hero in use is refilled first, so that what the view writes is this showing's.
  RefreshRoleItems(sortIndex, nullptr);
  if (GuideManager::Self) GuideManager::Self->GuideStepAction(kHeroGuide, 2);
  RefreshDots();
  WriteSortLabel();
}

// The cards may have changed while the list was open, so the dots here and on the equipment tab
// are worked out again on leaving.
void RoleView::OnHide() {
  RefreshDots();
  CollectionLinks::RefreshEquipDot();
}

// Polled every frame, so the button follows any change in CanUpgrade without an event; with no
// hero in use it is hidden.
void RoleView::Update() {
  if (!btn_upgrade) return;
  const bool canUpgrade = PlayerData::NowUseRoleItem && PlayerData::NowUseRoleItem->CanUpgrade();
  // The parent is switched too, since an active button under an inactive parent would stay
  // invisible.
  if (btn_upgrade->object().Parent()) btn_upgrade->object().Parent()->SetActive(canUpgrade);
  btn_upgrade->object().SetActive(canUpgrade);
  if (btn_upgradeRedDot) btn_upgradeRedDot->SetActive(canUpgrade);
}

void RoleView::RefreshDots() {
  if (btn_syntheticRedDot) btn_syntheticRedDot->SetActive(CanSyn());
  if (btn_rolesRedDot) btn_rolesRedDot->SetActive(CollectionLinks::AtlasRewardWaits());
}

void RoleView::AddRoleItem() { Rebuild(nullptr, true); }

// Needs gridView. Rebuild is told that this is not the first build, so the grid is filled once,
// after the sort, and not first in backpack order.
void RoleView::RefreshRoleItems(int sortType, const std::shared_ptr<BackpackItemData>& unEquip) {
  Rebuild(unEquip, false);
  if (sortType != 0) SortRole(InBackRoles, sortType);
  gridView->SetItems(static_cast<int>(InBackRoles.size()), {this, &RoleView::FillCell});
}

// Needs GameData::PlayerData, and EquipeRole once the hero in use turns up in the backpack. With
// five heroes owned, one of them in use and no `unEquip`, AllRoleItemDatas ends with five entries
// and InBackRoles with four.
void RoleView::Rebuild(const std::shared_ptr<BackpackItemData>& unEquip, bool firstBuild) {
  PlayerData& player = *GameData::PlayerData;
  InBackRoles.clear();
  player.AllRoleItemDatas.clear();
  // Goes in ahead of the loop to take the first place; the loop then skips the same ItemId so that
  // the hero is not listed twice.
  if (unEquip) InBackRoles.push_back(unEquip);
  for (const auto& entry : player.backpackItemDatas) {
    // Hero cards are the backpack entries whose type is EquipType::Weapon; other gear is passed
    // over.
    if (entry->EquipType != EquipType::Weapon) continue;
    if (unEquip && entry->ItemId == unEquip->ItemId) continue;
    // Compares shared pointers, so it keeps out a repeat of the same entry object, not two cards
    // with equal contents.
    if (std::ranges::find(player.AllRoleItemDatas, entry) == player.AllRoleItemDatas.end()) {
      player.AllRoleItemDatas.push_back(entry);
    }
    if (entry->ItemId == PlayerData::NowUseRoleItemId) {
      // The card is filled before it is published, so readers of NowUseRoleItem find the current
      // level and quality.
      EquipeRole->Init(entry->ItemId, entry->NameId, entry->Level, static_cast<int>(entry->QualityType));
      PlayerData::SetNowUseRoleItem(EquipeRole);
    } else {
      InBackRoles.push_back(entry);
    }
  }
  engine::LogInfo(fmt::format("InBackRoles:{}", InBackRoles.size()));
  engine::LogInfo(fmt::format("GameData.PlayerData.AllRoleItemDatas:{}", player.AllRoleItemDatas.size()));
  // Recompute the totals from the card just refilled, then write them.
  PlayerData::UpdataAttributeData();
  // With no hero in use the texts and the portrait keep what they had.
  if (PlayerData::NowUseRoleItem) {
    RefreshRoleInfos();
    RefreshShowRole();
  }
  // On the first build the grid is filled here in backpack order, as AddRoleItem does no sort.
  if (firstBuild) gridView->SetItems(static_cast<int>(InBackRoles.size()), {this, &RoleView::FillCell});
}

// `index` follows the count given to SetItems; after InBackRoles changes size the grid needs a new
// SetItems, since at() throws past the end.
void RoleView::FillCell(engine::Object& cell, int index) {
  cell.Require<RoleItem>().UpdateContent({.Index = index, .BackpackItemData = InBackRoles.at(index)});
}

// Sorts in place, highest first, and returns the same list. Any other `sortType` leaves the order
// alone. The sort is not stable, so heroes of equal level or quality may change places between
// calls.
RoleView::Items& RoleView::SortRole(Items& datas, int sortType) {
  if (sortType == kByLevel) {
    std::ranges::sort(datas, [](const auto& a, const auto& b) { return a->Level > b->Level; });
  } else if (sortType == kByQuality) {
    std::ranges::sort(datas, [](const auto& a, const auto& b) { return a->QualityType > b->QualityType; });
  }
  return datas;
}

// Dereferences the hero in use, so callers test PlayerData::NowUseRoleItem first.
void RoleView::RefreshRoleInfos() {
  const RoleItem& hero = *PlayerData::NowUseRoleItem;
  using Template::static_weapon_attribute;
  // Weapon and skill are both rows of the same table, the one found by WeaponId and the other by
  // SkillId.
  const static_weapon_attribute& weapon = static_weapon_attribute::Tables[hero.WeaponId];
  const static_weapon_attribute& skill = static_weapon_attribute::Tables[hero.SkillId];
  if (img_skillIcon) img_skillIcon->SetSprite("Icons/" + skill.WeaponId);
  // The weapon picture takes an extra "A" after its id and the skill picture does not: an id of W5
  // would give Icons/W5A here and Icons/W5 above.
  if (img_weaponIcon) img_weaponIcon->SetSprite("Icons/" + weapon.WeaponId + "A");
  SetText(text_name, LanguageText(Template::static_character_attribute::Tables[hero.OrderId].Name));
  SetText(text_level, LevelText(hero.Level));
  SetText(text_atk, fmt::format("{}", hero.Dph));
  SetText(text_hp, fmt::format("{}", hero.HP));
  SetText(text_weaponName, LanguageText(weapon.Name));
  SetText(text_weaponSkillInfo, LanguageText(weapon.Desc));
  SetText(text_SkillName, LanguageText(skill.Name));
  SetText(text_roleSkillInfo, LanguageText(skill.Desc));
  // The quality's wording comes from the upgrade table, whose row id is looked up from the kind 1
  // and the quality number; the colour comes from UIConst.
  if (text_quality) {
    const auto& upgrade = Template::static_upgrade_data::Tables[TabGet::Get_static_upgrade_data_ORDERID(
        1, static_cast<int>(hero.QualityType))];
    text_quality->SetText(LanguageText(upgrade.QualityDesc));
    text_quality->color = UIConst::GetQualityColor(hero.QualityType);
  }
}

void RoleView::RefreshShowRole() {
  if (img_role && PlayerData::NowUseRoleCharId) img_role->SetSprite("Icons/" + *PlayerData::NowUseRoleCharId);
}

void RoleView::PlayFxs() {
  for (const auto& fx : Fxs) {
    if (fx) fx->SetActive(true);
  }
}

void RoleView::StopFxs() {
  for (const auto& fx : Fxs) {
    if (fx) fx->SetActive(false);
  }
}

// Looks at every hero in AllRoleItemDatas, the one in use included, so the answer is as fresh as
// the last Rebuild.
bool RoleView::CanSyn() const { return GameData::PlayerData && CanSynAmong(GameData::PlayerData->AllRoleItemDatas); }

void RoleView::WriteSortLabel() {
  // The label is the button's first child; a button without one is left as it is.
  if (btn_sort->object().ChildCount() == 0) return;
  if (auto* label = btn_sort->object().Child(0).Get<engine::ui::Text>()) {
    label->SetText(
        MultilingualManager::GetValue(sortIndex == kByLevel ? kSortLabelQuality : kSortLabelLevel).value_or(""));
  }
}

// Swaps between the two orders; a sortIndex of 0 stays 0. The index changes before the refresh and
// the label, as both read it.
void RoleView::OnSort() {
  PressFeedback(btn_sort->transform());
  if (sortIndex == kByLevel) {
    sortIndex = kByQuality;
  } else if (sortIndex == kByQuality) {
    sortIndex = kByLevel;
  }
  RefreshRoleItems(sortIndex, nullptr);
  WriteSortLabel();
}

void RoleView::OnBack() {
  PressFeedback(btn_Exit->transform());
  // Opened from another tab, the list returns to the equipment tab and leaves the guide untouched.
  if (!CollectionLinks::AtHomeTab()) {
    CollectionLinks::Open("Equip");
  } else if (GuideManager::Self) {
    // Back to the home tab ends the hero guide; a guide already ended runs the follow-up at once.
    GuideManager::Self->CompleteGuide(kHeroGuide, {this, &RoleView::BackHome});
  } else {
    BackHome();
  }
  // Runs on all three paths, and can come before BackHome when the guide calls back later.
  CollectionLinks::Bars(true);
}

void RoleView::BackHome() {
  // The heroes system is open on this client from here on, whatever the server lists.
  if (auto& login = AccountManager::Instance().LoginData; login && login->body && login->body->gameData) {
    auto& unlocked = login->body->gameData->systemUnlock;
    // The list is optional in the login data, so it is created before the first entry goes in.
    if (!unlocked) unlocked.emplace();
    unlocked->push_back(kHeroSystem);
  }
  CollectionLinks::Open("Battle");
  // A stored 0 means that the equipment guide has not been completed.
  const bool gearGuideLeft = PlayerData::NoviceGuide[kGearGuide] == 0;
  // At most one follow-up opens: a count of 2 announces the equipment system if the guide draw is
  // the hero draw, a count of 1 opens the purchase panel, and other cases just return to the
  // battle tab.
  if (PlayerData::LockLevelCount == 2 && gearGuideLeft && CollectionLinks::GuideDraw() == CollectionLinks::kHeroDraw) {
    CollectionLinks::AnnounceSystem(kGearSystem);
  } else if (PlayerData::LockLevelCount == 1 && gearGuideLeft) {
    FirstPurchasePanel::OpenFirstTime();
  }
}

}  // namespace game
