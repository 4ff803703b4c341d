/*
 * Shows one node of the main talent spine, or only its line, and answers its press. InitData
 * compares the node with the account's progress and registers it in the shared lists,
 * RefreshTalent paints the result, and a press asks IsOffered which of the view's two info pop-ups
 * to open. Despite its name, isLock is 1 for a node already owned.
 */
#include "lobby/collection/main_talent_item.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_dna_data.h"
#include "lobby/collection/card_face.h"
#include "lobby/collection/talent_view.h"

namespace game {

REGISTER_BEHAVIOUR(MainTalentItem);

namespace {

using Template::static_dna_data;

/// Core icons are drawn with the collection's art.
constexpr const char* kIconFolder = "Collection/";
/// The node that opens the spine asks only for its account level.
constexpr int kFirstCoreLevel = 2;

}  // namespace

void MainTalentItem::InitData(TalentView& owner, int orderId, int line, int test) {
  view = &owner;
  const static_dna_data& row = static_dna_data::Tables[orderId];
  level = row.PlayerLevel;
  // A line-only entry leaves before OrderId is set, and RefreshTalent skips entries whose OrderId
  // is 0.
  if (line == 1) {
    button_mainTalent->object().SetActive(false);
    GameData::PlayerData->AllMainTalentsLine.emplace_back(this);
    return;
  }
  OrderId = orderId;
  // With progress 5, a node of EvolveId 5 is owned and one of 6 is not; a nonzero test shows the
  // node as not owned whatever the progress.
  isLock = test == 0 && TalentView::Progress().core >= row.EvolveId ? 1 : 0;
  image_Icon->SetSprite(kIconFolder + row.DnaIcon);
  image_Line->object().SetActive(orderId != TalentView::kFirstCore);
  GameData::PlayerData->AllMainTalents.emplace_back(this);
  // Cleared first, so that filling the same node again does not make one press answer twice.
  button_mainTalent->onClick.Clear();
  button_mainTalent->onClick.Add(this, [this] { OnClickBtnMainTalent(); });
  RefreshTalent();
}

bool MainTalentItem::IsOffered() const {
  if (isLock == 1) return false;
  if (OrderId == TalentView::kFirstCore) return PlayerData::PlayerLevel >= kFirstCoreLevel;
  // The node before must be owned: at progress 5 the node after EvolveId 5 is offered, the one
  // beyond it is not. The first core is handled above, as it has no node before it.
  return PlayerData::PlayerLevel >= level &&
         TalentView::Progress().core >= static_dna_data::Tables[OrderId - 1].EvolveId;
}

void MainTalentItem::RefreshTalent() {
  if (OrderId == 0) return;
  const bool owned = isLock == 1;
  if (fx_ok) fx_ok->SetActive(!owned && PlayerData::PlayerLevel >= level);
  if (auto* background = button_mainTalent->object().Get<engine::ui::Image>()) {
    background->SetSprite(owned ? UnLockBG : LockBG);
  }
  image_Line->SetSprite(owned ? UnLockLine : LockLine);
  image_Icon->material = owned ? engine::render::Material::Normal : engine::render::Material::Grey;
}

// Here 1 means locked, the opposite of isLock.
void MainTalentItem::ChangeLine(int locked) { image_Line->SetSprite(locked == 1 ? LockLine : UnLockLine); }

void MainTalentItem::UnLockFx() {
  if (fx_unLock) {
    // Off and on again, so that an effect still active starts over.
    fx_unLock->SetActive(false);
    fx_unLock->SetActive(true);
  }
  view->DelayOpenEventSystem(1.f);
}

void MainTalentItem::OnClickBtnMainTalent() {
  PressFeedback(button_mainTalent->transform(), {this, [this] {
                                                   if (IsOffered()) {
                                                     view->talentOrderId = 0;
                                                     view->MainTalentOrderId = OrderId;
                                                     view->ShowUnLockInfo(OrderId, button_mainTalent->transform(), {});
                                                   } else {
                                                     view->ShowLockInfo(OrderId, button_mainTalent->transform(), {});
                                                   }
                                                 }});
}

void MainTalentItem::OnDestroy() {
  if (GameData::PlayerData) GameData::PlayerData->TalentClear();
}

}  // namespace game
