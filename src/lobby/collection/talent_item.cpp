/*
 * Builds one row of the talent tree, decides which of its talents can be bought next and draws
 * their state. InitData must come first: it loads the level's keys, works out ownership from the
 * saved progress and adds the row to the shared AllTalents list, kept highest first. MoveToContent
 * then places the row in its frame, counting down the view's mainTalentOrderId as it meets core
 * nodes, so rows must be moved in list order. A press stores the selection in the TalentView,
 * which handles the unlock and writes the result back through Owned and RefreshView.
 */
#include "lobby/collection/talent_item.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/services/guide/guide_manager.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_dna_data.h"
#include "foundation/tables/tab_get.h"
#include "lobby/collection/card_face.h"
#include "lobby/collection/main_talent_item.h"
#include "lobby/collection/talent_view.h"

namespace game {

REGISTER_BEHAVIOUR(TalentItem);

namespace {

using Template::static_dna_data;

// Progress is one number: each talent whose EvolveId is at or below it is owned. With progress 7,
// EvolveId 7 is owned and 8 is not. Key 0 means no talent.
bool OwnedGeneral(int orderId) {
  return orderId != 0 && TalentView::Progress().general >= static_dna_data::Tables[orderId].EvolveId;
}

}  // namespace

// Call once per row, since each call adds the row to AllTalents again.
void TalentItem::InitData(TalentView& owner, int OrderId, int test) {
  view = &owner;
  level = static_dna_data::Tables[OrderId].PlayerLevel;
  orderIds = TabGet::Get_static_dna_data_ORDERIDS(level);
  for (int index = 1; index <= 3; ++index) Owned(index) = test == 0 && OwnedGeneral(KeyOn(index)) ? 1 : 0;
  isLock = talent1isLock == 1 || talent2isLock == 1 || talent3isLock == 1 ? 1 : 0;
  auto& rows = GameData::PlayerData->AllTalents;
  rows.emplace_back(this);
  // Highest key first, so the next entry in the list is the row one level lower; RowBelow and
  // MoveToContent rely on this. at(0) throws for a level without keys.
  std::ranges::sort(rows, [](const engine::Ref<TalentItem>& a, const engine::Ref<TalentItem>& b) {
    return a->orderIds.at(0) > b->orderIds.at(0);
  });
  text_level->SetText(fmt::format("{}", level));
  // The tutorial points at the very first talent by this name.
  if (std::ranges::find(orderIds, TalentView::kFirstKey) != orderIds.end()) {
    button_talent1->object().SetName(TalentView::kFirstTalentName);
  }
  RefreshView();
  for (int index = 1; index <= 3; ++index) {
    // Clears earlier handlers so that one press runs OnClickBtnTalent once.
    Button(index).onClick.Clear();
    Button(index).onClick.Add(this, [this, index] { OnClickBtnTalent(index); });
  }
}

// With keys {4, 5} on an even row, button 3 gets 4, button 1 gets 5 and button 2 gets 0. With {6,
// 7, 8} on an odd row, buttons 1 to 3 get them in order. A missing key also gives 0.
int TalentItem::KeyOn(int index) const {
  // Even rows hold two talents: the first key on the right, where the path comes up, the second on the left.
  if (IsOdd()) return index - 1 < static_cast<int>(orderIds.size()) ? orderIds[index - 1] : 0;
  if (index == 1) return orderIds.size() > 1 ? orderIds[1] : 0;
  if (index == 3) return orderIds.empty() ? 0 : orderIds[0];
  return 0;
}

engine::ui::Button& TalentItem::Button(int index) const {
  return index == 1 ? *button_talent1 : index == 2 ? *button_talent2 : *button_talent3;
}

bool TalentItem::IsOpen() const { return PlayerData::PlayerLevel >= level; }

// The const_cast serves just to build a Ref to compare with; the row is not changed.
const TalentItem* TalentItem::RowBelow() const {
  const auto& rows = GameData::PlayerData->AllTalents;
  const auto at = std::ranges::find(rows, engine::Ref<TalentItem>(const_cast<TalentItem*>(this)));
  return at == rows.end() || at + 1 == rows.end() ? nullptr : (at + 1)->Get();
}

// Each talent waits for the one before it on the path. On an odd row button 1 needs button 1 of
// the row below, then 2 needs 1 and 3 needs 2. On an even row button 3 needs button 3 of the row
// below, then 1 needs 3.
bool TalentItem::IsOffered(int index) const {
  const int key = KeyOn(index);
  if (key == 0 || Owned(index) == 1) return false;
  // The very first talent has no row below to ask, so it depends on the player's level alone.
  if (key == TalentView::kFirstKey) return PlayerData::PlayerLevel >= 1;
  if (!IsOpen()) return false;
  const TalentItem* below = RowBelow();
  if (IsOdd()) {
    if (index == 1) return below && below->Owned(1) == 1;
    return Owned(index - 1) == 1;
  }
  if (index == 3) return below && below->Owned(3) == 1;
  return index == 1 && Owned(3) == 1;
}

// Does not ask whether the next talent is affordable or in turn. The middle flag is left out on
// even rows, where it stays 0 because button 2 has no key.
bool TalentItem::CanUnLock() const {
  if (!IsOpen()) return false;
  if (IsOdd()) return talent1isLock == 0 || talent2isLock == 0 || talent3isLock == 0;
  return talent1isLock == 0 || talent3isLock == 0;
}

// A line takes the state of the talent it is passed with. On odd rows image_lineRight goes with
// button 1, whose forerunner is in the row below, so the very first row hides it; on even rows
// image_lineLeft goes with button 3 for the same reason.
void TalentItem::RefreshView() {
  const bool first = std::ranges::find(orderIds, TalentView::kFirstKey) != orderIds.end();
  if (IsOdd()) {
    image_lineLeft->object().SetActive(false);
    image_lineRight->object().SetActive(!first);
    button_talent2->object().SetActive(true);
    image_line2->object().SetActive(true);
    RefreshSprite(KeyOn(1), talent1isLock, *button_talent1, first ? nullptr : image_lineRight.Get());
    RefreshSprite(KeyOn(2), talent2isLock, *button_talent2, image_line2.Get());
    RefreshSprite(KeyOn(3), talent3isLock, *button_talent3, image_line1.Get());
  } else {
    image_lineRight->object().SetActive(false);
    image_lineLeft->object().SetActive(true);
    button_talent2->object().SetActive(false);
    RefreshSprite(KeyOn(1), talent1isLock, *button_talent1, image_line1.Get());
    // The even row's crossing runs under the hidden middle button: both halves show button 1's state.
    image_line2->SetSprite(talent1isLock == 1 ? UnLockLine : LockLine);
    RefreshSprite(KeyOn(3), talent3isLock, *button_talent3, image_lineLeft.Get());
  }
  const bool open = IsOpen();
  engine::Object* glows[] = {fx_ok1.Get(), fx_ok2.Get(), fx_ok3.Get()};
  for (int index = 1; index <= 3; ++index) {
    // Lights each unowned talent of an open row, including those that IsOffered still refuses.
    if (glows[index - 1]) glows[index - 1]->SetActive(open && KeyOn(index) != 0 && Owned(index) == 0);
  }
}

// The line is set before the stat is checked, so it is updated even when the button has no talent
// to draw.
void TalentItem::RefreshSprite(int orderId, int owned, engine::ui::Button& button, engine::ui::Image* line) {
  if (line) line->SetSprite(owned == 1 ? UnLockLine : LockLine);
  const int stat = orderId == 0 ? -1 : TalentView::StatIndex(orderId);
  if (stat < 0) return;
  if (auto* background = button.object().Get<engine::ui::Image>())
    background->SetSprite(owned == 1 ? UnLockBG : LockBG);
  if (button.object().ChildCount() == 0) return;
  if (auto* icon = button.object().Child(0).Get<engine::ui::Image>()) {
    const auto& icons = owned == 1 ? btnIconSprite_UnLock : btnIconSprite_Lock;
    // `stat` is the index from TalentView::StatIndex, so both icon lists must keep that order; a
    // list that is too short leaves the icon as it was.
    if (stat < static_cast<int>(icons.size())) icon->SetSprite(icons[stat]);
  }
}

void TalentItem::MoveToContent() {
  auto& frames = view->AllFarme;
  // Frames are indexed from the top: with 20 frames, level 20 takes index 0 and level 1 takes
  // index 19. This needs one frame for each level with no gaps.
  engine::Object& frame = *frames.at(frames.size() - level);
  object().SetParent(&frame);
  transform().SetAnchoredPosition({0.f, 0.f});
  const int core = view->mainTalentOrderId;
  if (level == static_dna_data::Tables[core].PlayerLevel) {
    engine::Object& node = engine::Instantiate(*talentMainItem, &frame);
    node.SetActive(true);
    node.Require<MainTalentItem>().InitData(*view, core, 0, 0);
    // Steps down to the next core node for the rows below and stops at kFirstCore.
    if (view->mainTalentOrderId > TalentView::kFirstCore) --view->mainTalentOrderId;
  } else if (std::ranges::find(orderIds, TalentView::kFirstKey) == orderIds.end()) {
    // A segment of the spine belongs to the node placed last, above it.
    const int above = core + 1;
    engine::Object& segment = engine::Instantiate(*talentMainItem, &frame);
    segment.SetActive(true);
    auto& link = segment.Require<MainTalentItem>();
    link.InitData(*view, above, 1, 0);
    // 1 draws the link for a core node not yet owned, 0 for an owned one.
    link.ChangeLine(TalentView::Progress().core < static_dna_data::Tables[above].EvolveId ? 1 : 0);
  }
}

void TalentItem::UnLockFx(int index) {
  engine::Object* bursts[] = {fx_unLock1.Get(), fx_unLock2.Get(), fx_unLock3.Get()};
  if (engine::Object* burst = bursts[index - 1]) {
    // Switching off and on restarts an effect that is still active from an earlier unlock.
    burst->SetActive(false);
    burst->SetActive(true);
  }
  view->DelayOpenEventSystem(1.f);
}

// Stores the selection before showing the panel, because the unlock button and SelectedRow read it
// later.
void TalentItem::OnClickBtnTalent(int index) {
  engine::ui::Button& pressed = Button(index);
  pressed.SetInteractable(false);
  PressFeedback(pressed.transform());
  const int key = KeyOn(index);
  view->talentOrderId = key;
  view->orderIdIndex = static_cast<int>(std::ranges::find(orderIds, key) - orderIds.begin());
  // Clearing the core key makes the unlock button act on the general talent.
  view->MainTalentOrderId = 0;
  view->talentIndex = index;
  // While the tutorial runs, its first talent stays pressed until the unlock settles.
  const bool holdPressed = index == 1 && !TalentView::GuideDone();
  // The view calls this as soon as the panel is up; it captures the index, not the button
  // reference.
  auto release = [this, index, holdPressed] {
    if (!holdPressed) Button(index).SetInteractable(true);
  };
  if (IsOffered(index)) {
    view->ShowUnLockInfo(key, pressed.transform(), release);
  } else {
    view->ShowLockInfo(key, pressed.transform(), release);
  }
}

void TalentItem::OnDestroy() {
  // The shared player data may already be gone at shutdown.
  if (GameData::PlayerData) GameData::PlayerData->TalentClear();
}

}  // namespace game
