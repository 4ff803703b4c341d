/*
 * Shows one cached mail and carries its claim through two requests. The press animates the button,
 * asks the server to mark the mail claimed, pays the attachment locally, moves the mailbox row to
 * its new group and closes; a second request on the same `claim` then fetches the list for
 * `Refetched`. `Index` is a position in the cached list, so the list is looked up again at each
 * step instead of being held across a request.
 */
#include "lobby/shop_tasks/mail/mail_info_panel.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/services/language/language_components.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_mail_data.h"
#include "foundation/tables/tab_get.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/lobby_view.h"
#include "lobby/shell/open_box_panel.h"
#include "lobby/shop_tasks/mail/mail_panel.h"
#include "lobby/shop_tasks/mail_item.h"
#include "net/account/account_manager.h"
#include "net/records/mail.h"

namespace game {

REGISTER_BEHAVIOUR(MailInfoPanel);

namespace {

constexpr int kPlainMail = 1;
constexpr int kTeamMail = 2;
constexpr int kTextTeamMail = 357;
/// The claim button's words before and after the claim.
constexpr int kTextClaim = 953;
constexpr int kTextClaimed = 955;
/// Analytics reasons of a claimed attachment, by kind.
constexpr int kReasonPlainMail = 13;
constexpr int kReasonTeamMail = 55;
/// Every plain mail reads as the first row's text.
constexpr int kTextRow = 1;
constexpr float kBoxScale = 0.4f;

LobbyUIController* Lobby() { return LobbyUIController::Instance.Get(); }
MailPanel* Mailbox() { return Lobby() ? Lobby()->MailPanel.Get() : nullptr; }

}  // namespace

void MailInfoPanel::OnCreate() {
  claim.Bind(btn_Claim, [this] { OnClickBtnClaim(); });
  // Holding `closePress` covers the time of the click animation; it is ended before the panel
  // hides. The background button closes at once, without the animation.
  closePress.Bind(btn_Close, [this] {
    closePress.Hold();
    LobbyUIController::ClickAni(btn_Close->transform(), {this, [this] {
                                                           closePress.End();
                                                           OnClickBtnColse();
                                                         }});
  });
  btn_BGClose->onClick.Add(this, &MailInfoPanel::OnClickBtnColse);
}

void MailInfoPanel::OpenPanel(int index) {
  Index = index;
  const account::Mail& mail = MailPanel::Mails().at(static_cast<std::size_t>(index));
  if (object().ChildCount() > 1) LobbyUIController::PopupAni(object().Child(1).transform());
  SetActive(true);
  const bool claimed = mail.status == MailItem::kClaimed;
  const MailPanel* box = Mailbox();
  // While a claim is pending the button keeps the state the request gave it, so opening another
  // mail meanwhile does not turn it on again.
  if (!claim.Pending()) btn_Claim->SetInteractable(!claimed);
  if (auto* image = btn_Claim->object().Get<engine::ui::Image>(); image && box) {
    image->SetSprite(claimed ? box->btnGotBG : box->btnGetBG);
  }
  // A claimed mail's button says so, in either language.
  if (engine::Object* label = btn_Claim->object().FindChild("Label")) {
    if (auto* language = label->Get<LanguageTextComp>()) {
      language->contentID = claimed ? kTextClaimed : kTextClaim;
      language->RefreshContent();
    }
  }
  // A mail without an attachment shows neither the claim button nor the reward block, so the
  // settings made on them above stay unseen.
  btn_Claim->SetActive(mail.reward.has_value());
  obj_Reward->SetActive(mail.reward.has_value());
  img_Box->SetSprite(claimed ? got : get);
  img_Box->SetNativeSize();
  img_Box->transform().SetLocalScale(kBoxScale);
  // Chosen by `activityId`: 2 gives text 357, and any other value takes the text of the table's
  // first row. A text that is not found is shown as an empty string.
  const int text = mail.activityId == kTeamMail
                       ? kTextTeamMail
                       : TabGet::Get_static_language_list_ORDERID(Template::static_mail_data::Tables[kTextRow].Text);
  tex_Info->SetText(MultilingualManager::GetValue(text).value_or(""));
}

void MailInfoPanel::OnClickBtnColse() { SetActive(false); }

void MailInfoPanel::OnClickBtnClaim() {
  const std::vector<account::Mail>& mails = MailPanel::Mails();
  // A position past the end of the list or a mail already claimed ends the press here, before
  // anything is held or sent.
  if (Index >= static_cast<int>(mails.size()) || mails[Index].status == MailItem::kClaimed) return;
  // The id is taken before the animation, so the request names the mail that was shown when the
  // button was pressed.
  const int id = mails[Index].id;
  claim.Hold();
  LobbyUIController::ClickAni(
      btn_Claim->transform(),
      {this, [this, id] {
         claim.Send(
             net::http::HttpApi::updateMailStatus,
             [id](engine::Action done) { AccountManager::Instance().ChangeMailStatus(id, MailItem::kClaimed, done); },
             [this] {
               const std::vector<account::Mail>& kept = MailPanel::Mails();
               // The list may have become shorter while the request was out; then nothing is paid
               // and no row is touched.
               if (Index >= static_cast<int>(kept.size())) return;
               MailPanel::SetStatus(Index, MailItem::kClaimed);
               // This is a copy, so the reward stays whole for the calls below even if the cached
               // list changes under them.
               const account::Mail mail = kept[Index];
               const account::Reward reward = mail.reward.value_or(account::Reward{});
               // The two kinds are reported under reasons 13 and 55; a mail of another kind is
               // paid without a report.
               if (mail.activityId == kPlainMail) PlayerData::AnalysisGet(reward, kReasonPlainMail);
               if (mail.activityId == kTeamMail) PlayerData::AnalysisGet(reward, kReasonTeamMail);
               // The status answer pays nothing: the attachment is added here.
               AccountManager::Instance().GetReward(reward);
               if (Lobby() && Lobby()->OpenBoxPanel) Lobby()->OpenBoxPanel->OpenPanel(reward);
               if (MailPanel* box = Mailbox()) {
                 // Rows keep their own copy of the state. Without this update `MoveItem` would
                 // file the row under its old group, although the cache already says claimed.
                 for (const engine::Ref<MailItem>& row : box->mailItems) {
                   if (row->Index != Index) continue;
                   row->status = MailItem::kClaimed;
                   row->RefreshView();
                 }
                 // Move first, measure second: `RefreshItem` adds up the rows it finds in each
                 // group.
                 box->MoveItem();
                 box->RefreshItem();
               }
               SetActive(false);
               // The button stays off until the new list is in.
               claim.Send(
                   net::http::HttpApi::getMailData,
                   [](engine::Action done) { AccountManager::Instance().GetMailData(done); }, [this] { Refetched(); });
             });
       }});
}

void MailInfoPanel::Refetched() {
  MailPanel* box = Mailbox();
  if (!box) return;
  // The open mailbox shows the new list at once, rather than going blank until it is opened again.
  box->Rebuild();
  // `HasNew` is true while the list holds any mail, read or claimed ones included, so both dots go
  // out once the list is empty.
  const bool any = MailPanel::HasNew();
  if (LobbyView* home = Lobby() ? Lobby()->LobbyView.Get() : nullptr) {
    if (home->Btn_EmailRedDot) home->Btn_EmailRedDot->SetActive(any);
    if (home->Btn_MoreBtnRedDot) home->Btn_MoreBtnRedDot->SetActive(any);
  }
}

}  // namespace game
