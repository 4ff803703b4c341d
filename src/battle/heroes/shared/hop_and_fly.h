// The way a collected pickup comes to the hero: a hop to one side and up, then a flight into the hero.
#pragma once

#include "engine/core/callback.h"

namespace engine {
class Object;
}

namespace game {

/// A hop to (x +/- 1, y + 1) in 0.35 s, then a flight to the hero's place of that moment in 0.25 s, both at depth -2;
/// then `arrived`. The moves end with the object if it goes first.
void HopAndFly(engine::Object& go, engine::Action arrived);

}  // namespace game
