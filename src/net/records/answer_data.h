// The envelope of every server answer: {"header": ..., "body": ...}. Each operation's answer record names its
// body: `using StartGameData = AnswerData<StartGameBody>;`.
#pragma once

#include <optional>

#include "engine/core/fields.h"
#include "net/records/header.h"

namespace game::account {

template <class Body>
struct AnswerData {
  std::optional<Header> header;
  /// Absent only in the answers that are defined to come without one.
  std::optional<Body> body;
  FIELDS(header, body)
};

}  // namespace game::account
