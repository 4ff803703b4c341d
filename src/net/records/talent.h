// The talent progress of the login answer.
#pragma once

#include "engine/core/fields.h"

namespace game::account {

struct Talent {
  /// The `EvolveId` of the newest general talent unlocked: every general talent up to it counts (0: none).
  int general = 0;
  /// The same for core talents.
  int core = 0;
  /// Genes held.
  int gene = 0;
  FIELDS(general, core, gene)
};

}  // namespace game::account
