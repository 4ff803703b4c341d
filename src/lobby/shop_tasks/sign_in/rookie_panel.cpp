#include "lobby/shop_tasks/sign_in/rookie_panel.h"

#include "engine/scene/behaviour_type.h"
#include "engine/ui/button.h"
#include "lobby/shell/cached_record.h"
#include "lobby/shell/loading_panel.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(RookiePanel);

void RookiePanel::OpenPanel() {
  LoadingPanel::Open(true);
  LobbyPopup::OpenPanel();
  AccountManager::Instance().GetNoviceSignInData({this, [] {
                                                    auto& login = AccountManager::Instance().LoginData;
                                                    if (login && login->body && login->body->user) {
                                                      login->body->user->noviceSignIn = 1;
                                                    }
                                                  }});
}

bool RookiePanel::HasClaimableDay() {
  const account::GetNoviceSignInDataBody* body = Cached(AccountManager::Instance().NoviceSignInData);
  return body && body->noviceSignIn && AnyClaimable(body->noviceSignIn->signInStatus);
}

}  // namespace game
