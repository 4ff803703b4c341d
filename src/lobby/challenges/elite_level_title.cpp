/*
 * Writes an elite group's header from its table row and the player's chapter progress, which
 * RefreshView reads again at each call, so that a locked header can turn into an open one.
 */
#include "lobby/challenges/elite_level_title.h"

#include <string>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_level_data.h"
#include "foundation/tables/Template/static_level_info.h"
#include "lobby/challenges/elite_texts.h"
#include "lobby/collection/card_face.h"

namespace game {

REGISTER_BEHAVIOUR(EliteLevelTitle);

void EliteLevelTitle::InitData(int orderId) {
  OrderId = orderId;
  RefreshView();
}

void EliteLevelTitle::RefreshView() {
  const auto& row = Template::static_level_data::Tables[OrderId];
  // UnlockLevel has to begin with a number, since std::stoi throws otherwise. For chapter 3, a
  // LockLevelCount of 3 keeps the group locked and 4 opens it.
  const int chapter = std::stoi(row.UnlockLevel);
  // A group opens once the chapter after its own is reached.
  isLock = chapter < PlayerData::LockLevelCount ? 1 : 0;
  if (tex_Info) {
    if (isLock == 1) {
      // A chapter without a row shows its number and the dot, with no name.
      const auto* info = Template::static_level_info::Tables.Find(chapter);
      tex_Info->SetText(std::to_string(chapter) + ". " + (info ? LanguageText(info->Name) : std::string()));
    } else {
      tex_Info->SetText(elite_texts::BeforeNumber(row.UnlockDesc) + std::to_string(chapter));
    }
  }
  if (obj_LockBG) obj_LockBG->SetActive(isLock != 1);
}

}  // namespace game
