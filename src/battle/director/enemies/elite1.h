// The dashing elite: it rushes at where the hero stood for one play of its walk, immune while it dashes, then rests
// and can be hurt.
#pragma once

#include "battle/director/enemies/elite_base.h"

namespace game {

class Elite1 : public EliteBase {
 public:
  /// Seconds of rest between two dashes.
  float stopTime = 2.f;

  void AttackLogic() override;
};

/// The chasing elites differ only in their templates.
class Elite2 : public EliteBase {};
class Elite3 : public EliteBase {};
class Elite4 : public EliteBase {};
class Elite5 : public EliteBase {};
class Elite6 : public EliteBase {};

}  // namespace game
