/*
 * Turns the places an object has passed into a ribbon of quads. LateUpdate drops old points and
 * adds new ones by the trail's own clock; Draw joins them to the object's present position and
 * takes width and colour from each place's share of the length.
 */
#include "engine/animation/trail.h"

#include "engine/render/draw_list.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"

namespace engine::animation {

REGISTER_BEHAVIOUR(Trail);

void Trail::LateUpdate() {
  clock += useRealTime ? game_time::RealDelta() : game_time::Delta();
  std::erase_if(points, [this](const Point& point) { return clock - point.born >= lifetime; });
  const Vec2 head = XY(transform().Position());
  // Positions are in world units, so the distance is scaled first: at 100 pixels a unit, a
  // minDistance of 6 is about 0.06 units.
  if (points.empty() || Distance(points.back().position, head) * pixelsPerUnit >= minDistance) {
    points.push_back({head, clock});
  }
}

void Trail::Draw(render::DrawList& list) {
  // From the tail to the head, which is where the object is now.
  line.clear();
  for (const Point& point : points) line.push_back(point.position);
  const Vec2 head = XY(transform().Position());
  // Skipped when the newest point is already there, which would add a segment without length or
  // direction.
  if (line.empty() || line.back() != head) line.push_back(head);
  if (line.size() < 2) return;

  // How far along from the head each place is, 0..1.
  along.assign(line.size(), 0.f);
  // Summed from the head back, so the tail holds the full length: segments of 3 and 1 from the
  // tail give 4, 1, 0, then shares 1, 0.25, 0.
  for (std::size_t i = line.size() - 1; i > 0; --i) along[i - 1] = along[i] + Distance(line[i - 1], line[i]);
  const float length = along.front();
  if (length <= 0.f) return;
  for (float& share : along) share /= length;

  const auto edge = [&](std::size_t i) {
    const Vec2 before = i > 0 ? line[i] - line[i - 1] : Vec2{};
    const Vec2 after = i + 1 < line.size() ? line[i + 1] - line[i] : Vec2{};
    // Each segment is normalized before the sum, so a long one turns the joint no more than a
    // short one.
    const Vec2 direction = Normalize(Normalize(before) + Normalize(after));
    const float halfWidth = Lerp(width, endWidth, along[i]) * 0.5f / pixelsPerUnit;
    return Vec2{-direction.y, direction.x} * halfWidth;
  };
  render::Quad style{.material = material, .order = render::WorldOrder(layer, transform().Position().z)};
  Vec2 side = edge(0);
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const Vec2 nextSide = edge(i + 1);
    style.color = Lerp(color, endColor, (along[i] + along[i + 1]) * 0.5f);
    const Vec2 corners[4] = {line[i] - side, line[i + 1] - nextSide, line[i] + side, line[i + 1] + nextSide};
    list.AddCorners(style, corners);
    // The next quad starts on this same edge, so neighbours meet without a gap at bends.
    side = nextSide;
  }
}

}  // namespace engine::animation
