// The mailbox pop-up: the mails the server holds, by state (unread, read, claimed); a mail's attachment is
// claimed through the box opening. It tells an empty mailbox now; its rows come with the claims.
#pragma once

#include "lobby/shell/lobby_popup.h"

namespace engine {
class Object;
}

namespace game {

class MailPanel : public LobbyPopup {
 public:
  /// "No mail", shown only for an empty mailbox.
  engine::Ref<engine::Object> tex_Tip;
  FIELDS_FROM(LobbyPopup, tex_Tip)

  void OpenPanel();
  /// The cached mailbox holds any mail.
  static bool HasNew();
};

}  // namespace game
