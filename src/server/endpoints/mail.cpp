// The mailbox: a welcome mail per row of `static_mail_data`, sent on the day of the account it names. Opening a
// mail reads it; claiming its attachment credits it, since the client adds the attachment itself.
#include <nlohmann/json.hpp>

#include "engine/core/wall_clock.h"
#include "server/account_call.h"
#include "server/answer_codes.h"
#include "server/answer_json.h"
#include "server/refusal.h"
#include "server/server_tables.h"

namespace server {
namespace {

using nlohmann::json;
namespace clock = engine::wall_clock;

constexpr int kMailDays = 30;
constexpr int kAttachmentGems = 2;

/// Sends the mails whose day has come: day 1 at once, day n on the n-th day of the account.
void Deliver(AccountState& state, std::int64_t nowMs, std::int64_t createdMs) {
  for (const auto& row : Tables().mailData) {
    if (state.lifetime.Get("mail" + std::to_string(row.OrderId))) continue;
    const std::int64_t due = clock::StartOfDay(createdMs, row.Day - 1);
    if (due > nowMs) continue;
    state.lifetime.Set("mail" + std::to_string(row.OrderId), 1);
    Reward attachment;
    if (row.AwardType == kAttachmentGems)
      attachment.diamond = row.Sum;
    else
      attachment.gold = row.Sum;
    state.mail.push_back({.id = state.nextMailId++,
                          .activityId = 1,
                          .sendMs = due,
                          .expireMs = due + kMailDays * clock::kDayMs,
                          .reward = attachment});
  }
}

std::string MailData(Ledger& ledger) {
  AccountState& state = ledger.State();
  Deliver(state, ledger.Now(), state.createdMs);
  json mails = json::array();
  for (const StoredMail& mail : state.mail) {
    json entry = {{"id", mail.id},
                  {"activityId", mail.activityId},
                  {"sendTime", std::to_string(mail.sendMs)},
                  // Seconds: the field is 32-bit.
                  {"expireTime", mail.expireMs / clock::kSecondMs},
                  {"status", mail.status}};
    if (mail.reward) entry["reward"] = ToJson(*mail.reward);
    mails.push_back(std::move(entry));
  }
  return json{{"mail", std::move(mails)}}.dump();
}

std::string UpdateMailStatus(Ledger& ledger) {
  AccountState& state = ledger.State();
  const int id = ledger.Form().Int("id", 1, 1'000'000'000);
  const int status = ledger.Form().Int("status", 1, 2);
  auto mail = std::ranges::find_if(state.mail, [&](const StoredMail& entry) { return entry.id == id; });
  if (mail == state.mail.end()) Refuse(kForeign, "there is no mail {}", id);
  // Repeats are accepted and change nothing; a claim pays once.
  if (status == 2 && mail->status != 2 && mail->reward) {
    ledger.Credit(Currency::gold, mail->reward->gold, "mail attachment");
    ledger.Credit(Currency::diamond, mail->reward->diamond, "mail attachment");
  }
  mail->status = std::max(mail->status, status);
  return "{}";
}

}  // namespace

REGISTER_ENDPOINTS({.name = "getMailData", .handler = OnAccount(&MailData)},
                   {.name = "updateMailStatus", .handler = OnAccount(&UpdateMailStatus)});

}  // namespace server
