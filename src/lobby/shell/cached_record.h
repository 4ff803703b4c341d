// Reading the account gateway's cached answers, whose every level may be absent: a missing answer, body or list
// reads as empty, so that a red-dot query before the first fetch simply finds nothing.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "net/records/answer_data.h"

namespace game {

/// The body of a cached answer, or null.
template <class Body>
const Body* Cached(const std::optional<account::AnswerData<Body>>& answer) {
  return answer && answer->body ? &*answer->body : nullptr;
}

/// The list, or an empty one.
template <class T>
const std::vector<T>& Listed(const std::optional<std::vector<T>>& list) {
  static const std::vector<T> kEmpty;
  return list ? *list : kEmpty;
}

/// Any entry of a list of states is 1: waiting to be claimed.
inline bool AnyClaimable(const std::optional<std::vector<int>>& states) {
  const std::vector<int>& list = Listed(states);
  return std::find(list.begin(), list.end(), 1) != list.end();
}

}  // namespace game
