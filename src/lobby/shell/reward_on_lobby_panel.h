// The lobby's pop-up for what a claim brought: the rewards as icons in rows of five, popping in one after another.
// A press skips the pop-in; the next press closes it, sends coins, gems and experience flying to their counters
// and gives control back to the caller. It is reused and keeps no queue: each opening starts afresh.
#pragma once

#include <string>
#include <utility>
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
class Image;
class ScrollView;
}  // namespace engine::ui

namespace game {

class RewardOnLobbyPanel : public engine::Behaviour {
 public:
  /// Covers the whole pop-up, so that any press counts.
  engine::Ref<engine::ui::Button> Btn_close;
  /// The plain layout's card, whose height follows its grid.
  engine::Ref<engine::ui::Image> BG;
  /// The plain layout: its grid of icons, and its root.
  engine::Ref<engine::Object> Root, Root1;
  /// The merge-result layout: its root and the grid inside its scroll view.
  engine::Ref<engine::Object> Root2, Content;
  engine::Ref<engine::ui::ScrollView> scrollRect;
  FIELDS(Btn_close, BG, Root, Root1, Root2, Content, scrollRect)

  /// Icons a grid row takes, and the height of a row in canvas units.
  static constexpr int kColumns = 5;
  static constexpr float kRowHeight = 150.f;

  /// The plain pop-up for a server reward; `closeCall` runs when a press closes it.
  void OpenPanel(const account::Reward& reward, engine::Action closeCall = {});
  /// The same for a guide's reward: while it shows, the first press also pauses the lobby's input for a moment.
  void OpenPanel(const account::Reward& reward, int isGuide, engine::Action act);
  /// Items and coins; only the coins fly.
  void OpenPanel(const std::vector<account::Backpack>& backpack, int gold, engine::Action closeCall);
  /// The merge result: the same in a scrolling grid that grows a row at a time.
  void OpenPanel(const std::vector<account::Backpack>& backpack, int gold, const std::string& tip,
                 engine::Action closeCall);
  /// A press of the close button: skips the pop-in while it runs, else closes.
  void ClosePanel();

  /// Sends the lobby's flying icons of that kind (`UIFX_ItemFlock::kCoin`, `kGem` or `kExp`) to their counter,
  /// which catches up when they set off.
  static void FlyToCounter(int type);

  /// The icons a reward shows: item id and amount, currencies first in a fixed order, then the items.
  static std::vector<std::pair<int, int>> RewardIcons(const account::Reward& reward);
  static std::vector<std::pair<int, int>> RewardIcons(const std::vector<account::Backpack>& backpack, int gold);

  /// The pop-in has ended, by itself or by a skip.
  bool Finished() const { return Finish; }
  /// Which counters get flying icons when it closes.
  bool FliesCoins() const { return haveCoin; }
  bool FliesGems() const { return haveGem; }
  bool FliesExp() const { return haveXp; }

 protected:
  void OnCreate() override;

 private:
  void Open(bool mergeLayout, bool coin, bool gem, bool xp, engine::Action closeCall);
  void AddIcons(engine::Object& grid, const std::vector<std::pair<int, int>>& icons);
  void OnClickClose();
  void StartFlights();
  /// The height of a grid of `rows` rows with its own padding and spacing.
  static float GridHeight(const engine::Object& grid, int rows);
  void FitPlain();
  void FitContent(int icons);
  engine::Routine PlayIn(engine::Ref<engine::Object> grid, bool growContent);

  bool haveCoin = false, haveGem = false, haveXp = false;
  /// Set by every press; the pop-in reads it.
  bool isSkip = false;
  bool Finish = false;
  engine::Action CloseCall;
  /// 1 while a guide's reward shows.
  int IsGuide = 0;
};

}  // namespace game
