// The growth fund view: three tracks of rewards for account levels reached, side by side, with a bar and marks for
// the levels. The first track is open to all, the others while the account's record lists them; the record comes at
// login and is then changed here, by claims and by level-ups.
#pragma once

#include <string>
#include <vector>

#include "lobby/shell/lobby_side_view.h"

namespace engine::ui {
class Image;
class ScrollView;
}  // namespace engine::ui

namespace game {

class GrowthFundItem;

class GrowthFundView : public LobbySideView {
 public:
  /// How far the bar moves per fund level.
  static constexpr float kBarStep = 0.09f;
  static constexpr float kBarDelay = 0.2f;

  engine::Ref<engine::ui::Image> img_bar;
  /// Moves with the progress, so that the reached level stays in sight.
  engine::Ref<engine::ui::ScrollView> bar;
  std::vector<engine::Ref<engine::ui::Image>> imgLevels;
  /// The picture of a reached level's mark.
  std::string lock_Sprite;
  std::vector<engine::Ref<GrowthFundItem>> freeRewards, pay1Rewards, pay2Rewards;
  FIELDS_FROM(LobbySideView, img_bar, bar, imgLevels, lock_Sprite, freeRewards, pay1Rewards, pay2Rewards)

  /// The tracks from the cached record; with `isUpLevel` after a level-up.
  void RefreshReward(bool isUpLevel);
  /// An entry of the first track, or of an open second or third track, waits to be claimed.
  static bool CanGetRewards();
  /// Writes an entry's state into the cached record.
  static void SetCachedState(int track, int orderId, int status);
  /// The key of the highest fund level the account level reaches; 0 for none.
  static int ReachedIndex(int playerLevel);

  int index = 0;
  bool isFrist = true;

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void SetValue();
};

}  // namespace game
