// The scene objects that some passive weapons put on the field, each moving, timing or biting by itself: the
// healing flower, the biting tooth, the tornado, the snowball and the flying axe. The damage entities that travel
// with them are the passive weapons' own.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/ecs/entity.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace game {

/// A flower that heals the hero standing on it, 2 % of its health four times a second. Its clips ("Show", "Idle",
/// "Attack", "Die") are drawn by tweening its own transform; a clip's completion runs once, when it ends.
class FlowerLogic : public engine::Behaviour {
 public:
  bool canRec = true;
  FIELDS(canRec)

  /// Plays a clip; `done` runs when a one-time clip ends, never for a loop or a clip that was replaced.
  void Play(std::string_view clip, bool loop, std::function<void()> done = {});
  const std::string& Clip() const { return clip; }

 protected:
  void Update() override;

 private:
  std::string clip;
  engine::Tween playing;
  /// Faces left or right; the clips scale about it.
  float facing = 1.f;

  friend class PassiveWeapons;
};

/// One tooth of the ring round the hero: it grows in, waits its turn, flies at the nearest enemy at 5 units a
/// second and bites it; evolved teeth bite harder and steal life. It shrinks away when its target is gone.
class Tooth : public engine::Behaviour {
 public:
  void Init(int index, engine::ecs::Entity bite, int lv, int dmg, bool isMax);
  /// The scale the tooth grows to.
  engine::Vec3 InitScale() const { return initScale; }

 protected:
  void Update() override;

 private:
  void beginLogic();
  void Bite();
  void disappear();
  bool FindTarget();
  void SetGrown(float amount);

  engine::ecs::Entity targetEntity;
  engine::Vec2 TargetEntityPos{999.f, 999.f};
  engine::ecs::Entity dmgEntity;
  int lv = 0;
  int dmg = 0;
  bool isMaxLv = false;
  bool flying = false;
  /// Each place of the ring grows its tooth to its own mirror, whatever the spawner set.
  static constexpr float kInitScaleZ[5] = {1.f, 1.f, -1.f, 1.f, -1.f};
  engine::Vec3 initScale{1.f, 1.f, 1.f};
  /// +1 facing right, -1 mirrored; the growth keeps to it when the tooth turns before it is grown.
  float facing = 1.f;
  /// 0 to 1 while it grows in.
  float grown = 0.f;
  engine::Tween shakeTween;
};

/// Drifts along its direction at 2 units a second, faster with its artifact; its template ends it.
class TornadoLogic : public engine::Behaviour {
 public:
  void InitTornado(engine::Vec3 direction, int lv);

 protected:
  void Update() override;

 private:
  engine::Vec3 direction{};
  int lv = 0;
  float spd = 2.f;
};

/// Rolls along its direction at 2 units a second and bursts after 3 s wherever it is.
class SnowBallLogic : public engine::Behaviour {
 public:
  void InitSnowball(engine::Vec3 direction, int lv, int dmg);

 protected:
  void Update() override;

 private:
  void beginDmg();

  engine::Vec3 direction{};
  int lv = 0;
  int dmg = 0;
  float valueZ = -4.f;
};

/// Flies 4 units up (or down) from where the hero stood, then back past it to 5 units beyond, and ends.
class AxeLogic : public engine::Behaviour {
 public:
  enum class Direction { Up, Down };
  void InitAxe(Direction direction, int lv);

 protected:
  /// Spins as it flies.
  void Update() override;

 private:
  void SecondFlight();

  Direction direction = Direction::Up;
  int lv = 0;
  engine::Vec3 start{};
  engine::Vec3 turn{};
};

}  // namespace game
