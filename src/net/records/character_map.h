// The hero collection map: one entry per hero.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "net/records/answer_data.h"

namespace game::account {

struct CharacterMap {
  /// The hero's character id.
  std::optional<std::string> itemId;
  /// 0 not obtained, 1 obtained with its reward waiting, anything else claimed.
  int status = 0;
  FIELDS(itemId, status)
};

struct CharacterMapBody {
  std::optional<std::vector<account::CharacterMap>> characterMap;
  FIELDS(characterMap)
};

using CharacterMapData = AnswerData<CharacterMapBody>;

}  // namespace game::account
