// The lobby's flying icons: a burst of coins, gems, experience, medals or energy that spreads from a point and
// then streams to a counter, so that a gain is seen landing where it is counted. One object serves the whole
// lobby; any number of flights run together.
#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/curve.h"

namespace engine {
class Object;
}

namespace game {

/// One icon in flight.
struct UIFX_ItemFlockActiveInstance {
  engine::Ref<engine::Object> GO;
  /// Its own speed factor, so that a burst does not arrive as one block.
  float timeScale = 1.f;
  /// Seconds of flight so far, at its own speed.
  float currentTime = 0.f;
  engine::Vec2 startPoint{}, midPoint{}, endPoint{};
  bool expired = false;
};

class UIFX_ItemFlock : public engine::Behaviour {
 public:
  /// What flies: 1 coins, 2 gems, 3 experience, 4 medals; any other number energy.
  static constexpr int kCoin = 1, kGem = 2, kExp = 3, kMedal = 4, kEnergy = 5;
  /// Every lobby caller sends this many icons.
  static constexpr int kIcons = 20;
  /// Seconds from the start of a flight to its action.
  static constexpr float kActionDelay = 0.5f;

  engine::Ref<engine::Object> coinTemplate, gemTemplate, expTemplate, medalTemplate, energyTemplate;
  /// Keyframes of the eases of the spread (phase 1), the stream (phase 2) and the stream's opacity; empty is straight.
  std::vector<engine::Curve::Point> anim1Curve, anim2Curve, anim2OpacityCurve;
  /// Canvas units around the start within which each icon's turning point falls.
  float randomRadius1 = 150.f;
  /// Range of the per-icon speed factor.
  engine::Vec2 randomTimeScale{0.6f, 1.4f};
  /// Seconds of the two phases at speed 1.
  float anim1Duration = 0.3f, anim2Duration = 0.6f;
  /// The parent of the icons; start and end points are in its own space.
  engine::Ref<engine::Object> instanceSpawnRoot;
  FIELDS(coinTemplate, gemTemplate, expTemplate, medalTemplate, energyTemplate, anim1Curve, anim2Curve,
         anim2OpacityCurve, randomRadius1, randomTimeScale, anim1Duration, anim2Duration, instanceSpawnRoot)

  /// Sends `count` icons of `type` from `start` to `end`; `action` runs 0.5 s later. The actions of flights started
  /// within that time run together, at the first one's time.
  void SpawnItem1Flock(int count, engine::Vec2 start, engine::Vec2 end, int type, engine::Action action = {});
  /// A point spread evenly over the unit disc.
  static engine::Vec2 GetRandomCirclePoint();

  /// The icons in flight now.
  const std::vector<UIFX_ItemFlockActiveInstance>& Active() const { return activeItemList; }

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  void callBack();
  /// Moves one icon along its path; false once it has landed and gone.
  bool Step(UIFX_ItemFlockActiveInstance& item, float dt) const;

  engine::Curve curve1, curve2, opacity;
  std::vector<UIFX_ItemFlockActiveInstance> activeItemList, activeItemListNext;
  /// The pending actions of all flights started since the last ran.
  std::vector<engine::Action> SpawnItem1FlockAction;
};

}  // namespace game
