#include "lobby/shop_tasks/mail/mail_panel.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "lobby/shell/cached_record.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(MailPanel);

void MailPanel::OpenPanel() {
  LobbyPopup::OpenPanel();
  if (tex_Tip) tex_Tip->SetActive(!HasNew());
}

bool MailPanel::HasNew() {
  const account::MailBody* body = Cached(AccountManager::Instance().MailData);
  return body && !Listed(body->mail).empty();
}

}  // namespace game
