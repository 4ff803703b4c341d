// A daily or weekly mission row.
#pragma once

#include "engine/scene/behaviour.h"

namespace game {

class MissionItem : public engine::Behaviour {};

}  // namespace game
