#include "lobby/shell/tip_item_frame.h"

#include "engine/input/input.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "foundation/tables/Template/static_item_data.h"
#include "foundation/tables/Template/static_language_list.h"
#include "foundation/tables/tab_get.h"
#include "lobby/shell/lobby_ui_controller.h"

namespace game {

REGISTER_BEHAVIOUR(TipItemFrame);

namespace {

/// The English text of a language key; empty when the table has no such key.
std::string English(const std::string& languageId) {
  const int row = TabGet::Get_static_language_list_ORDERID(languageId);
  return row != 0 ? Template::static_language_list::Tables[row].En : std::string();
}

}  // namespace

void TipItemFrame::OpenFrame(int itemid, engine::Vec2 showPos) {
  if (IsLOCK) return;
  IsLOCK = true;
  SetActive(true);
  transform().SetLocalPosition(showPos);
  LobbyUIController::PopupAni(transform(), {this, [this] { IsLOCK = false; }});
  const Template::static_item_data& row = Template::static_item_data::Tables[itemid];
  if (text_name) text_name->SetText(English(row.ItemName));
  if (text_des) text_des->SetText(English(row.ItemDesc));
}

void TipItemFrame::CloseFrame() { SetActive(false); }

void TipItemFrame::Update() {
  // The tap that opened the frame was released before it showed, so only a new press closes it.
  if (engine::input::State().PointerDown()) CloseFrame();
}

}  // namespace game
