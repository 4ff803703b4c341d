// The daily deals view: packs renewed daily, weekly and monthly, each paid for by a rewarded video while the server
// allows, and a bar of boxes for the days counted. Its pack cells come with the claims; whether a first pack offers a
// video is read from the cached record now, for the home tab.
#pragma once

#include "engine/core/callback.h"
#include "lobby/shell/lobby_side_view.h"

namespace game {

class DailyDealView : public LobbySideView {
 public:
  /// Binds the cells and the days bar to the cached record, then runs `act`.
  void Init(engine::Action act = {});
  /// The first pack of the daily, weekly or monthly list can still be taken for a video.
  static bool HasFree();

 protected:
  void Left() override;
};

}  // namespace game
