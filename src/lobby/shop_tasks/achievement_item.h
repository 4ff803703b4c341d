// An achievement row.
#pragma once

#include "engine/scene/behaviour.h"

namespace game {

class AchievementItem : public engine::Behaviour {};

}  // namespace game
