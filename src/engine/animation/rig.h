// A cut-out figure: a tree of flat parts, each a sprite with a rest pose, and the clips of the library it plays.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/part_sprite.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"

namespace engine::animation {

class Clip;

/// Pixels of the figure's sprites, y up, from the figure's origin (where it stands) or from the parent's pivot.
struct RigPart {
  std::string name;
  /// The index of the parent part, or -1 for a part of the figure's root.
  int parent = -1;
  PartSprite sprite;
  int cell = 0;
  /// The point the part turns about and hangs from, 0..1 of the sprite, y up; the sprite's own pivot when not given.
  std::optional<Vec2> pivot;
  Vec2 position{};
  /// Degrees, anticlockwise.
  float rotation = 0.f;
  Vec2 scale{1.f, 1.f};
  Color color{};
};

/// A clip as one rig plays it: for each part the clip keys, the index of the rig's part.
struct BoundClip : public Tracked {
  Ref<const Clip> clip;
  std::vector<int> parts;
};

class Rig : public Tracked {
 public:
  std::string name;
  /// In drawing order, back to front.
  std::vector<RigPart> parts;
  /// Every part's index, parents before their children.
  std::vector<int> parentsFirst;
  /// The clip sets it plays, from content/clips.
  std::vector<std::string> clipSets;
  /// Played on track 0 when nothing else was set; may be empty.
  std::string defaultClip;

  /// -1 when there is none.
  int FindPart(std::string_view part) const;
  /// Null when none of its sets has that clip.
  const BoundClip* FindClip(std::string_view clip) const;
  /// An engine error when none of its sets has that clip.
  const BoundClip& GetClip(std::string_view clip) const;
  bool HasClip(std::string_view clip) const { return FindClip(clip) != nullptr; }

  /// From `{clips: [set...], default?, parts: [{name, parent?, sprite?, cell?, pivot?, position?, rotation?,
  /// scale?, color?}]}`. Refuses unknown parents, parts in a circle, unknown sets, a clip that two sets share and
  /// a clip that keys a part the rig lacks.
  static std::unique_ptr<Rig> Read(const Node& document, std::string name);

 private:
  void ReadParts(const Node& list);
  void OrderParents(const Node& list);
  void BindClips(const Node& sets);

  std::map<std::string, BoundClip, std::less<>> clips;
};

}  // namespace engine::animation
