#include "lobby/shop_tasks/patrol/patrol_panel.h"

#include <string>

#include "engine/scene/behaviour_type.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/state/player_data.h"
#include "lobby/shell/item_data.h"

namespace game {

REGISTER_BEHAVIOUR(PatrolPanel);

namespace {

/// Goes before the chapter number.
constexpr int kChapterText = 772;

}  // namespace

void PatrolPanel::OpenPanel() {
  LobbyPopup::OpenPanel();
  if (text_level) {
    text_level->SetText(MultilingualManager::GetValue(kChapterText).value_or("") +
                        std::to_string(PlayerData::LockLevelCount));
  }
  const auto chapter = static_cast<std::size_t>(PlayerData::LockLevelCount - 1);
  if (text_levelName && chapter < PlayerData::AllLevelMap.size()) {
    text_levelName->SetText(PlayerData::AllLevelMap[chapter].LevelName);
  }
}

}  // namespace game
