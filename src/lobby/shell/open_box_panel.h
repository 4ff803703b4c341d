// The full-screen box opening: a box bursts open, the background comes up and what it held pops in, one item after
// another when there are many, or all together as one block, before a tip and the close button appear. It shows a
// shop draw, a claimed mail and the chapter chests that the home tab claims after a battle. Every new hero among
// the contents is then shown large, one after another, by the hero show. It keeps no queue: each opening starts
// afresh, and it cannot be closed before all its contents are shown.
#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"
#include "net/records/backpack.h"
#include "net/records/reward.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
}

namespace game {

class OpenBoxPanel : public engine::Behaviour {
 public:
  /// What the panel shows: a shop draw, or a reward received (chests, mail).
  static constexpr int kShopDraw = 1;
  static constexpr int kReceived = 2;
  /// The draw box whose contents always pop in one by one.
  static constexpr int kManyItemBox = 3;
  /// The box effect of a reward received.
  static constexpr int kReceivedBox = 1;

  engine::Ref<engine::ui::Button> button_close, button_skip;
  /// One box effect per box kind; one of them shows per opening.
  std::vector<engine::Ref<engine::Object>> Fx_Box;
  /// The container of the contents, and the background behind them.
  engine::Ref<engine::Object> rewardItemTrans, rewardPanelBG;
  /// The hint shown once the contents are complete.
  engine::Ref<engine::Object> tip;
  FIELDS(button_close, button_skip, Fx_Box, rewardItemTrans, rewardPanelBG, tip)

  /// A shop draw from the box `boxOrderId` (its row key): the heroes and equipment drawn, as cards. `action` runs
  /// once the show has started, not when it closes.
  void OpenPanel(int boxOrderId, const std::vector<account::Backpack>& list, engine::Action action = {});
  /// A reward received. `action` runs once the show has started.
  void OpenPanel(const account::Reward& reward, engine::Action action = {});

  /// For development: a draw of the third box made of what the account owns, its heroes first. Nothing is sent.
  void OpenSample();

  /// Runs at every close from the time it is set: set it after opening, when the close matters.
  engine::Action AcClose;
  /// Set while the hero show shows a hero; clearing it lets the show go on with the next.
  bool IsShowRole = false;

  /// The hero ids among the contents, in container order.
  const std::vector<std::string>& RoleNames() const { return roleNames; }
  /// The last item's pop-in has ended and no skip cut it short.
  bool Finished() const { return Finish; }
  int Type() const { return type; }

 protected:
  void OnCreate() override;
  void OnHide() override;

 private:
  /// Hides the bars, the background and the tip, and shows the panel.
  void Begin(int kind);
  void ShowBox(int index);
  /// Sizes the container and its background for the rows of items.
  void FitBackground();
  void AddCard(const account::Backpack& entry);
  engine::Routine Reveal(bool manyItems);
  engine::Routine ManyItems();
  engine::Routine SingleBlock();
  /// Notes a hero card's id and lights the special heroes' effect.
  void NoteHero(engine::Object& item);
  void StartHeroShow();
  engine::Routine HeroShow(std::vector<std::string> heroes);
  void OnSkip();
  void OnClose();

  bool isSkip = false;
  bool Finish = false;
  int type = kReceived;
  std::vector<std::string> roleNames;
};

}  // namespace game
