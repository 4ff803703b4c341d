// A row of the mailbox: the mail's title, its box while it carries an attachment, and the buttons of its state.
// Row i shows mail i of the cached mailbox; it keeps a copy of the mail's state, which the status answers update.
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

class MailItem : public engine::Behaviour {
 public:
  /// A mail's `status`.
  static constexpr int kUnread = 0, kRead = 1, kClaimed = 2;

  engine::Ref<engine::ui::Text> tex_Info1;
  engine::Ref<engine::ui::Image> img_Box;
  engine::Ref<engine::ui::Button> btn_Read, btn_Claim, btn_Claimed;
  /// The box's pictures before and after the claim.
  std::string get, got;
  FIELDS(tex_Info1, img_Box, btn_Read, btn_Claim, btn_Claimed, get, got)

  void InitData(int index);
  void RefreshView();
  /// Into the group of its state, as the last row, and shown.
  void MoveToTrans();
  void MoveToPool();

  int Index = 0;
  int status = kUnread;
  bool hasReward = false;

 protected:
  void OnCreate() override;

 private:
  void OnClickBtnRead();
  void SetButtons(bool enabled);

  LobbyRequest read;
};

}  // namespace game
