/*
 * Draws one hero of the atlas and passes its press on. InitData ties the entry to its table row
 * and its owning view, which afterwards drives the lock, red dot and frame through the setters;
 * the entry itself decides nothing about claims or selection.
 */
#include "lobby/collection/role_map_item.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "foundation/tables/Template/static_character_attribute.h"
#include "lobby/collection/card_face.h"
#include "lobby/collection/role_map_view.h"

namespace game {

REGISTER_BEHAVIOUR(RoleMapItem);

void RoleMapItem::InitData(RoleMapView& owner, int orderId) {
  view = &owner;
  OrderId = orderId;
  const auto& row = Template::static_character_attribute::Tables[orderId];
  CharId = row.CharacterId;
  img_S->SetActive(row.Tier == kTopTier);
  img_icon->SetSprite("Icons/" + CharId);
  // The lock follows the stored Status, which is "not collected" on a new entry until SetUnLock
  // reports otherwise.
  obj_Lock->SetActive(Status == kNotCollected);
  if (auto* background = btn_Click->object().Get<engine::ui::Image>()) {
    background->SetSprite(row.Tier == kTopTier ? S_sprite : N_sprite);
  }
  img_select->SetActive(false);
  img_redRot->SetActive(false);
  btn_Click->onClick.Clear();
  btn_Click->onClick.Add(this, [this] { OnClickBtnSelect(); });
}

void RoleMapItem::SetUnSelect(bool show) { img_select->SetActive(show); }

void RoleMapItem::SetUnLock(int status) {
  Status = status;
  obj_Lock->SetActive(status == kNotCollected);
}

void RoleMapItem::SetRedDot(bool dot) { img_redRot->SetActive(dot); }

void RoleMapItem::OnClickBtnSelect() {
  PressFeedback(btn_Click->transform(), {this, [this] {
                                           // The entry hands itself over, so the view can move the
                                           // selection and check Status for a waiting reward.
                                           if (view) view->Pressed(*this);
                                         }});
}

}  // namespace game
