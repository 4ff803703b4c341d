// The status part of every server answer. Nothing in the client decides success or failure from it.
#pragma once

#include <optional>
#include <string>

#include "engine/core/fields.h"

namespace game::account {

struct Header {
  int code = 0;
  std::optional<std::string> msg;
  /// The server's time as text; a number here fails the answer.
  std::optional<std::string> time;
  FIELDS(code, msg, time)
};

}  // namespace game::account
