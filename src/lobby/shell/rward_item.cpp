/*
 * Fills one reward icon from the item table: picture, quality card, amount and an optional tap.
 * initData can run again on the same icon, as it hides the overlays and drops the old tap listener
 * first. A tap leaves through the static OpenItemTip with the item and a point just above the
 * icon, and does nothing while that is unset.
 */
#include "lobby/shell/rward_item.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/services/interface/ui_const.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_item_data.h"

namespace game {

REGISTER_BEHAVIOUR(RwardItem);

namespace {

constexpr int kCard = 1;
// The tooltip opens a little above the icon, clear of the finger.
constexpr engine::Vec2 kTipRaise{0.f, 50.f};

}  // namespace

void RwardItem::initData(int itemId, int number, bool isClickBtn) {
  for (engine::ui::Image* part : {img_S.Get(), img_equipTypeBg.Get(), trans_quaImg.Get()}) {
    part->object().SetActive(false);
  }
  text_value->object().SetActive(true);

  ItemId = itemId;
  Number = number;
  const Template::static_item_data& row = Template::static_item_data::Tables[itemId];
  QualityType = static_cast<game::QualityType>(row.Quality);

  img_icon->SetSprite("Sprite/" + row.Pic);
  // Gems and genes are drawn at their own size; every other picture fills the icon.
  if (itemId == kGems || itemId == kGenes) img_icon->SetNativeSize();
  // With no card name for the quality, the icon keeps the background it already has.
  if (const std::string card = UIConst::GetQualityTypeSpriteBg(kCard, QualityType); !card.empty()) {
    img_bg->SetSprite(card);
  }
  text_value->SetText("x" + PlayerData::GetValueShowText(number));

  btn_click->object().SetActive(isClickBtn);
  // Cleared on each call, so an icon filled twice does not open its tooltip twice, and one
  // refilled without a tap loses its old listener.
  btn_click->onClick.Clear();
  if (!isClickBtn) return;
  btn_click->onClick.Add(this, [this] {
    if (!OpenItemTip) return;
    const engine::Vec2 at = engine::XY(btn_click->object().transform().Position());
    OpenItemTip(ItemId, UIConst::GetScreenPointToLocalPoint(at) + kTipRaise);
  });
}

void RwardItem::CloseChackInPut() {
  img_bg->raycastTarget = false;
  img_icon->raycastTarget = false;
}

}  // namespace game
