// A mail's detail over the mailbox: its text, and its attachment with a claim button. A claim pays through the box
// opening; then the mailbox is rebuilt from the list the server sends afterwards.
#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "lobby/shell/lobby_request.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class MailInfoPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::Object> obj_Reward;
  engine::Ref<engine::ui::Text> tex_Info;
  engine::Ref<engine::ui::Button> btn_Claim, btn_Close, btn_BGClose;
  engine::Ref<engine::ui::Image> img_Box;
  std::string get, got;
  FIELDS(obj_Reward, tex_Info, btn_Claim, btn_Close, btn_BGClose, img_Box, get, got)

  void OpenPanel(int index);
  void OnClickBtnColse();

  int Index = 0;

 protected:
  void OnCreate() override;

 private:
  void OnClickBtnClaim();
  /// The mailbox has come again after a claim.
  void Refetched();

  LobbyRequest claim;
  LobbyRequest closePress;
};

}  // namespace game
