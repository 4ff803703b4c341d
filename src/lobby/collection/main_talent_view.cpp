/*
 * Builds the grid once, on the first show, and sizes its content to fit. Closing hides the view,
 * brings the lobby bars back and opens the function view.
 */
#include "lobby/collection/main_talent_view.h"

#include <cmath>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "lobby/collection/collection_links.h"
#include "lobby/collection/lobby_view_of.h"
#include "lobby/collection/main_talent_item_test.h"

namespace game {

REGISTER_BEHAVIOUR(MainTalentView);

void MainTalentView::OnShow() {
  if (built) return;
  built = true;
  for (int orderId = 1; orderId <= kCards; ++orderId) {
    engine::Object& card = engine::Instantiate(*mainTalentItem, content.Get());
    card.SetActive(true);
    card.Require<MainTalentItemTest>().InitData(orderId);
  }
  RefreshItem();
  btn_Close->onClick.Add(this, [this] { OnClickBtnClose(); });
}

void MainTalentView::RefreshItem() {
  const auto* grid = content->Get<engine::ui::GridLayout>();
  const float spacing = grid ? grid->cellSpacing.y : 0.f;
  // Rounding up gives a part-filled row its full height: nine children in three columns make 3
  // rows, a tenth would make 4. The children are counted rather than taken from kCards, so
  // RefreshItem must run after the cards are added.
  const float rows = std::ceil(static_cast<float>(content->ChildCount()) / static_cast<float>(kColumns));
  const float height = rows * (mainTalentItem->transform().SizeDelta().y + spacing);
  content->transform().SetSizeDelta({content->transform().SizeDelta().x, height});
}

void MainTalentView::OnClickBtnClose() {
  SetActive(false);
  CollectionLinks::Bars(true);
  OpenLobbyView(ViewType::Function);
}

}  // namespace game
