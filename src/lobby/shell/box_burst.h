// A box bursting open in the box opening: it drops in, shakes, and bursts: its lid flies off, stars and a flash
// fly out, the box sinks away and the light behind it keeps turning while the contents are shown. It plays from
// the start each time it is shown, in game time, over about the 0.7 s that the contents wait.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Object;
}
namespace engine::animation {
class ParticleSystem;
}
namespace engine::ui {
class Image;
}

namespace game {

class BoxBurst : public engine::Behaviour {
 public:
  /// Seconds from showing to the burst.
  static constexpr float kBurstAt = 0.4f;

  engine::Ref<engine::ui::Image> body, lid, rays;
  engine::Ref<engine::animation::ParticleSystem> burst;
  FIELDS(body, lid, rays, burst)

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void Burst();
  void Rest();

  engine::Vec2 bodyRest{}, lidRest{};
};

}  // namespace game
