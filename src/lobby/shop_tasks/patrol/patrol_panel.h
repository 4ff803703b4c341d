// The patrol pop-up: the idle income of the highest chapter reached, at the rates of its chest tier, what has
// gathered so far and the time patrolled (shown up to 16 hours), claimed from the server. The patrol tutorial's
// first claim is paid on the client when the guide's report has been answered. The quick patrol opens from here.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween.h"
#include "lobby/shell/lobby_popup.h"
#include "lobby/shell/lobby_request.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Text;
}

namespace game {

namespace Template {
struct static_award_level;
}

class QuickPatrolPanel;

class PatrolPanel : public LobbyPopup {
 public:
  engine::Ref<engine::ui::Text> text_level, text_levelName, text_patrolTime, text_coinTimeSpeed, text_xpTimeSpeed;
  engine::Ref<engine::Object> trans_content;
  engine::Ref<engine::ui::Button> btn_quickPatrol, btn_get;
  engine::Ref<game::QuickPatrolPanel> QuickPatrolPanel;
  /// A glint that sweeps across the gathered loot while the panel is open, along the `Animation` curve.
  engine::Ref<engine::Object> obj_lu;
  std::vector<engine::Curve::Point> Animation;
  FIELDS_FROM(LobbyPopup, text_level, text_levelName, text_patrolTime, text_coinTimeSpeed, text_xpTimeSpeed,
              trans_content, btn_quickPatrol, btn_get, QuickPatrolPanel, obj_lu, Animation)

  /// The glint runs this far, in the panel's units, each second.
  static constexpr float kSweepDistance = 1000.f, kSweepSeconds = 1.f;
  /// The shown patrol time stops here.
  static constexpr int kMostSeconds = 57600;
  /// What the tutorial's first claim pays.
  static constexpr int kGuideGold = 2500, kGuideExp = 1000;

  void OpenPanel();
  /// The chest tier (1 to 3) of the highest chapter reached, and its rate row.
  static int Tier();
  static const Template::static_award_level* Rates();

 protected:
  void OnCreate() override;
  /// The gathered icons go with the panel.
  void Closed() override;
  /// The tutorial points at the panel only once it stands still.
  void Entered() override;

 private:
  void ShowPatrol();
  void ClaimPatrol();
  void OpenQuick();

  /// The tutorial's claim has been reported: its coins go to the wallet.
  void PayGuide();
  /// Starts the glint over from the left, for as long as the panel stays open.
  void Sweep();

  engine::TweenOf<engine::Vec2> sweep;

  LobbyRequest getRequest, quickRequest;
};

}  // namespace game
