// The gold challenge's screen: three fixed levels that pay coins, entered with the chances the server grants each
// day. It shows the chances left and opens the level panel; the home tab fetches the challenge's state and opens it.
#pragma once

#include "lobby/shell/lobby_side_view.h"

namespace engine::ui {
class Text;
}

namespace game {

class ChallengePanel;

class ChallengeView : public LobbySideView {
 public:
  /// The lobby's gold challenge screen, or null.
  static ChallengeView* Instance();

  engine::Ref<engine::ui::Button> btn_challenge;
  engine::Ref<engine::ui::Text> tex_chance;
  engine::Ref<game::ChallengePanel> ChallengePanel;
  FIELDS_FROM(LobbySideView, btn_challenge, tex_chance, ChallengePanel)

  /// Rewrites the chances counter.
  void RefreshView();
  /// The chances left in the cached challenge state; none before it is fetched.
  static int ChancesLeft();
  /// A chances counter: the number, green while any is left and red at none.
  static void ShowChances(engine::ui::Text& text);

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  LobbyRequest challengePress;
};

}  // namespace game
