// The thunder caller's cloud: it drifts four units along its heading and strikes the ground under its shadow at a
// steady beat, each bolt landing 0.7 s after it is seen to fall. The evolved cloud drifts twice as fast, strikes
// twice as often and hovers 3 s before it goes.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace game {

class CloudLogic : public engine::Behaviour {
 public:
  /// Sets it drifting along `dire` (a unit vector, or zero to stay).
  void Init(engine::Vec2 dire, int weaponLv);

 protected:
  void Update() override;

 private:
  void insThunrd();
  void insEntity();

  int weaponLv = 0;
  /// Seconds since the last strike, and between strikes.
  float passTime = 0.f;
  float distTime = 0.5f;
  /// Child "yinzi": strikes land where it is.
  engine::Ref<engine::Object> shadowTrans;
};

}  // namespace game
