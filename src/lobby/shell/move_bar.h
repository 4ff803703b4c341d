// The selected chapter's progress bar under the carousel: a fill that grows with the best survival time and three
// chests along it at 180, 360 and 540 s, each with a preview of its reward and a mark for ready or claimed. A tap
// on a ready chest claims it. A carousel change slides a copy in while this one slides out.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "lobby/shell/item_data.h"
#include "lobby/shell/lobby_request.h"
#include "net/records/reward.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace game {

class RwardItem;

class MoveBar : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Button> Btn_rewardBox1, Btn_rewardBox2, Btn_rewardBox3;
  engine::Ref<RwardItem> Reward1, Reward2, Reward3;
  engine::Ref<engine::Object> obj_FxReward1, obj_FxReward2, obj_FxReward3;
  engine::Ref<engine::Object> obj_GotReward1, obj_GotReward2, obj_GotReward3;
  engine::Ref<engine::ui::Image> Bar;
  engine::Ref<engine::Object> pos1, pos2, pos3;
  FIELDS(Btn_rewardBox1, Btn_rewardBox2, Btn_rewardBox3, Reward1, Reward2, Reward3, obj_FxReward1, obj_FxReward2,
         obj_FxReward3, obj_GotReward1, obj_GotReward2, obj_GotReward3, Bar, pos1, pos2, pos3)

  /// Chapter shown now; 0 before the first.
  int LevelId() const { return levelId; }

  /// Shows chapter `levelId`: previews, marks and the fill.
  void RefreshBox(int levelId);
  void refreshBoxShown();
  /// Taps chest 1 to 3, as its button would.
  void TapChest(int box);

  /// Claims chest `box` of chapter `level` through `request`: the reward is reported and the chest marked claimed
  /// before `then` runs with the reward (none when the answer held none).
  static void Claim(LobbyRequest& request, int level, int box, std::function<void(const account::Reward*)> then);
  /// The fill for a best time of `record` seconds: it never passes a chest the server has not reached.
  static float FillFor(int record, const std::array<std::string, 3>& box);

  // The chests' holders: all at one end before the bar slides in, then spread to their places.
  void setRightCur();
  void setLeftCur();
  void DoInForRight();

 protected:
  void OnCreate() override;

 private:
  engine::Object& Holder(int box) const;
  ItemData* Record() const;
  std::array<LobbyRequest, 3> chestRequests;
  int levelId = 0;
};

}  // namespace game
