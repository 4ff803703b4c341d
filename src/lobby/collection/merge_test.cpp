/*
 * Asks the merge rules directly; the items' stored flags are not changed.
 */
#include "lobby/collection/merge_test.h"

#include "lobby/collection/merge_rules.h"

namespace game {

bool CanSynAmong(const std::vector<std::shared_ptr<BackpackItemData>>& items) { return merge_rules::AnyDot(items); }

}  // namespace game
