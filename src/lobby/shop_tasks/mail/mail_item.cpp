/*
 * Draws one mailbox row from the cached mail and answers a press on it. An unread mail is first
 * marked read on the server; the answer updates the cache and the row's copy, opens the detail and
 * moves the row to its new group. A mail already read or claimed opens its detail without a
 * request. The attachment itself is claimed in the detail panel, not here.
 */
#include "lobby/shop_tasks/mail_item.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/tables/Template/static_mail_data.h"
#include "foundation/tables/tab_get.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shop_tasks/mail/mail_info_panel.h"
#include "lobby/shop_tasks/mail/mail_panel.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(MailItem);

namespace {

/// The kind of mail with its own title and text.
constexpr int kTeamMail = 2;
constexpr int kTextTeamTitle = 356;
constexpr float kBoxScale = 0.3f;

MailPanel* Mailbox() { return LobbyUIController::Part(&LobbyUIController::MailPanel); }

}  // namespace

void MailItem::OnCreate() {
  // The three buttons wait as one: a press of any turns all three off.
  read.Bind(btn_Claim, [this] { OnClickBtnRead(); });
  for (engine::ui::Button* other : {btn_Read.Get(), btn_Claimed.Get()}) {
    // These two go through `read.Press`, so they share the waiting state of the button bound above
    // and lead to the same handler.
    other->onClick.Add(this, [this] { read.Press([this] { OnClickBtnRead(); }); });
  }
  // An abandoned request gives all three back, as an answer does.
  read.onAbandoned = [this] { SetButtons(true); };
}

void MailItem::InitData(int index) {
  const account::Mail& mail = MailPanel::Mails().at(static_cast<std::size_t>(index));
  status = mail.status;
  Index = index;
  hasReward = mail.reward.has_value();
  // List positions start at 0 and table keys at 1, so the mail at position 0 takes its title from
  // key 1. A plain mail past the table's end gets title 0, and a title with no text is shown
  // empty.
  const auto* row = Template::static_mail_data::Tables.Find(index + 1);
  const int title = mail.activityId == kTeamMail ? kTextTeamTitle
                    : row                        ? TabGet::Get_static_language_list_ORDERID(row->Title)
                                                 : 0;
  tex_Info1->SetText(MultilingualManager::GetValue(title).value_or(""));
  RefreshView();
}

// Draws from the row's own fields alone, so `status` and `hasReward` must be up to date before the
// call. Without a mailbox the button pictures are set to an empty name.
void MailItem::RefreshView() {
  const MailPanel* box = Mailbox();
  const std::string done = box ? box->btnGotBG : "";
  const std::string active = box ? box->btnGetBG : "";
  img_Box->SetActive(hasReward);
  img_Box->SetSprite(status == kClaimed ? got : get);
  img_Box->SetNativeSize();
  img_Box->transform().SetLocalScale(kBoxScale);
  // A read mail with an attachment keeps this button, since its reward still waits; pressing it
  // opens the detail. Once claimed, the row shows `btn_Claimed` in its place.
  btn_Claim->SetActive(status == kUnread || (status == kRead && hasReward));
  btn_Read->SetActive(!hasReward);
  if (auto* image = btn_Read->object().Get<engine::ui::Image>()) image->SetSprite(status == kRead ? done : active);
  btn_Claimed->SetActive(status == kClaimed && hasReward);
  if (auto* image = btn_Claimed->object().Get<engine::ui::Image>()) image->SetSprite(done);
}

void MailItem::MoveToTrans() {
  MailPanel* box = Mailbox();
  if (!box) return;
  // The parent is set before the order, because the sibling order counts within the new group. A
  // state other than 0, 1 or 2 leads to the pool.
  object().SetParent(&box->GetTrans(status));
  object().SetAsLastSibling();
  SetActive(true);
}

// With no mailbox or no pool the row stays under its parent and is just hidden.
void MailItem::MoveToPool() {
  if (MailPanel* box = Mailbox(); box && box->Pool) object().SetParent(box->Pool.Get());
  SetActive(false);
}

void MailItem::SetButtons(bool enabled) {
  for (engine::ui::Button* button : {btn_Read.Get(), btn_Claim.Get(), btn_Claimed.Get()}) {
    button->SetInteractable(enabled);
  }
}

void MailItem::OnClickBtnRead() {
  SetButtons(false);
  read.Hold();
  LobbyUIController::ClickAni(
      transform(), {this, [this] {
                      MailPanel* box = Mailbox();
                      // Nothing needs to be sent here, so the hold and the three buttons are
                      // released by hand; in the other branch the answer or `onAbandoned` does it.
                      if (status != kUnread) {
                        if (box && box->MailInfoPanel) box->MailInfoPanel->OpenPanel(Index);
                        read.End();
                        SetButtons(true);
                        return;
                      }
                      const int id = MailPanel::Mails().at(Index).id;
                      read.Send(
                          net::http::HttpApi::updateMailStatus,
                          [id](engine::Action done) { AccountManager::Instance().ChangeMailStatus(id, kRead, done); },
                          [this] {
                            SetButtons(true);
                            // Both copies of the state change before the rows move: `MoveToTrans`
                            // files this row by its own `status`, while a later `Rebuild` reads
                            // the cached one.
                            MailPanel::SetStatus(Index, kRead);
                            status = kRead;
                            RefreshView();
                            MailPanel* shown = Mailbox();
                            if (!shown) return;
                            if (shown->MailInfoPanel) shown->MailInfoPanel->OpenPanel(Index);
                            shown->MoveItem();
                            shown->RefreshItem();
                          });
                    }});
}

}  // namespace game
