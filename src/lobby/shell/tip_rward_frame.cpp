/*
 * Shows a row of reward icons at a point of the canvas, in one of three ready-made layouts.
 * OpenFrame clears the old icons, pops the frame in, lets Choose pick the layout from the room at
 * the sides and has Fill create the icons and widen the background. IsLOCK spans the pop-in and
 * turns away a second opening until it ends. Update closes the frame on a touch.
 */
#include "lobby/shell/tip_rward_frame.h"

#include <algorithm>
#include <cmath>

#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "foundation/services/interface/ui_const.h"
#include "foundation/tables/Template/static_item_data.h"
#include "foundation/tables/Template/static_reward_data.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/rward_item.h"

namespace game {

REGISTER_BEHAVIOUR(TipRwardFrame);

namespace {

/// Room one icon takes in the row, and the margin kept from the screen's side, in canvas units.
constexpr float kIconRoom = 85.f;
constexpr float kSideMargin = 40.f;
/// How much wider the background grows for each icon after the first.
constexpr float kWidthPerIcon = 170.f;
/// Reward items that stand for patrol time, in minutes of the current chapter's patrol.
constexpr int kPatrolCoins = 23;
constexpr int kPatrolExperience = 24;

// For the two patrol items ItemMaxNum is a length of time: it is multiplied by the item's
// PatrolGold or PatrolExp, and GetTimeNumber turns the product into the amount shown. For other
// items ItemMaxNum is the amount itself.
int Amount(const Template::static_reward_data& row, int itemId) {
  if (itemId != kPatrolCoins && itemId != kPatrolExperience) return row.ItemMaxNum;
  const Template::static_item_data& item = Template::static_item_data::Tables[itemId];
  return itemId == kPatrolCoins ? UIConst::GetTimeNumber(row.ItemMaxNum * item.PatrolGold, 1)
                                : UIConst::GetTimeNumber(row.ItemMaxNum * item.PatrolExp, 2);
}

}  // namespace

void TipRwardFrame::OnCreate() {
  const engine::Ref<engine::ui::Image> fits[] = {img_FitImg, img_FitLeftImg, img_FitRightImg};
  for (std::size_t i = 0; i < oneIconWidth.size(); ++i) {
    // Fill sizes from this width and not from the current one, so a background does not grow
    // further with each opening.
    if (fits[i]) oneIconWidth[i] = fits[i]->transform().SizeDelta().x;
  }
}

TipRwardFrame::Layout TipRwardFrame::Choose(engine::Vec2 showPos, int rows) {
  const engine::Object* canvas = engine::scenes::Find("Canvas");
  const float width = canvas ? canvas->transform().Size().x : 0.f;
  // Three icons need 85 * 3 + 40 = 295 units on the nearer side. On a canvas 1080 wide, x = 200
  // leaves 340 and gives the centre; x = 300 leaves 240 and gives kRight. Without a canvas the
  // width is 0, so the centre is never chosen.
  if (width / 2.f - std::fabs(showPos.x) >= kIconRoom * static_cast<float>(rows) + kSideMargin) return kCentre;
  return showPos.x < 0.f ? kLeft : kRight;
}

void TipRwardFrame::OpenFrame(engine::Vec2 showPos, const std::vector<int>& _dataOrderIds) {
  if (IsLOCK) return;
  // Removes the icons of a preview still on show; Fill only adds, so they would stay in the row.
  CloseFrame();
  IsLOCK = true;
  SetActive(true);
  transform().SetLocalPosition(showPos);
  LobbyUIController::PopupAni(transform(), {this, [this] { IsLOCK = false; }});
  Fill(Choose(showPos, static_cast<int>(_dataOrderIds.size())), _dataOrderIds);
}

void TipRwardFrame::Fill(Layout layout, const std::vector<int>& orderIds) {
  // These arrays and oneIconWidth are indexed by Layout, so they must keep its order: centre,
  // left, right.
  const engine::Ref<engine::Object> roots[] = {trans_Root, trans_RootLeft, trans_RootRight};
  const engine::Ref<engine::Object> rows[] = {trans_Rewards, trans_RewardsLeft, trans_RewardsRight};
  const engine::Ref<engine::ui::Image> fits[] = {img_FitImg, img_FitLeftImg, img_FitRightImg};
  for (int i = 0; i < 3; ++i) {
    if (roots[i]) roots[i]->SetActive(i == layout);
  }
  engine::Object* row = rows[layout].Get();
  if (!row) return;
  for (const int key : orderIds) {
    const Template::static_reward_data& reward = Template::static_reward_data::Tables[key];
    const int itemId = engine::TryParseInt(reward.ItemId).value_or(0);
    engine::Instantiate("UI/RwardItem", row).Require<RwardItem>().initData(itemId, Amount(reward, itemId), false);
  }
  if (engine::ui::Image* fit = fits[layout].Get()) {
    const engine::Vec2 size = fit->transform().SizeDelta();
    // Four icons add 170 * 3 = 510 units, one icon adds none, and the max keeps an empty list from
    // shrinking the background.
    const float extra = kWidthPerIcon * static_cast<float>(std::max<int>(static_cast<int>(orderIds.size()) - 1, 0));
    fit->transform().SetSizeDelta({oneIconWidth[static_cast<std::size_t>(layout)] + extra, size.y});
  }
  engine::ui::RebuildLayouts(*row);
}

void TipRwardFrame::CloseFrame() {
  SetActive(false);
  // The layout last used is not stored, so all three rows are emptied.
  for (const engine::Ref<engine::Object>& row : {trans_Rewards, trans_RewardsLeft, trans_RewardsRight}) {
    if (!row) continue;
    for (const engine::Ref<engine::Object>& icon : row->Children()) icon->Destroy();
  }
}

void TipRwardFrame::Update() {
  if (engine::input::State().TouchCount() == 1) CloseFrame();
}

}  // namespace game
