// The mailbox, one entry per mail in mailbox order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "net/records/answer_data.h"
#include "net/records/reward.h"

namespace game::account {

struct Mail {
  /// Sent back when its status changes.
  int id = 0;
  /// Kind 2 has a fixed title; any other takes the title of its position's `static_mail_data` row.
  int activityId = 0;
  /// Text, not a number; not read.
  std::optional<std::string> sendTime;
  /// 32 bits, so no millisecond time fits; not read.
  int expireTime = 0;
  /// The attachment; absent for a mail without one.
  std::optional<Reward> reward;
  /// 0 unread, 1 read, 2 attachment claimed.
  int status = 0;
  FIELDS(id, activityId, sendTime, expireTime, reward, status)
};

struct MailBody {
  std::optional<std::vector<account::Mail>> mail;
  FIELDS(mail)
};

using MailData = AnswerData<MailBody>;

}  // namespace game::account
