/*
 * Fills a chest preview from the reward tables and sends its claim. Opening stores the chapter and
 * the box number, which the claim and the record lookup read later, and creates one icon for each
 * reward row. Closing destroys those icons and empties their list, so the next opening starts with
 * an empty row.
 */
#include "lobby/challenges/chapter_panel.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_award_level.h"
#include "foundation/tables/Template/static_reward_data.h"
#include "foundation/tables/tab_get.h"
#include "lobby/challenges/lobby_part.h"
#include "lobby/challenges/pop_in.h"
#include "lobby/shell/item_data.h"
#include "lobby/shell/rward_item.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(ChapterPanel);

namespace {

constexpr const char* kClaimable = "1";

}  // namespace

void ChapterPanel::OnCreate() {
  if (Btn_close) Btn_close->onClick.Add(this, &ChapterPanel::ClosePanel);
  getPress.Bind(Btn_get, [this] { GetRward(); });
}

ChapterPanel* ChapterPanel::Instance() { return LobbyPart<ChapterPanel>("ChapterPanel"); }

void ChapterPanel::OpenPanel(int levelId, int boxIndex) {
  openlevel = levelId;
  openBox = boxIndex;
  PopIn(*this, {Btn_close});
  const int chest = TabGet::Get_static_award_level_ORDERID(levelId, boxIndex);
  // Key 0 means the tables hold no such chest. The panel has already popped in by then and stays
  // open without icons.
  if (chest == 0 || !rewardItemPre || !root) return;
  for (const int key : TabGet::Get_static_reward_data_ORDERIDs(Template::static_award_level::Tables[chest].RewardId)) {
    const auto& row = Template::static_reward_data::Tables[key];
    auto& icon = engine::Instantiate(*rewardItemPre, root.Get());
    // The template is hidden, so its copy has to be switched on.
    icon.SetActive(true);
    // The table keeps the item number as text; `atoi` gives 0 for text that does not start with a
    // number.
    icon.initData(std::atoi(row.ItemId.c_str()), row.ItemMaxNum, false);
    rwardItems.emplace_back(&icon);
  }
}

ItemData* ChapterPanel::openItemData() const {
  // Searches by chapter number, not by position. The pointer leads into the shared list, so
  // callers look the record up when they need it and do not keep it while a request runs.
  auto found = std::ranges::find(PlayerData::AllLevelMap, openlevel, &ItemData::LevelId);
  return found != PlayerData::AllLevelMap.end() ? &*found : nullptr;
}

void ChapterPanel::GetRward() {
  const ItemData* chapter = openItemData();
  // The range test has to come before the array is read: boxes 1 to 3 become indices 0 to 2. A
  // locked or already taken chest stops here too, and nothing is sent.
  if (!chapter || openBox < 1 || openBox > 3 || chapter->box[static_cast<std::size_t>(openBox - 1)] != kClaimable)
    return;
  // Copies, so that the send handler does not depend on the panel's fields.
  const int level = openlevel, box = openBox;
  getPress.Send(
      net::http::HttpApi::receiveLevelAward,
      [level, box](engine::Action done) { AccountManager::Instance().ReceiveLevelAward(level, box, std::move(done)); },
      [this, box] {
        // Taken, here and in the account's records: the panel's next press and the chapter bar see it.
        if (ItemData* claimed = openItemData()) claimed->MarkClaimed(box);
        ClosePanel();
      });
}

void ChapterPanel::ClosePanel() {
  // Switched off first, so that a second tap cannot run the closing again.
  if (Btn_close) Btn_close->SetInteractable(false);
  SetActive(false);
  for (const auto& icon : rwardItems) {
    // Destroys the whole icon object, not just its component; references that have become empty
    // are passed over.
    if (icon) icon->object().Destroy();
  }
  rwardItems.clear();
}

}  // namespace game
