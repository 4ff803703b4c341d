// What every boss kind shares. A boss is a scene object that moves, animates and fires, tied to one entity that
// carries its health and that weapons hit. The boss intro makes both and calls `Init`; from then on the boss drives
// itself through timers by name, animation completions and tweens, and every step first tests `isDead`.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ecs/entity.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace engine {
class Object;
}
namespace engine::animation {
class Skeleton;
class TrackEntry;
}  // namespace engine::animation
namespace engine::ecs {
class World;
}

namespace game {

class BossBase : public engine::Behaviour {
 public:
  /// The row of `static_boss_attribute`.
  int bossID = 0;
  int hp = 0;
  /// Every bullet and hazard of the boss deals this, or a stated share of it.
  int dmg = 0;
  float spd = 0.f;
  /// Seconds; the first kind's attack period.
  float attackDist = 8.f;
  /// Attacks started; each kind picks its next skill by it.
  int attackTimes = 0;
  bool isDead = false;
  engine::Ref<engine::animation::Skeleton> spin;
  engine::ecs::Entity entity;
  engine::Ref<engine::ecs::World> entityManager;
  /// The last health the hit reports gave; `hp` until the first.
  int curHp = 0;
  /// 0 until the first hit report.
  int maxHp = 0;
  bool isShaking = false;

  int BossID() const { return bossID; }
  /// The side the boss looks to: exactly 1 (toward +x) or -1, whatever a hit's shake does to its size meanwhile.
  float Facing() const;
  /// Degrees between a direction and straight up, 0 to 180, whichever side it points to.
  static float AngleFromUp(engine::Vec2 direction);
  /// Whether a point has come within `inset` of an edge of the arena, or gone past one.
  static bool NearArenaEdge(engine::Vec3 at, float inset);
  /// A sound effect by its id, when the battle has sound.
  static void PlaySE(int id);

  virtual void Init(int bossID, int hp, int dmg, float spd, engine::ecs::Entity entity,
                    engine::ecs::World& entityManager);
  /// The hit shake. It shakes the boss's size only: a turn made while it runs holds, and once it ends the x scale is
  /// the facing again, exactly.
  virtual void BeHit();
  virtual void playAppearFx(engine::Vec3 pos);
  /// Stores the health of the latest hit; called right after `BeHit` for the same hit.
  virtual void GetCurHp(int curHp, int maxHp);
  virtual void Attack();
  /// Starts the death. Runs once, however often the hits report it.
  virtual void Dead();
  /// Never connected.
  virtual void onAttackKey(engine::animation::TrackEntry& trackEntry);
  virtual void onAttackFinish(engine::animation::TrackEntry& trackEntry);
  virtual void onDeadFinish(engine::animation::TrackEntry& trackEntry);
  virtual void delayDispose();

  /// While on, the boss takes no damage and deals none.
  void controlBossInviable(bool flag);
  /// Work done every frame for a while: an integer tween from 0 to 100 over `seconds` whose every update runs
  /// `step`; `done` runs only if the time runs out. It belongs to the boss, so it goes with the boss's object, but
  /// the death's kill of the boss's tweens spares it: a kind kills it in its own `Dead` when it must stop there. A rush
  /// of one of its parts runs on it too.
  engine::TweenHandle Drive(float seconds, std::function<void()> step, std::function<void()> done = {});

 protected:
  /// Plays a clip on track 0 and returns its entry, or null once the boss is dead: "Die" is never replaced.
  engine::animation::TrackEntry* Play(std::string_view name, bool loop);
  /// Plays a clip once and returns to "Move" when it ends.
  void PlayThenMove(std::string_view name);
  /// Turns the boss to `side` (1 or -1) by the sign of its x scale; the size, which a hit's shake may be changing,
  /// is kept.
  void Face(float side);
  /// Faces the hero: x scale 1 left of the hero, -1 otherwise.
  void FaceHero();
  /// An even walk to a fixed point at `speed` units a second; the death's kill of the boss's tweens ends it.
  engine::TweenOf<engine::Vec2> WalkTo(engine::Vec2 point, float speed);
  /// A chase: every frame the boss faces the hero and steps toward where the hero stands now, at `speed` units a
  /// second, its z kept; then `step` runs, and may change the speed of the steps after it. The chase ends when the
  /// boss stands on the hero (then `reached` runs), when it is killed, or at the boss's death, which leaves the boss
  /// where it fell.
  engine::TweenHandle Chase(float speed, std::function<void(float& speed)> step = {},
                            std::function<void()> reached = {});
  /// Pins the boss `below` units under the middle of the arena's top edge and writes its entity's component whole:
  /// the health and damage given to `Init`, and a hit box of `halfBox` around it in place of the radius.
  void PinToArenaTop(float below, engine::Vec2 halfBox, float collisionRange);
  engine::Vec3 Position() const;
  /// The middle of the arena between `UIManager::Limit1` and `Limit2`.
  static engine::Vec2 ArenaCentre();
  /// A copy of an effect template at a point, left to remove itself.
  static engine::Object& EffectAt(std::string_view path, engine::Vec3 pos);
  /// Chest, meat and magnet where the boss fell; the splitting kind ends with them too.
  void Drops(engine::Vec3 pos) const;

 private:
  /// One frame of a chase at `speed` units a second toward `target` in x and y, the boss's z kept; true once the
  /// boss stands on it.
  bool StepToward(engine::Vec2 target, float speed);
  float SideOfScale() const;

  /// The side while a shake runs, kept apart from the scale: every step of the shake writes the sign it found along
  /// with the size. Otherwise the sign of the x scale is the side, since some kinds set their scale whole.
  float facing = 1.f;
};

}  // namespace game
