// The picture of a rig's part, as the rig or a clip's key names it: a sprite found once, when the content is read.
#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/core/ref.h"

namespace engine::render {
struct Sprite;
}

namespace engine::animation {

struct PartSprite {
  /// Empty for a part that shows nothing, such as a muzzle flash between shots.
  std::string name;
  /// Absent while no sprite index is mounted, as in tests that draw nothing.
  Ref<const render::Sprite> sprite;

  /// Refuses a sprite that the mounted sprite index lacks.
  void Read(const Node& node);
};

/// The sprite a content node names; null for an empty name, or while no sprite index is mounted. Refuses a name
/// that the mounted index lacks.
const render::Sprite* FindContentSprite(const Node& node);

/// The node as a header alone, key, file and line: enough to refuse with, without its children.
Node Where(const Node& node);

}  // namespace engine::animation
