/*
 * Resets a card to its placeholder state from a number alone, then lets RefreshView draw that
 * state.
 */
#include "lobby/collection/main_talent_item_test.h"

#include <string>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace game {

REGISTER_BEHAVIOUR(MainTalentItemTest);

void MainTalentItemTest::OnShow() {
  // The handler is added on the first show only, so later shows do not stack a second one.
  if (wired) return;
  wired = true;
  btn_Select->onClick.Add(this, [this] { OnClickBtnSelect(); });
}

void MainTalentItemTest::InitData(int orderId) {
  tex_Name->SetText(std::to_string(orderId));
  isLock = 0;
  starNum = kStarSlots;
  level = 0;
  for (std::size_t i = 0; i < img_StarBGs.size(); ++i) {
    img_StarBGs[i]->object().SetActive(static_cast<int>(i) < starNum);
  }
  RefreshView();
}

void MainTalentItemTest::RefreshView() {
  if (auto* background = btn_Select->object().Get<engine::ui::Image>()) {
    background->SetSprite(isLock == 1 ? UnLock : Lock);
  }
  // Slots below `level` light up: 0 lights none, 2 would light the first two.
  for (std::size_t i = 0; i < img_Stars.size(); ++i) img_Stars[i]->object().SetActive(static_cast<int>(i) < level);
}

}  // namespace game
