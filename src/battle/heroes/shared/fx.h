// One-off effect objects of the heroes: a template ("Fx/Buff_fuhuo") at a world place or on a parent.
#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace engine {
class Object;
}

namespace game {

struct FxPlace {
  /// World place without a parent; local place on one.
  engine::Vec3 position{};
  engine::Object* parent = nullptr;
  /// Degrees anticlockwise.
  float angle = 0.f;
  float scale = 1.f;
  /// Game seconds until it goes; 0 leaves its end to the effect itself.
  float life = 0.f;
};

engine::Object& SpawnFx(std::string_view templateName, const FxPlace& place);

}  // namespace game
