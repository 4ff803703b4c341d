// The trial hero offer: a story chapter may name a hero to play it with for one battle, after a rewarded video.
// The pop-up shows that hero's figure and name; watching starts the chapter with the hero, declining with the
// player's own. The video button is off while its video plays, so one watch starts one battle.
#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "lobby/shell/lobby_request.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class RoleItem;

class CharAdsFreePanel : public engine::Behaviour {
 public:
  /// The lobby's offer, or null.
  static CharAdsFreePanel* Instance();
  /// The video placement of the offer.
  static constexpr int kPlacement = 11;

  engine::Ref<engine::ui::Text> textName;
  engine::Ref<engine::ui::Button> getBtn, closeBtn;
  /// One figure a hero, each named by its hero id.
  engine::Ref<engine::Object> traRole;
  /// The trial hero's card, filled when the offer is taken; the battle's hero for one battle.
  engine::Ref<RoleItem> tryRole;
  FIELDS(textName, getBtn, closeBtn, traRole, tryRole)

  /// Set before each opening: after the video has paid, and on declining.
  engine::Action GetAction, CloseAction;

  /// Opens the offer for hero id `openName`.
  void OpenPanel(const std::string& openName);
  /// The home tab's start of a story chapter: when the chapter names a trial hero, the offer opens and `start`
  /// runs once it is answered (the trial hero set up when taken). False when there is nothing to offer.
  static bool OfferTrialHero(int chapter, engine::Action start);

 protected:
  void OnCreate() override;

 private:
  void Hide();

  LobbyRequest getPress;
};

}  // namespace game
