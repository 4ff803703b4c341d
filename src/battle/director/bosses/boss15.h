// The inert boss, a stone idol: it stands where it was placed, shakes when hit and falls by the common death. A
// boss with nothing of its own to do, for line-ups that want a breather beside a busier boss.
#pragma once

#include "battle/director/bosses/boss_base.h"

namespace game {

class Boss15 : public BossBase {};

}  // namespace game
