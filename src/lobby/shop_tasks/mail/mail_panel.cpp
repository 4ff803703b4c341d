/*
 * Keeps the scene's mail rows in step with the cached mailbox. `Rebuild` fills the rows, then
 * `MoveItem` puts them into groups and `RefreshItem` measures the groups; the order matters, as
 * the heights come from the active rows found in each group. The row and detail code reads and
 * changes the cache through `Mails` and `SetStatus`, then repeats the last two steps.
 */
#include "lobby/shop_tasks/mail/mail_panel.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "lobby/shell/cached_record.h"
#include "lobby/shop_tasks/mail/mail_info_panel.h"
#include "lobby/shop_tasks/mail_item.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(MailPanel);

namespace {

constexpr float kBarDelay = 0.2f;

}  // namespace

void MailPanel::OnCreate() {
  LobbyPopup::OnCreate();
  btn_BGClose->onClick.Add(this, &MailPanel::ClosePanel);
}

void MailPanel::OpenPanel() {
  LobbyPopup::OpenPanel();
  Rebuild();
  CallAfter("SetBarValue", kBarDelay, &MailPanel::SetBarValue);
}

void MailPanel::Rebuild() {
  tex_Tip->SetActive(!HasNew());
  // Mails beyond the number of scene rows are not shown: with 12 mails and 10 rows, the first 10
  // appear.
  const std::size_t shown = std::min(Mails().size(), mailItems.size());
  for (std::size_t i = 0; i < mailItems.size(); ++i) {
    if (i < shown) {
      mailItems[i]->InitData(static_cast<int>(i));
      // Hidden until `MoveToTrans` has placed it and shows it again.
      mailItems[i]->SetActive(false);
    } else {
      // Rows past the list wait in the pool.
      mailItems[i]->MoveToPool();
    }
  }
  MoveItem();
  RefreshItem();
}

void MailPanel::MoveItem() {
  const std::size_t shown = std::min(Mails().size(), mailItems.size());
  for (std::size_t i = 0; i < shown; ++i) mailItems[i]->MoveToTrans();
}

void MailPanel::RefreshFrame(engine::Object& group) {
  float height = 0.f;
  for (const engine::Ref<engine::Object>& row : group.Children()) {
    // Hidden rows take no room. Three active rows 100 high give 3 * (100 + 7) = 321, and a group
    // without active rows shrinks to 0.
    if (!row->ActiveSelf()) continue;
    height += row->transform().Size().y + kRowGap;
  }
  group.transform().SetSizeDelta({group.transform().SizeDelta().x, height});
}

void MailPanel::RefreshItem() {
  // Starts from the content's own gap: groups of 321, 107 and 0 give 15 + 428 = 443.
  float height = kContentGap;
  for (engine::Object* group : {UnRead.Get(), Read.Get(), Got.Get()}) {
    RefreshFrame(*group);
    height += group->transform().Size().y;
  }
  Content->transform().SetSizeDelta({Content->transform().SizeDelta().x, height});
}

engine::Object& MailPanel::GetTrans(int status) const {
  switch (status) {
    case MailItem::kUnread: return *UnRead;
    case MailItem::kRead: return *Read;
    case MailItem::kClaimed: return *Got;
    default: return *Pool;
  }
}

void MailPanel::SetBarValue() { bar->SetVerticalPosition(1.f); }

bool MailPanel::HasNew() { return !Mails().empty(); }

const std::vector<account::Mail>& MailPanel::Mails() {
  const account::MailBody* body = Cached(AccountManager::Instance().MailData);
  return body ? Listed(body->mail) : Listed(std::optional<std::vector<account::Mail>>{});
}

// Changes the cached record in place, so the new state is seen by whoever reads `Mails` next. A
// missing record or a position outside the list changes nothing.
void MailPanel::SetStatus(int index, int status) {
  auto& kept = AccountManager::Instance().MailData;
  if (!kept || !kept->body || !kept->body->mail) return;
  auto& mails = *kept->body->mail;
  if (index >= 0 && index < static_cast<int>(mails.size())) mails[static_cast<std::size_t>(index)].status = status;
}

}  // namespace game
