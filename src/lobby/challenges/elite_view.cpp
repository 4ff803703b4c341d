/*
 * Builds the elite list once and afterwards only updates it. The first OnShow runs Init, which
 * clones the templates into alternating headers and rows of cells; later changes go through
 * RefreshView, which redraws the objects already there. ShowCell relies on both the cell names and
 * the header and row order that Init lays down.
 */
#include "lobby/challenges/elite_view.h"

#include <fmt/core.h>

#include <string>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "foundation/tables/Template/static_level_data.h"
#include "lobby/challenges/challenge_battle.h"
#include "lobby/challenges/elite_level_info_panel.h"
#include "lobby/challenges/elite_level_item.h"
#include "lobby/challenges/elite_level_title.h"
#include "lobby/challenges/lobby_part.h"

namespace game {

REGISTER_BEHAVIOUR(EliteView);

EliteView* EliteView::Instance() { return LobbyPart<EliteView>("Views/EliteView"); }

void EliteView::OnShow() {
  if (!built) Init();
  CallAfter("SetBarValue", kBarDelay, &EliteView::SetBarValue);
}

void EliteView::Left() {
  if (EliteLevelInfoPanel) EliteLevelInfoPanel->OnClickBtnClose();
}

void EliteView::Init() {
  built = true;
  if (!content || !eliteLevelTitle || !eliteLevelFrame || !eliteLevelItem) return;
  const auto& rows = Template::static_level_data::Tables;
  int position = 1;
  int chapter = 0;
  // Row keys have to run from 1 without a gap, because the loop ends at the first missing key.
  for (int key = 1; const auto* row = rows.Find(key); ++key) {
    if (row->Type != kEliteKind) continue;
    // Difficulty 1 opens a new group, and the Frame test gives the first cell a row to go into
    // whatever its difficulty. Elite rows of difficulty 1, 2, 1 make two groups, with positions 1
    // and 2 in the first and 3 in the second.
    if (row->Difficulty == 1 || !Frame) {
      engine::Object& title = engine::Instantiate(*eliteLevelTitle, content.Get());
      title.SetActive(true);
      title.Require<EliteLevelTitle>().InitData(key);
      engine::Object& frame = engine::Instantiate(*eliteLevelFrame, content.Get());
      frame.SetName(fmt::format("EliteGroup{}", row->UnlockLevel));
      frame.SetActive(true);
      Frame = &frame;
      // Kept for the whole group: the harder cells get the chapter of the row that opened it.
      chapter = std::stoi(row->UnlockLevel);
    }
    engine::Object& cell = engine::Instantiate(*eliteLevelItem, Frame.Get());
    // Named by position, so that a tap can find a level.
    cell.SetName(fmt::format("EliteLevelItem{}", position));
    cell.SetActive(true);
    cell.Require<EliteLevelItem>().InitData(key, row->Difficulty, chapter, position, 0);
    ++position;
  }
}

void EliteView::RefreshView() {
  if (!content) return;
  for (const auto& title : content->GetAllInChildren<EliteLevelTitle>()) title->RefreshView();
  for (const auto& cell : content->GetAllInChildren<EliteLevelItem>()) cell->Reload();
}

void EliteView::SetBarValue() {
  if (bar) bar->SetVerticalPosition(1.f);
}

void EliteView::ShowCell(int mapIndex) {
  if (!bar || !content) return;
  // A scroll to the top may still be waiting from OnShow and would undo the position set here.
  Cancel("SetBarValue");
  engine::Object* cell = content->FindDescendant(fmt::format("EliteLevelItem{}", mapIndex));
  if (!cell || !cell->Parent()) return;
  // The rows stand in order; the list's share above the cell's row is the scroll's distance from the top.
  const int rows = content->ChildCount();
  // Headers and rows alternate from index 0, so rows sit at odd indexes. With five groups there
  // are 10 children: the row at 1 gives 1 (the top), the one at 5 gives 1 - 4/8 = 0.5, and the one
  // at 9 gives 0. A single group has 2 children, which would divide by zero, hence the test.
  const int at = cell->Parent()->SiblingIndex();
  bar->SetVerticalPosition(rows > 2 ? 1.f - static_cast<float>(at - 1) / static_cast<float>(rows - 2) : 1.f);
}

}  // namespace game
