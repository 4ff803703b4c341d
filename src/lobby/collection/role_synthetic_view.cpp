/*
 * Supplies the hero-specific parts of the merge screen: which items and cards it works on, what
 * the next quality would give, and what to refresh after a merge. The numbers come from the hero's
 * table row and the upgrade row of a quality, looked up by hero id. After a merge the hero in use
 * is refilled first, then the player's totals are updated, then the hero list is redrawn, each
 * step relying on the one before.
 */
#include "lobby/collection/role_synthetic_view.h"

#include <fmt/core.h>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/recycling_grid.h"
#include "engine/ui/text.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_character_attribute.h"
#include "foundation/tables/Template/static_upgrade_data.h"
#include "foundation/tables/Template/static_weapon_attribute.h"
#include "foundation/tables/tab_get.h"
#include "lobby/collection/collection_links.h"
#include "lobby/collection/consumed_items.h"
#include "lobby/collection/role_view.h"

namespace game {

REGISTER_BEHAVIOUR(RoleSyntheticView);

namespace {

/// The picture of an empty material slot that any hero fills.
constexpr const char* kAnyHero = "Icons/GenRoleIcon";

const Template::static_character_attribute& HeroRow(const std::string& charId) {
  return Template::static_character_attribute::Tables[TabGet::Get_static_character_attribute_ORDERID(charId)];
}

}  // namespace

// Returns the player's own list by reference, so changes made through it reach the whole lobby.
// PlayerData must exist by then; neither this nor LiveCards checks it.
RoleSyntheticView::Items& RoleSyntheticView::KindItems() const { return GameData::PlayerData->AllRoleItemDatas; }

std::vector<engine::Ref<RoleItem>>& RoleSyntheticView::LiveCards() const { return GameData::PlayerData->AllRoles; }

// Uses the same sums as RoleItem::Recompute, but with the upgrade row of the next quality, so the
// two must change together or the preview will differ from the merged card. The level is kept: at
// level 5, Dph 100, UpgradeATK 6, weapon 20 and EvolveATK 30 preview 100 + 6 * 4 + 20 + 30 = 174.
void RoleSyntheticView::WritePreview(const RoleItem& main, QualityType next) {
  const auto& row = HeroRow(main.CharId);
  const auto& upgrade = Template::static_upgrade_data::Tables[TabGet::Get_static_upgrade_data_ORDERID(
      static_cast<int>(EquipType::Weapon), static_cast<int>(next))];
  const int steps = main.Level - 1;
  const int attack = row.Dph + upgrade.UpgradeATK * steps + Template::static_weapon_attribute::Tables[row.Weapon].Dph +
                     upgrade.EvolveATK;
  const int health = row.Hp + upgrade.UpgradeHp * steps + upgrade.EvolveHp;
  // The current values are taken from the card as it was last filled and are not worked out again
  // here.
  if (text_nowAtkValue) text_nowAtkValue->SetText(fmt::format("{}", main.Dph));
  if (text_upAtkValue) text_upAtkValue->SetText(fmt::format("{}", attack));
  if (text_nowHpValue) text_nowHpValue->SetText(fmt::format("{}", main.HP));
  if (text_upHpValue) text_upHpValue->SetText(fmt::format("{}", health));
}

std::array<int, 5> RoleSyntheticView::SkillsOf(const RoleItem& card) const {
  const auto& row = HeroRow(card.CharId);
  return {row.GreenSkill, row.BlueSkill, row.PurpleSkill, row.GoldSkill, row.RedSkill};
}

std::string RoleSyntheticView::NameKey(const RoleItem& card) const { return HeroRow(card.CharId).Name; }

std::string RoleSyntheticView::Placeholder(const RoleItem& slot, bool sameItem) const {
  // A slot that needs the same hero shows that hero's picture, so the slot card must already carry
  // its CharId; other slots show the general one.
  return sameItem ? "Icons/" + slot.CharId : kAnyHero;
}

void RoleSyntheticView::RemoveConsumed(const std::vector<int>& ids) { RemoveRoles(ids); }

void RoleSyntheticView::RefreshInUse(const std::vector<account::Backpack>& merged) {
  for (const account::Backpack& entry : merged) {
    // The hero in use brings its new quality to the card the totals are read from.
    if (entry.id != PlayerData::NowUseRoleItemId) continue;
    if (RoleItem* inUse = PlayerData::NowUseRoleItem.Get()) {
      inUse->Init(entry.id, entry.itemId.value_or(""), entry.lv, entry.quality);
    }
  }
  // Must follow the loop, or the totals would be read from the card at its old quality. It runs
  // even if the hero in use was not among the merged ones.
  PlayerData::UpdataAttributeData();
  // The list is redrawn only if it can be found and a card in use exists.
  if (auto* heroes = CollectionLinks::Find<RoleView>(); heroes && PlayerData::NowUseRoleItem)
    heroes->RefreshRoleInfos();
}

void RoleSyntheticView::CloseView() {
  object().SetActive(false);
  // The hero list keeps the top bar and not the tab bar.
  CollectionLinks::Bars(true, true);
  CollectionLinks::Bars(false);
  CollectionLinks::Open("Role");
}

}  // namespace game
