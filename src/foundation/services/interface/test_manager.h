// A development probe of the entity world: turns its object tree into entities of a world of its own when it is
// created, one per object with its world position, and lets that world go when it is destroyed. No part of the
// game uses it.
#pragma once

#include <memory>

#include "engine/ecs/system.h"
#include "engine/scene/behaviour.h"

namespace engine::ecs {
class World;
}

namespace game {

/// The probe's entity step: it visits nothing.
class TestJob : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override { static_cast<void>(dt); }
};

class TestManager : public engine::Behaviour {
 public:
  TestManager();
  ~TestManager() override;

  /// Null once destroyed.
  engine::ecs::World* World() const { return world.get(); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<engine::ecs::World> world;
};

}  // namespace game
