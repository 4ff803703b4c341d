// A core talent node, or a link segment between nodes, of the talent tree.
#pragma once

#include "engine/scene/behaviour.h"

namespace game {

class MainTalentItem : public engine::Behaviour {};

}  // namespace game
