// The quick patrol: a fixed number of minutes of patrol income at once, a few times a day, free, after a rewarded
// video, or for energy. The counts are the server's, kept in the cached patrol record and lowered after each claim.
#pragma once

#include "lobby/shell/lobby_popup.h"
#include "lobby/shell/lobby_request.h"
#include "net/records/reward.h"

#include <utility>
#include <vector>

namespace engine {
class Object;
}
namespace engine::ui {
class Text;
}

namespace game {

class QuickPatrolPanel : public LobbyPopup {
 public:
  engine::Ref<engine::ui::Button> btn_get, btn_getOfEnengy;
  engine::Ref<engine::Object> trans_content, trans_viewFree, trans_Free;
  engine::Ref<engine::ui::Text> text_getOfEnengyTime;
  FIELDS_FROM(LobbyPopup, btn_get, btn_getOfEnengy, trans_content, trans_viewFree, trans_Free, text_getOfEnengyTime)

  /// The rewarded-video placement of a quick patrol.
  static constexpr int kPlacement = 7;

  void OpenPanel();
  /// The icons one quick patrol brings at the current rates: item id and amount.
  static std::vector<std::pair<int, int>> Preview();

  int needEnergy = 0;

 protected:
  void OnCreate() override;
  void Closed() override;

 private:
  void Claim(int quickType);
  void ClaimForEnergy();
  /// Greys each claim button that has nothing to claim; a button given back after a press needs it again.
  void RefreshLocks();
  /// Both panels close and the reward shows.
  void Finish(const account::Reward& reward);

  LobbyRequest getRequest, energyRequest;
};

}  // namespace game
