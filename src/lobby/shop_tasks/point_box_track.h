// A track of activity boxes: the points of a task list fill a bar, and boxes along it open at point thresholds (a
// row of `static_mission_reward`). A box that can be opened is claimed from the server; any other box shows what it
// holds in a small pop-up over it. The daily and weekly missions and the seven-day tasks each have one. The box
// states are the cached record's own list, which the owner hands over and a claim patches.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "net/records/reward.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class LobbyRequest;

class PointBoxTrack : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Image> img_Bar;
  engine::Ref<engine::ui::Text> tex_Value;
  /// The boxes' parent along the bar, the box preview with its icon parent, and the catcher that closes it.
  engine::Ref<engine::Object> boxes, showRewardTrans, rewardTrans;
  engine::Ref<engine::ui::Button> btn_closeRewardShow;
  /// Where a track that shows it keeps the last box's reward in sight; a hidden one shows nothing.
  engine::Ref<engine::Object> showFinalTrans;
  std::string spriteGet = "Icons/Chest";
  std::string spriteGot = "Lobby/ChestOpen";
  std::string spriteBigBox = "Lobby/BoxHero";
  FIELDS(img_Bar, tex_Value, boxes, showRewardTrans, rewardTrans, btn_closeRewardShow, showFinalTrans, spriteGet,
         spriteGot, spriteBigBox)

  struct Kind {
    /// The row of `static_mission_reward`, and the mission type its claims send ("1", "2", "4").
    int row = 1;
    std::string missionType = "1";
    /// The seven-day tasks: the boxes stand evenly along the bar, which fills by segments, and the last box
    /// shows nothing until it can be opened.
    bool evenMarks = false;
    /// The reason row that reports a claim; 0 reports nothing.
    int reason = 0;
  };
  /// Makes the boxes; the track reads its points and box states through these whenever it draws.
  void Init(Kind kind, std::function<int()> points, std::function<std::vector<int>*()> states);
  /// Runs after a box has been claimed and drawn.
  engine::Action claimed;

  void Draw();
  bool AnyClaimable() const;
  std::vector<int> Thresholds() const { return Thresholds(kind.row); }

  static std::vector<int> Thresholds(int row);
  /// The bar's fill for these points: points / 100, or by segments with `evenMarks`. Safe for empty tracks.
  static float Fill(int points, const std::vector<int>& thresholds, bool evenMarks);
  /// What box `index` of `row` shows before it is opened. Coins of item 3 count only where `withCoins`.
  static account::Reward PreviewReward(int row, int index, bool withCoins);

  PointBoxTrack();
  ~PointBoxTrack() override;

 protected:
  void OnCreate() override;

 private:
  void Press(int index);
  void Claim(int index);
  /// Opens the bubble over box `index`; false when that box shows none.
  bool Preview(int index);
  void ClosePreview();
  /// Fills `parent` with the icons of what box `index` holds, each at `scale`.
  void PreviewIcons(engine::Object& parent, int index, float scale) const;
  /// Where box `index` stands along the bar, 0..1.
  float Mark(int index, int count) const;

  Kind kind;
  std::function<int()> points;
  std::function<std::vector<int>*()> states;
  std::vector<engine::Ref<engine::ui::Button>> boxButtons;
  std::vector<std::unique_ptr<LobbyRequest>> requests;
};

}  // namespace game
