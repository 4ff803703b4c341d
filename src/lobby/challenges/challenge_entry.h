// A home-tab entry to the gold challenge or the elite levels. Once the chapter its system opens at is passed, a tap
// fetches that challenge's state and opens its screen, which takes the tab bar (and, for the elite levels, the top
// bar too); before that it shows the not-yet-open toast. A failed fetch whose notice is closed gives the button
// back.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "lobby/shell/lobby_request.h"

namespace engine::ui {
class Button;
}

namespace game {

class ChallengeEntry : public engine::Behaviour {
 public:
  /// The battle kind the entry leads to: 2 the gold challenge, 3 the elite levels.
  int kind = 2;
  FIELDS(kind)

 protected:
  void OnCreate() override;

 private:
  /// The press feedback, then `Enter`.
  void Press();
  /// The unlock test, the fetch and the screen.
  void Enter();

  LobbyRequest press;
};

}  // namespace game
