// A cut-out figure on a scene object: the parts of its rig, posed by clips on two tracks and drawn as sprites.
//
//     skeleton->SetAnimation(0, "Attack", false).OnComplete({this, &Hero::AttackDone});
//
// It draws where its object is and never moves it; a negative x scale of the object mirrors it. Every shown
// skeleton moves on once a frame in the skeleton phase, on screen or not, in game time or, for figures that must
// move while the game is paused, in real time.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/track_entry.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/render/drawable.h"

namespace engine::animation {

class Rig;
struct PartSprite;

/// Where a part is, relative to its parent's pivot, and what it shows.
struct PartPose {
  Vec2 position{};
  float rotation = 0.f;
  Vec2 scale{1.f, 1.f};
  Color color{};
  /// Null for nothing; it lives as long as the program.
  const PartSprite* sprite = nullptr;
  int cell = 0;
  /// Lower draws first.
  float order = 0.f;
};

class Skeleton : public render::Drawable {
 public:
  static constexpr int kTrackCount = 2;

  /// From content/rigs: "Heroes/Hero5".
  std::string rig;
  /// Played on track 0 when nothing else was set on it; empty for the rig's default clip.
  std::string animation;
  /// Whether that first clip loops.
  bool loop = true;
  /// Multiplies the colour of every part.
  Color tint{};
  /// The whole figure's alpha, on top of the tint's. Each part fades alone, so where parts overlap a faded figure
  /// shows the one behind.
  float fade = 1.f;
  /// A white flash over the figure's shape: 0 none, 1 all white.
  float flash = 0.f;
  /// Moves on in real time: also while the game is paused.
  bool useRealTime = false;
  /// 1 plays clips as keyed.
  float speed = 1.f;
  /// Higher layers cover lower ones; within a layer, lower depth (z) covers higher. In the interface the tree
  /// order decides instead.
  int layer = 0;
  /// Sprite pixels a unit of the object's space: 100 in the world, 1 in the interface.
  float pixelsPerUnit = 100.f;
  FIELDS(rig, animation, loop, tint, fade, flash, useRealTime, speed, layer, pixelsPerUnit)

  /// Plays a clip of the rig's sets on a track from its start; the same name again restarts it. Track 1 overrides
  /// track 0 for what it keys. The entry it replaces never fires, and nothing fires inside this call. An unknown
  /// name is an engine error.
  TrackEntry& SetAnimation(int track, std::string_view name, bool loop);
  /// Empties the track at once: what it keyed goes back to the pose of the track below, or to the rest pose.
  void ClearTrack(int track);
  /// Empties the track when its clip ends: after the completion of a once-clip, or of this lap of a looping one.
  void ClearTrackAtEnd(int track);
  void ClearTracks();
  /// Null for an empty track. Hold it as a `Ref`: it goes when it is replaced.
  TrackEntry* Current(int track);
  /// Empty for an empty track.
  std::string_view CurrentAnimation(int track);
  bool HasAnimation(std::string_view name);
  /// Another rig, with empty tracks; its default clip plays when nothing else is set.
  void SetRig(std::string name);

  /// A part's pose now. For tests and tools: game code has no business with parts.
  PartPose PoseOf(std::string_view part);

  void Draw(render::DrawList& list) override;

 protected:
  void OnCreate() override;

 private:
  static void AdvanceAll();
  /// Loads the rig and starts the first clip, once either is needed.
  void Prepare();
  void Advance(float seconds);
  void Replace(int track, std::unique_ptr<TrackEntry> entry);
  void Pose(std::vector<PartPose>& poses) const;
  std::unique_ptr<TrackEntry>& Slot(int track);

  Ref<const Rig> loaded;
  std::array<std::unique_ptr<TrackEntry>, kTrackCount> tracks;
  /// Entries replaced while handlers run; they go once the handlers are done.
  std::vector<std::unique_ptr<TrackEntry>> retired;
  bool firstClipPending = true;
  bool firing = false;
  // Kept from frame to frame for their storage.
  std::vector<PartPose> poses;
  std::vector<Affine> places;
  std::vector<int> drawOrder;
};

}  // namespace engine::animation
