/*
 * Draws one artifact cell and passes its press to whichever view adopted it. Adopt has to come
 * first, because the backgrounds, the label position, the pool and the press handling are taken
 * from that view. InitData then ties the cell to a table row and searches the account's artifacts
 * for the same id, and RefreshView turns the record found into lock, unlock and upgrade flags and
 * redraws from them.
 */
#include "lobby/collection/treasure_item.h"

#include <fmt/core.h>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/tables/Template/static_artifact_data.h"
#include "foundation/tables/Template/static_weapon_attribute.h"
#include "foundation/tables/tab_get.h"
#include "lobby/collection/card_face.h"
#include "lobby/collection/layout_treasure_view.h"
#include "lobby/collection/museum_view.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(TreasureItem);

// The two view references exclude each other: adopting for one view clears the other, so a cell
// has one owner for its look, its parent and its presses.
void TreasureItem::Adopt(MuseumView& view) {
  museum = &view;
  loadout = nullptr;
  Wire();
}

void TreasureItem::Adopt(LayoutTreasureView& view) {
  loadout = &view;
  museum = nullptr;
  Wire();
}

void TreasureItem::Wire() {
  // Cleared first, since a cell adopted again would otherwise keep its earlier handler and report
  // one press twice.
  btn_Select->onClick.Clear();
  btn_Select->onClick.Add(this, [this] { OnClickBtnSelect(); });
}

std::string TreasureItem::IconOf(const std::string& charId) {
  return "Icons/" + charId + (KindOf(charId) == kWeapon ? "A" : "");
}

void TreasureItem::InitData(int orderId, int isShow, int type, int /*test*/) {
  OrderId = orderId;
  charId = Template::static_artifact_data::Tables[orderId].Id;
  Type = type;
  IsShow = isShow;
  // The kind picks the table that OrderID counts in, so the number means nothing without Type.
  OrderID = type == kWeapon ? TabGet::Get_static_Weapon_attribute_ORDERID(charId)
                            : TabGet::Get_static_buff_data_ORDERID(charId);
  img_Icon->SetSprite(IconOf(charId));
  obj_Match->SetActive(type == kWeapon);
  if (type == kWeapon) img_Match->SetSprite("Icons/" + Template::static_weapon_attribute::Tables[OrderID].Formula);
  const auto& data = AccountManager::Instance().ArtifactData;
  if (data && data->body && data->body->artifact) {
    for (const account::Artifact& artifact : *data->body->artifact) {
      if (artifact.id == charId) RefreshView(&artifact);
    }
  }
}

// With a null record the stored state stays as it is and the cell is only redrawn from it.
void TreasureItem::RefreshView(const account::Artifact* art, const std::function<void()>& act) {
  if (art) {
    isLock = art->level > 0 ? 1 : 0;
    Level = art->level;
    progress = art->progress;
    target = art->target;
    targetType = art->targetType;
    status = art->status;
    // Both flags start from 0 because the branches below only ever set them. With progress 12 of
    // 10, level 0 gives canUnLock, level 3 gives canUpgrade and level 10 gives neither.
    canUnLock = canUpgrade = 0;
    if (progress >= target) {
      if (Level > 0) {
        canUpgrade = Level != kTopLevel ? 1 : 0;
      } else {
        canUnLock = 1;
      }
    }
  }
  const bool hidden = isLock == 0 && canUnLock == 0;
  obj_MatchMask->SetActive(hidden);
  obj_Lock->SetActive(hidden);
  obj_UnLock->SetActive(canUnLock == 1);
  img_RedPonit->SetActive(IsShow == 1 && (canUpgrade == 1 || canUnLock == 1) && Level != kTopLevel);
  tex_Level->SetText(LevelText(Level));
  if (museum) {
    img_BG->SetSprite(museum->itemBG);
    if (engine::Object* label = tex_Level->object().Parent()) label->transform().SetAnchoredPosition(museum->itemLvPos);
  } else if (loadout) {
    img_BG->SetSprite(Type == kWeapon ? loadout->itemBG1 : loadout->itemBG2);
    if (engine::Object* label = tex_Level->object().Parent())
      label->transform().SetAnchoredPosition(loadout->itemLvPos);
  }
  object().SetName(canUnLock == 1 ? kUnlockableName : kPlainName);
  if (act) act();
}

void TreasureItem::Move(int type) {
  engine::Object* pool = museum ? museum->PoolObject() : loadout ? loadout->PoolObject() : nullptr;
  engine::Object* grid = museum ? museum->ContentObject() : loadout ? loadout->ContentObject() : nullptr;
  engine::Object* home = type == 1 ? pool : grid;
  // A cell without a view has nowhere to go and stays where it is.
  if (!home) return;
  object().SetParent(home);
  object().SetAsLastSibling();
  object().SetActive(type != 1);
}

void TreasureItem::CloseBtnEnabled(bool temp) { btn_Select->SetInteractable(temp); }

void TreasureItem::OnClickBtnSelect() {
  PressFeedback(transform(), {this, [this] {
                                if (museum) museum->Select(*this);
                                if (loadout) loadout->Pressed(*this);
                              }});
}

}  // namespace game
