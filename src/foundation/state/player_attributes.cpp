// The hero's totals for the next battle, the skills it takes into it, the talent sums and the small list
// operations of the player state.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "foundation/state/glabol_data.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_dna_data.h"
#include "foundation/tables/Template/static_gearskill_data.h"
#include "lobby/collection/equip_item.h"
#include "lobby/collection/equip_view.h"
#include "lobby/collection/role_item.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "net/account/account_manager.h"

namespace game {
namespace {

/// A gear skill of this type is a percentage bonus spent in the lobby; it never reaches the battle.
constexpr int kPercentSkill = 1;
constexpr int kAttackBonus = 1;
constexpr int kHealthBonus = 2;

account::Talent LoginTalent() {
  const auto& login = AccountManager::Instance().LoginData;
  if (!login || !login->body || !login->body->gameData || !login->body->gameData->talent) return {};
  return *login->body->gameData->talent;
}

/// The equipment view's slots while the lobby exists; empty otherwise.
std::vector<engine::Ref<ServiceDeck>> WornSlots() {
  const auto& lobby = LobbyUIController::Instance;
  if (!lobby || !lobby->EquipView) return {};
  return lobby->EquipView->ServiceDecks;
}

RoleItem* HeroCell() {
  if (RoleItem* trial = PlayerData::TryRoleItem.Get()) return trial;
  return PlayerData::NowUseRoleItem.Get();
}

/// A share of a total in single precision, truncated toward zero.
int PercentOf(int percent, int total) {
  return static_cast<int>(static_cast<float>(percent) / 100.f * static_cast<float>(total));
}

}  // namespace

void PlayerData::UpdataAttributeData() {
  if (RoleItem* hero = HeroCell()) {
    HP = hero->HP;
    ATK = hero->Dph;
  }
  if (NowUseRoleItem) RememberRole(*NowUseRoleItem);
  for (const auto& slot : WornSlots()) {
    const EquipItem* piece = slot ? slot->BindEquip.Get() : nullptr;
    if (!piece || piece->EquipType == EquipType::Weapon) continue;
    (piece->ValueType == 1 ? ATK : HP) += piece->Value;
  }
  WeaponSkillAttribute();
  HP += HpAdd;
  ATK += AttackAdd;
  if (LobbyUIController::Instance && LobbyUIController::Instance->EquipView) {
    LobbyUIController::Instance->EquipView->RefreshValue();
  }
}

void PlayerData::WeaponSkillAttribute() {
  std::vector<int>& skills = GlabolData::WeaponSkillList;
  skills.clear();
  if (!LobbyUIController::Instance) return;
  for (const auto& slot : WornSlots()) {
    // The weapon slot's skills count, though its value does not.
    if (const EquipItem* piece = slot ? slot->BindEquip.Get() : nullptr) {
      skills.insert(skills.end(), piece->weaponSkills.begin(), piece->weaponSkills.end());
    }
  }
  if (const RoleItem* hero = HeroCell())
    skills.insert(skills.end(), hero->weaponSkills.begin(), hero->weaponSkills.end());

  // Every bonus is a share of the totals before this pass, so two bonuses do not compound.
  int atk = 0;
  int hp = 0;
  std::vector<int> spent;
  for (int id : skills) {
    const auto& row = Template::static_gearskill_data::Tables[id];
    if (row.SkillType != kPercentSkill) continue;
    spent.push_back(id);
    if (row.ExtraType1 == kAttackBonus) atk += PercentOf(row.Param1, ATK);
    if (row.ExtraType1 == kHealthBonus) hp += PercentOf(row.Param1, HP);
  }
  std::erase_if(skills, [&](int id) { return std::ranges::find(spent, id) != spent.end(); });

  if (const int core = LoginTalent().core; core != 0) {
    for (const auto& row : Template::static_dna_data::Tables) {
      if (row.Core == 1 && row.EvolveId <= core) skills.push_back(row.CoreBuff);
    }
  }
  std::ranges::sort(skills);
  HP += hp;
  ATK += atk;
}

void PlayerData::InitTalentData() {
  const int general = LoginTalent().general;
  for (const auto& row : Template::static_dna_data::Tables) {
    if (row.Core == 1 || row.EvolveId > general) continue;
    // Only the first non-zero column of a row counts.
    if (row.AttackAdd != 0) {
      AttackAdd += row.AttackAdd;
    } else if (row.HpAdd != 0) {
      HpAdd += row.HpAdd;
    } else if (row.BlockAdd != 0) {
      BlockAdd += row.BlockAdd;
    } else if (row.HealAdd != 0) {
      HealAdd += row.HealAdd;
    }
  }
}

std::string PlayerData::GetValueShowText(int value) {
  if (value <= 9999) return fmt::format("{}", value);
  if (value > 9999999) return "9999+";
  // One decimal of the single-precision thousands, a tie rounding away from zero.
  const double thousands = static_cast<double>(static_cast<float>(value) / 1000.f);
  return fmt::format("{:.1f}k", std::floor(thousands * 10.0 + 0.5) / 10.0);
}

engine::Ref<EquipItem> PlayerData::GetEquipItem(int itemId) const {
  for (const auto& cell : AllEquips) {
    if (cell && cell->ItemId == itemId) return cell;
  }
  return nullptr;
}

void PlayerData::ClearMail() {
  AllMail.clear();
  ReadMail.clear();
  UnReadMail.clear();
  GotRewardMail.clear();
  SortMail.clear();
}

void PlayerData::Clear() {
  for (auto* list :
       {&AllDaily, &AllWeekly, &DomeDaily, &UnDomeDaily, &GotDaily, &DomeWeekly, &UnDomeWeekly, &GotWeekly}) {
    list->clear();
  }
  for (auto* list : {&AllAch, &DomeAch, &UnDomeAch, &GotAch}) list->clear();
  // The tab bar walks these rows in the next lobby: the ones that went with this one must not be there.
  std::erase_if(AllTask, [](const engine::Ref<MissionItem>& row) { return !row; });
}

void PlayerData::TalentClear() {
  AllTalents.clear();
  AllMainTalents.clear();
  AllMainTalentsLine.clear();
}

}  // namespace game
