// A keyframed clip of the shared library, and the clip sets that content groups clips into. A clip keys parts by
// name, so every rig with those parts can play it: the heroes share one set, each monster kind has its own.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/keyframes.h"
#include "engine/animation/part_sprite.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"

namespace engine::animation {

/// What one clip does to one part. Every key is relative to the part's rest pose, so that rigs of other
/// proportions can share the clip: positions are pixels added (y up), rotations degrees added (anticlockwise),
/// scales and colours multiply, and `order` is added to the part's place in the rig's drawing order.
struct PartKeys {
  std::string part;
  /// Where the clip names the part, to refuse it with.
  Node where;
  Keys<Vec2> position;
  Keys<float> rotation;
  Keys<Vec2> scale;
  Keys<Color> color;
  Keys<PartSprite> sprite;
  Keys<int> cell;
  Keys<float> order;

  /// The time of its last key.
  float End() const;
};

class Clip : public Tracked {
 public:
  /// Exact: spaces and case count ("Show Idle").
  std::string name;
  /// Seconds: the length given, or else the time of the last key.
  float duration = 0.f;
  std::vector<PartKeys> parts;
  Node where;

  /// From `{length?, curve?, parts: {part: {channel: keys}}}` under the clip's name; `curve` is the default of its
  /// keys.
  static std::unique_ptr<Clip> Read(const Node& node);
};

/// The clips of one file of content/clips.
class ClipSet {
 public:
  std::string name;
  std::vector<std::unique_ptr<Clip>> clips;
  Node where;

  /// Null when the set has no clip of that name.
  const Clip* Find(std::string_view clip) const;

  static std::unique_ptr<ClipSet> Read(const Node& document, std::string name);
};

}  // namespace engine::animation
