/*
 * Plays clips on a rig and draws the figure. Skeletons enter a shared list when they are created,
 * and one step of the frame loop advances the active ones: Advance moves both tracks, then reports
 * the ends they passed. Draw builds each part's pose from the rest pose and the keys of the
 * tracks, chains it to its parent's place and adds quads back to front. The rig is loaded late, by
 * Prepare, which the methods that need it call first. Track entries belong to `tracks`; one
 * replaced while handlers run moves to `retired` until Advance is done.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>
#include <numeric>

#include "engine/animation/clip.h"
#include "engine/animation/clip_library.h"
#include "engine/animation/rig.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/loop.h"
#include "engine/scene/object.h"

namespace engine {

// Content that names a rig, or a clip of it, is checked as it is read, so that the content compiler refuses it.
template <>
void behaviour_type::Read<animation::Skeleton>(Behaviour& behaviour, const Node& fields, Binder& binder) {
  auto& skeleton = static_cast<animation::Skeleton&>(behaviour);
  if (fields.IsNull()) return;
  field_io::ReadFields(fields, skeleton, binder);
  const Node* rig = fields.Find("rig");
  if (!rig) return;
  if (!animation::HasRig(skeleton.rig)) rig->Refuse(fmt::format("there is no rig {}", skeleton.rig));
  const Node* clip = fields.Find("animation");
  if (clip && !skeleton.animation.empty() && !animation::GetRig(skeleton.rig).HasClip(skeleton.animation)) {
    clip->Refuse(fmt::format("rig {} has no clip \"{}\"", skeleton.rig, skeleton.animation));
  }
}

namespace animation {

REGISTER_BEHAVIOUR(Skeleton);

namespace {

/// Every skeleton that was ever shown, in the order they first were; the dead are dropped as the phase meets them.
std::vector<Ref<Skeleton>>& Skeletons() {
  static std::vector<Ref<Skeleton>> skeletons;
  return skeletons;
}

}  // namespace

void Skeleton::AdvanceAll() {
  std::vector<Ref<Skeleton>>& skeletons = Skeletons();
  std::erase_if(skeletons, [](const Ref<Skeleton>& skeleton) { return !skeleton; });
  // Skeletons shown meanwhile wait for the next frame.
  const std::size_t count = skeletons.size();
  // By index, since a handler may create a skeleton, which grows the list and would break an
  // iterator.
  for (std::size_t i = 0; i < count; ++i) {
    Skeleton* skeleton = skeletons[i].Get();
    if (!skeleton || !skeleton->IsActive()) continue;
    Guard([skeleton] { skeleton->Advance(skeleton->useRealTime ? game_time::RealDelta() : game_time::Delta()); });
  }
}

void Skeleton::OnCreate() {
  // A local static is set once, so the first skeleton adds the step for all of them.
  [[maybe_unused]] static const int step = loop::AddStep(loop::Phase::Skeletons, "skeletons", &Skeleton::AdvanceAll);
  Skeletons().emplace_back(this);
  Prepare();
}

void Skeleton::Prepare() {
  if (!loaded) {
    if (rig.empty()) return;
    loaded = &GetRig(rig);
  }
  if (!firstClipPending) return;
  // Cleared before the clip is set, because SetAnimation comes back through Prepare.
  firstClipPending = false;
  const std::string& first = animation.empty() ? loaded->defaultClip : animation;
  if (!first.empty()) SetAnimation(0, first, loop);
}

std::unique_ptr<TrackEntry>& Skeleton::Slot(int track) {
  if (track < 0 || track >= kTrackCount) Fail("a skeleton has tracks 0 and 1, not {}", track);
  return tracks[static_cast<std::size_t>(track)];
}

TrackEntry& Skeleton::SetAnimation(int track, std::string_view name, bool loopClip) {
  Slot(track);
  // A clip asked for on track 0 takes the place of the first clip; for track 1 the flag stays, and
  // Prepare starts the first clip beneath it.
  if (track == 0) firstClipPending = false;
  Prepare();
  if (!loaded) Fail("{} has no rig to play \"{}\" with", object().Path(), name);
  auto entry = std::make_unique<TrackEntry>(loaded->GetClip(name), track, loopClip);
  TrackEntry& made = *entry;
  Replace(track, std::move(entry));
  return made;
}

void Skeleton::Replace(int track, std::unique_ptr<TrackEntry> entry) {
  std::unique_ptr<TrackEntry>& slot = Slot(track);
  // A handler of the old entry may be running.
  if (slot && firing) retired.push_back(std::move(slot));
  slot = std::move(entry);
}

void Skeleton::ClearTrack(int track) {
  // Otherwise the next Prepare could fill the track again with the first clip.
  if (track == 0) firstClipPending = false;
  Replace(track, nullptr);
}

void Skeleton::ClearTrackAtEnd(int track) {
  TrackEntry* entry = Slot(track).get();
  if (!entry) return;
  // A clip that has run out has no end still to come, so waiting for one would keep it on the
  // track.
  if (!entry->Loop() && entry->IsComplete()) {
    ClearTrack(track);
  } else {
    entry->clearAtEnd = true;
  }
}

void Skeleton::ClearTracks() {
  for (int track = 0; track < kTrackCount; ++track) ClearTrack(track);
}

TrackEntry* Skeleton::Current(int track) {
  Prepare();
  return Slot(track).get();
}

std::string_view Skeleton::CurrentAnimation(int track) {
  const TrackEntry* entry = Current(track);
  return entry ? std::string_view(entry->Name()) : std::string_view();
}

bool Skeleton::HasAnimation(std::string_view name) {
  Prepare();
  return loaded && loaded->HasClip(name);
}

void Skeleton::SetRig(std::string name) {
  // Goes first, as it clears `firstClipPending`, which must be true when Prepare runs. `animation`
  // is kept, so unless it is empty the new rig needs a clip of that name too.
  ClearTracks();
  rig = std::move(name);
  loaded = nullptr;
  firstClipPending = true;
  Prepare();
}

void Skeleton::Advance(float seconds) {
  Prepare();
  const double step = double{seconds} * std::max(speed, 0.f);
  std::array<Ref<TrackEntry>, kTrackCount> advanced;
  std::array<int, kTrackCount> ends{};
  for (std::size_t track = 0; track < tracks.size(); ++track) {
    if (!tracks[track]) continue;
    advanced[track] = tracks[track].get();
    ends[track] = tracks[track]->Advance(step);
  }
  // Every track has moved before any handler runs, so that a handler sees one moment and an entry that a handler
  // replaces never fires, even when its end was due in this same step.
  firing = true;
  // A handler may destroy the skeleton or put another entry on the track. Retired entries stay in
  // memory meanwhile, so a new one cannot turn up at an old address and pass for it.
  const auto stillCurrent = [&](std::size_t track) {
    return IsAlive() && advanced[track] && tracks[track].get() == advanced[track].Get();
  };
  for (std::size_t track = 0; track < tracks.size(); ++track) {
    for (int end = 0; end < ends[track] && stillCurrent(track); ++end) {
      advanced[track]->Complete();
      if (advanced[track]->clearAtEnd) break;
    }
    // Tested again after the handlers: one of them may have set `clearAtEnd`, or put in a new
    // entry that has to stay.
    if (ends[track] > 0 && stillCurrent(track) && advanced[track]->clearAtEnd) {
      Replace(static_cast<int>(track), nullptr);
    }
  }
  firing = false;
  retired.clear();
}

// Needs a loaded rig, which its callers check. It starts from the rest pose on every call, so
// nothing is left over from the last frame.
void Skeleton::Pose(std::vector<PartPose>& out) const {
  const Rig& figure = *loaded;
  out.resize(figure.parts.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    const RigPart& rest = figure.parts[i];
    out[i] = {.position = rest.position,
              .rotation = rest.rotation,
              .scale = rest.scale,
              .color = rest.color,
              .sprite = &rest.sprite,
              .cell = rest.cell,
              .order = static_cast<float>(i)};
  }
  // Track 1 comes second, so that what it keys overrides track 0.
  for (const auto& entry : tracks) {
    if (!entry) continue;
    const BoundClip& bound = *entry->bound;
    const float time = entry->Time();
    for (std::size_t k = 0; k < bound.parts.size(); ++k) {
      const auto index = static_cast<std::size_t>(bound.parts[k]);
      const PartKeys& keys = bound.clip->parts[k];
      const RigPart& rest = figure.parts[index];
      PartPose& pose = out[index];
      // Offsets and factors apply to the rest pose, not to the track before: with a rest rotation
      // of 30, -10 on track 0 and 5 on track 1 give 35, not 25.
      if (!keys.position.Empty()) pose.position = rest.position + keys.position.Sample(time);
      if (!keys.rotation.Empty()) pose.rotation = rest.rotation + keys.rotation.Sample(time);
      if (!keys.scale.Empty()) pose.scale = rest.scale * keys.scale.Sample(time);
      if (!keys.color.Empty()) pose.color = rest.color * keys.color.Sample(time);
      if (!keys.sprite.Empty()) {
        pose.sprite = &keys.sprite.Sample(time);
        // The rest cell belongs to the rest sprite; cell keys come after this, so that they still
        // count.
        pose.cell = 0;
      }
      if (!keys.cell.Empty()) pose.cell = keys.cell.Sample(time);
      // Part 2 with a key of 1.5 gets 3.5 and draws between parts 3 and 4.
      if (!keys.order.Empty()) pose.order = static_cast<float>(index) + keys.order.Sample(time);
    }
  }
}

PartPose Skeleton::PoseOf(std::string_view part) {
  Prepare();
  if (!loaded) Fail("{} has no rig", object().Path());
  const int index = loaded->FindPart(part);
  if (index < 0) Fail("rig {} has no part {}", loaded->name, part);
  Pose(poses);
  return poses[static_cast<std::size_t>(index)];
}

void Skeleton::Draw(render::DrawList& list) {
  Prepare();
  if (!loaded) return;
  const Rig& figure = *loaded;
  Pose(poses);
  places.resize(poses.size());
  const Affine whole = transform().LocalToWorld() * Affine::Of({}, 0.f, Vec2(1.f / pixelsPerUnit));
  // A parent's place must be from this frame before a child multiplies by it; a part's colour is
  // not handed down.
  for (const int i : figure.parentsFirst) {
    const auto index = static_cast<std::size_t>(i);
    const PartPose& pose = poses[index];
    const int parent = figure.parts[index].parent;
    places[index] = (parent < 0 ? whole : places[static_cast<std::size_t>(parent)]) *
                    Affine::Of(pose.position, pose.rotation, pose.scale);
  }
  drawOrder.resize(poses.size());
  std::iota(drawOrder.begin(), drawOrder.end(), 0);
  std::ranges::stable_sort(drawOrder, {}, [this](int i) { return poses[static_cast<std::size_t>(i)].order; });

  const float order = render::WorldOrder(layer, transform().Position().z);
  const Color figureColor = tint.WithAlpha(tint.a * fade);
  for (const int i : drawOrder) {
    const auto index = static_cast<std::size_t>(i);
    const PartPose& pose = poses[index];
    // Skipped only now: a part without a sprite still has a place for its children to hang from.
    if (!pose.sprite || !pose.sprite->sprite) continue;
    const render::Sprite& sprite = *pose.sprite->sprite;
    render::Quad quad = render::Quad::Of(sprite, pose.cell);
    if (const std::optional<Vec2>& pivot = figure.parts[index].pivot) {
      const Vec2 size = sprite.CellSize();
      // Puts the pivot at the origin, where the placement turns: 40 by 20 with pivot (0.5, 0)
      // spans (-20, 0) to (20, 20).
      quad.local = {-*pivot * size, (Vec2(1.f) - *pivot) * size};
    }
    quad.placement = places[index];
    quad.color = pose.color * figureColor;
    quad.order = order;
    list.Add(quad);
    if (flash > 0.f) {
      // The same part again, as a white silhouette over it.
      quad.material = render::Material::Fill;
      // The part's own alpha counts too: a flash of 0.5 on a part at 0.8 gives 0.4.
      quad.color = Color{1.f, 1.f, 1.f, std::min(flash, 1.f) * quad.color.a};
      list.Add(quad);
    }
  }
}

}  // namespace animation
}  // namespace engine
