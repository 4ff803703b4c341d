// A general talent row of the talent tree.
#pragma once

#include "engine/scene/behaviour.h"

namespace game {

class TalentItem : public engine::Behaviour {};

}  // namespace game
