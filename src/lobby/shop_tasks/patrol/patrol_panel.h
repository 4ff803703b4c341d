// The patrol pop-up: the idle income of the highest chapter reached, claimed from the server. It shows that chapter
// now; the time patrolled, the rates and what has gathered come with the patrol's claim.
#pragma once

#include "lobby/shell/lobby_popup.h"

namespace engine::ui {
class Text;
}

namespace game {

class PatrolPanel : public LobbyPopup {
 public:
  engine::Ref<engine::ui::Text> text_level, text_levelName;
  FIELDS_FROM(LobbyPopup, text_level, text_levelName)

  void OpenPanel();
};

}  // namespace game
