// The start scene: the logo, the tables, the version check with its update notice, the login and the chain of
// account loads under a progress bar, then the unlocks, events and guides the account has earned, and on to the
// lobby, or on the very first start straight into the first battle. Every failure on the way offers retry or quit.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class Login : public engine::Behaviour {
 public:
  FIELDS(imageBarBg, imageBar, textBar, trans_Reward, obj_RewardItem, obj_UpdateTip, tex_TipInfo, tex_Version, btn_Go,
         btn_Close)

  /// The next rows of `static_system_unlock` and `static_activity_config` to look at; they only grow.
  int systemIndex = 1;
  int ActiveIndex = 1;

 private:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;
  void OnDestroy() override;
  /// Reports how long the game ran.
  void OnQuit() override;

  /// The logo comes and goes, then `action`.
  void Fade(engine::Action action);
  /// Tables, then the background, then the version check.
  void AfterLogo();
  engine::Routine IEInit();
  void ShowUpdateTip();
  void CreateRewardItem();
  /// Runs the account loads from step `step` on; each goes on from the answer of the one before.
  void Chain(int step);
  void Entered();
  void ChackSystem(engine::Action action);
  void ChackActiveSystem(engine::Action action);
  void ChackGuide(engine::Action action);
  void Go();
  void TweenBar(float fill, engine::Action then = {});
  /// A table load that failed: the game cannot go on, and says so.
  void TablesFailed();

  engine::Ref<engine::ui::Image> imageBarBg;
  engine::Ref<engine::ui::Image> imageBar;
  engine::Ref<engine::ui::Text> textBar;
  engine::Ref<engine::Object> trans_Reward;
  engine::Ref<engine::Object> obj_RewardItem;
  engine::Ref<engine::Object> obj_UpdateTip;
  engine::Ref<engine::ui::Text> tex_TipInfo;
  engine::Ref<engine::ui::Text> tex_Version;
  engine::Ref<engine::ui::Button> btn_Go;
  engine::Ref<engine::ui::Button> btn_Close;
};

}  // namespace game
