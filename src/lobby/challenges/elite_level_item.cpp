/*
 * Draws one elite level's cell from its table row and the cached server state. InitData stores
 * which level the cell stands for, ReadState derives isLock and Status from the cache, and
 * RefreshView turns those two into what is shown; Reload repeats the last two steps for the same
 * level. Note that isLock is 1 when the level is open and 0 when it is locked. A tap hands the
 * stored values to the elite view's detail panel.
 */
#include "lobby/challenges/elite_level_item.h"

#include <string>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/tables/Template/static_level_data.h"
#include "lobby/challenges/elite_level_info_panel.h"
#include "lobby/challenges/elite_texts.h"
#include "lobby/challenges/elite_view.h"
#include "lobby/shell/cached_record.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(EliteLevelItem);

void EliteLevelItem::OnCreate() {
  if (btn_Select) btn_Select->onClick.Add(this, &EliteLevelItem::OnClickBtnSeletct);
}

void EliteLevelItem::InitData(int orderId, int difficulty, int unLockLevelId, int mapIndex, int test) {
  OrderId = orderId;
  Difficulty = difficulty;
  levelId = unLockLevelId;
  MapIndex = mapIndex;
  // Needs OrderId from above to find the level, and has to come before RefreshView, which only
  // draws the state it finds.
  ReadState(test);
  if (img_LevelIcon) img_LevelIcon->SetSprite("MapIcon/" + std::to_string(levelId));
  RefreshView();
}

void EliteLevelItem::Reload() {
  // Passing 0 means that a cell opened by `test` goes back to the server's state here.
  ReadState(0);
  RefreshView();
}

void EliteLevelItem::ReadState(int test) {
  // Reset first, so that a level the cache does not list, or an empty cache, ends as locked and
  // not won.
  isLock = 0;
  Status = 0;
  if (test != 0) {
    isLock = 1;
    return;
  }
  // The server's entries are matched by LevelId, not by the row key.
  const int level = Template::static_level_data::Tables[OrderId].LevelId;
  const account::EliteBody* body = Cached(AccountManager::Instance().EliteData);
  if (!body) return;
  // The last entry of the level counts.
  for (const account::EliteLevelData& entry : Listed(body->LevelData)) {
    if (entry.level != level) continue;
    // Being listed is what opens the level; the result only tells whether it is won. Entries for
    // this level with results 0 and then 1 leave Status at 1, and in the reverse order at 0.
    isLock = 1;
    Status = entry.gameResult;
  }
}

void EliteLevelItem::RefreshView() {
  // Three looks follow: locked shows the tip and the condition, open takes a tap, and won shows
  // the tip and the won mark but takes no tap.
  const bool open = isLock == 1;
  const bool won = Status != 0;
  if (btn_Select) btn_Select->SetInteractable(open && !won);
  if (tex_Condition) {
    tex_Condition->SetActive(!open);
    // Every cell of a locked group names the chapter, the harder ones too, so that no "%s" is ever shown.
    tex_Condition->SetText(elite_texts::WithNumber(Template::static_level_data::Tables[OrderId].UnlockDesc, levelId));
  }
  if (obj_Tip) obj_Tip->SetActive(!open || won);
  if (img_Got) img_Got->SetActive(won);
  // Every difficulty other than 1 gets the `crazy` badge.
  if (img_DifficultyIcon) img_DifficultyIcon->SetSprite(Difficulty == 1 ? elite : crazy);
}

void EliteLevelItem::OnClickBtnSeletct() {
  if (!btn_Select) return;
  LobbyUIController::ClickAni(btn_Select->transform(), {this, [this] {
                                                          // Runs after the click animation, and finds the view
                                                          // at that moment. `EliteLevelInfoPanel` here is the
                                                          // view's field, not the class of the same name.
                                                          EliteView* view = EliteView::Instance();
                                                          if (view && view->EliteLevelInfoPanel) {
                                                            view->EliteLevelInfoPanel->OpenPanel(OrderId, levelId,
                                                                                                 MapIndex);
                                                          }
                                                        }});
}

}  // namespace game
