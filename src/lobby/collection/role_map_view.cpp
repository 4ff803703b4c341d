/*
 * Builds the hero atlas from the character table and keeps it in step with the account's
 * collection statuses. InitMapRoleData creates the entries once and has to run before there is
 * anything to select; ApplyStatuses then merges the server's list into them, at the start and
 * again on each answer after the view is shown. A press selects an entry, redraws the hero's
 * details and, if a reward waits, sends the claim whose answer ends in Claimed. Status on each
 * entry is the shared state behind the lock, the red dot and the counter.
 */
#include "lobby/collection/role_map_view.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/tables/Template/static_character_attribute.h"
#include "foundation/tables/Template/static_gearskill_data.h"
#include "foundation/tables/Template/static_weapon_attribute.h"
#include "lobby/collection/card_face.h"
#include "lobby/collection/collection_links.h"
#include "lobby/collection/lobby_view_of.h"
#include "lobby/collection/role_map_item.h"
#include "lobby/shell/reward_on_lobby_panel.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(RoleMapView);

namespace {

using Template::static_character_attribute;
using Template::static_weapon_attribute;

/// A skill id of 0 is no skill.
constexpr int kNoSkill = 0;

// Null means no status list has arrived, and the entries then stay as they are. The pointer leads
// into the account manager's own data, so use it at once and don't keep it across a request.
const std::vector<account::CharacterMap>* Statuses() {
  const auto& data = AccountManager::Instance().CharacterMapData;
  if (!data || !data->body || !data->body->characterMap) return nullptr;
  return &*data->body->characterMap;
}

}  // namespace

void RoleMapView::OnCreate() {
  btn_exit->onClick.Add(this, [this] { exitEvent(); });
  objPre->SetActive(false);
}

void RoleMapView::InitMapRoleData() {
  // Guards both the entries and the RoleObtained listener; a second pass would double the heroes
  // and the counter's total.
  if (IsFrist) {
    IsFrist = false;
    // A hero obtained while this lobby stands leaves its lock at once; its red dot follows the next statuses.
    AccountManager::Instance().RoleObtained.Add(this, [this](const std::string& charId) { UpdataNewRole(charId); });
    for (const static_character_attribute& row : static_character_attribute::Tables) {
      if (std::ranges::find(kLeftOut, row.OrderId) != std::end(kLeftOut)) continue;
      engine::Object& made =
          engine::Instantiate(*objPre, row.Tier == RoleMapItem::kTopTier ? HeroS.Get() : HeroB.Get());
      // The copy is made from objPre, which OnCreate hides, so it has to be switched on by itself.
      made.SetActive(true);
      auto& item = made.Require<RoleMapItem>();
      item.InitData(*this, row.OrderId);
      AllMapItems.emplace_back(&item);
    }
  }
  ApplyStatuses();
}

void RoleMapView::ApplyStatuses() {
  const auto* statuses = Statuses();
  if (!statuses) return;
  for (const auto& item : AllMapItems) {
    for (const account::CharacterMap& record : *statuses) {
      // Records are matched by hero id, not by position. An entry without a record keeps its
      // status, and a record of a left-out hero matches nothing.
      if (record.itemId != item->CharId) continue;
      // The atlas never lowers a status: a claim seen here before the server's list catches up stays claimed.
      item->SetUnLock(std::max(item->Status, record.status));
      item->SetRedDot(item->Status == RoleMapItem::kRewardWaiting);
      // With nothing selected yet, the first entry in table order that has a record becomes the
      // selection, whatever its status. Later refreshes leave the player's choice alone.
      if (!NowSelectItem) {
        NowSelectItem = item;
        item->SetUnSelect(true);
      }
    }
  }
}

bool RoleMapView::IsHaveLockGet() const {
  return std::ranges::any_of(AllMapItems, [](const auto& item) { return item->Status == RoleMapItem::kRewardWaiting; });
}

void RoleMapView::UpdataNewRole(const std::string& charID) {
  for (const auto& item : AllMapItems) {
    // Only a locked entry moves, so obtaining a hero again cannot reopen a reward that is waiting
    // or already claimed.
    if (item->CharId == charID && item->Status == RoleMapItem::kNotCollected)
      item->SetUnLock(RoleMapItem::kRewardWaiting);
  }
}

void RoleMapView::OnShow() {
  AccountManager::Instance().GetCharacterMapData({this, [this] {
                                                    ApplyStatuses();
                                                    WriteCounter();
                                                  }});
  // Draws from what is already known, without waiting for the answer requested above; the callback
  // corrects the locks, dots and counter when it comes.
  if (NowSelectItem) {
    ShowRole(NowSelectItem->CharId);
    RefreshSelectRoleInfo();
  }
  WriteCounter();
}

void RoleMapView::WriteCounter() {
  // Waiting and claimed heroes both count as collected: statuses 0, 1, 2 and 2 write "3/4". The
  // total leaves out the rows in kLeftOut.
  const auto collected = std::ranges::count_if(AllMapItems, [](const auto& item) { return item->Status > 0; });
  text_proValue->SetText(fmt::format("{}/{}", collected, AllMapItems.size()));
}

void RoleMapView::ShowRole(const std::string& charID) {
  // The figures are found by object name, which must equal the hero id. An id without a figure
  // hides them all.
  for (const auto& figure : rolesShownTra->Children()) figure->SetActive(figure->Name() == charID);
}

void RoleMapView::RefreshSelectRoleInfo() {
  if (!NowSelectItem) return;
  const static_character_attribute& row = static_character_attribute::Tables[NowSelectItem->OrderId];
  const static_weapon_attribute& weapon = static_weapon_attribute::Tables[row.Weapon];
  const static_weapon_attribute& skill = static_weapon_attribute::Tables[row.Skill];
  if (img_weaponIcon.size() >= 2) {
    // The main weapon's picture carries an "A" after its id; the hero skill, though a row of the
    // same table, uses the bare id.
    img_weaponIcon[0]->SetSprite("Icons/" + weapon.WeaponId + "A");
    img_weaponIcon[1]->SetSprite("Icons/" + skill.WeaponId);
  }
  text_name->SetText(LanguageText(row.Name));
  text_weaponName->SetText(LanguageText(weapon.Name));
  text_weaponSkillInfo->SetText(LanguageText(weapon.Desc));
  text_SkillName->SetText(LanguageText(skill.Name));
  text_roleSkillInfo->SetText(LanguageText(skill.Desc));
  // The order is tied to TextInfos: index 0 is green and index 4 is red, so the texts must be
  // bound in that order.
  const int skills[] = {row.GreenSkill, row.BlueSkill, row.PurpleSkill, row.GoldSkill, row.RedSkill};
  for (std::size_t i = 0; i < TextInfos.size() && i < std::size(skills); ++i) {
    // A hero without a skill of that colour shows no line for it, and no row is looked up for it.
    const bool has = skills[i] != kNoSkill;
    // The block to hide is two levels above the text. Hiding the text alone would leave its block
    // active with its old height.
    if (engine::Object* block = TextInfos[i]->object().Parent() ? TextInfos[i]->object().Parent()->Parent() : nullptr) {
      block->SetActive(has);
    }
    TextInfos[i]->object().SetActive(has);
    if (has) TextInfos[i]->SetText(LanguageText(Template::static_gearskill_data::Tables[skills[i]].SkillDesc));
  }
  FitSkillInfosView();
}

void RoleMapView::FitSkillInfosView() {
  for (const auto& text : TextInfos) {
    if (!text->object().ActiveSelf()) continue;
    // Three lines make a text 96 high and its block 104. Only heights change; the widths are
    // written back as they were.
    const float height = static_cast<float>(text->LineCount()) * kLineHeight;
    engine::Transform& own = text->transform();
    own.SetSizeDelta({own.SizeDelta().x, height});
    if (engine::Object* parent = text->object().Parent(); parent && parent->Parent()) {
      engine::Transform& block = parent->Parent()->transform();
      block.SetSizeDelta({block.SizeDelta().x, height + kBlockMargin});
    }
  }
  // Summed after the loop above so that the new block heights count. Active children of 104 and 40
  // give a content height of 200 + 144 = 344; hidden ones add nothing.
  float sum = 0.f;
  for (const auto& child : skillContent->Children()) {
    if (child->ActiveSelf()) sum += child->transform().SizeDelta().y;
  }
  skillContent->transform().SetSizeDelta({skillContent->transform().SizeDelta().x, kSkillHead + sum});
}

void RoleMapView::Pressed(RoleMapItem& item) {
  // The old frame goes off before the new one comes on, since NowSelectItem is the only record of
  // which entry has it. Locked heroes can be selected and viewed too.
  if (NowSelectItem && NowSelectItem.Get() != &item) NowSelectItem->SetUnSelect(false);
  item.SetUnSelect(true);
  NowSelectItem = &item;
  ShowRole(item.CharId);
  RefreshSelectRoleInfo();
  if (item.Status != RoleMapItem::kRewardWaiting) return;
  // The selection may move before the answer arrives, so the claim holds on to the pressed entry
  // and its id instead of reading NowSelectItem later.
  const engine::Ref<RoleMapItem> claimed = &item;
  const std::string id = item.CharId;
  // A second press while the claim is on its way finds it pending and does nothing.
  claimRequest.Press([this, claimed, id] {
    claimRequest.Send(
        net::http::HttpApi::receiveCharacterMapAward,
        [id](engine::Action done) { AccountManager::Instance().GetCharacterMapAwardData(id, std::move(done)); },
        [this, claimed] { Claimed(claimed); });
  });
}

void RoleMapView::Claimed(engine::Ref<RoleMapItem> item) {
  const auto& answer = AccountManager::Instance().CharacterMapAwardData;
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  if (lobby && lobby->RewardOnLobbyPanel && answer && answer->body && answer->body->reward) {
    lobby->RewardOnLobbyPanel->OpenPanel(*answer->body->reward, 0, {});
  }
  // Checked only after the reward is shown, so the player still sees it if the entry no longer
  // exists.
  if (!item) return;
  item->SetUnLock(RoleMapItem::kClaimed);
  item->SetRedDot(false);
  WriteCounter();
}

void RoleMapView::exitEvent() {
  PressFeedback(btn_exit->transform(), {this, [] {
                                          OpenLobbyView(ViewType::Role);
                                          CollectionLinks::Bars(true);
                                        }});
}

}  // namespace game
