// The battle's off-screen markers: the magnets, chests and altars lying on the field, and for each of the three
// kinds an arrow at the screen's edge that points at the nearest one outside the view. Gone objects drop out of the
// lists by themselves.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "foundation/framework/vosk_singleton.h"

namespace engine {
class Object;
}

namespace game {

class TargetIconController : public VoskSingleton<TargetIconController> {
 public:
  /// Pixels by which a marker is pulled back from the screen's edge toward its inside.
  static constexpr float backDist = 100.f;
  /// Where a marker with nothing to point at is put: outside the view.
  static constexpr engine::Vec2 kAway{9999.f, 9999.f};
  /// Distances at or beyond this are never chosen.
  static constexpr float kFar = 999.f;

  std::vector<engine::Ref<engine::Object>> ItemAltarDatas;
  std::vector<engine::Ref<engine::Object>> ItemMagnetDatas;
  std::vector<engine::Ref<engine::Object>> ItemTreasureDatas;

  // The screen's corners in pixels: lower-left, lower-right, upper-left, upper-right.
  engine::Vec2 lbP{}, rbP{}, luP{}, ruP{};
  engine::Ref<engine::Object> nearestAltar, nearestMagnet, nearestTreasure;
  float nearestAltarDist = kFar, nearestMagnetDist = kFar, nearestTreasureDist = kFar;

  /// Takes an object out of a list; nothing when it is not there.
  static void Remove(std::vector<engine::Ref<engine::Object>>& list, const engine::Object* object);
  /// The nearest live object of all three lists to a point, or null.
  engine::Object* Nearest(engine::Vec2 from);

  /// Places the three markers; run by a timer once a frame.
  void beginCheck();
  static bool IsVisableInCamera(engine::Vec3 point);
  /// Puts `rect` at the screen's edge between the hero and `target`, turned so that its top points at it.
  void setValue(const engine::Object* target, engine::Object* rect) const;
  /// Where the line from a point (off screen) to the hero crosses the screen's edge, in screen pixels; (0, 0) when it
  /// crosses none.
  engine::Vec2 getCrossPoint(engine::Vec3 point) const;

  /// A world point in screen pixels of the main camera: (0, 0) at the lower left.
  static engine::Vec2 ToScreen(engine::Vec3 point);

 protected:
  void Setup() override;
  void OnShow() override;

 private:
  void TakeCorners();
};

}  // namespace game
