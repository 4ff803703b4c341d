// The punch, burrow and tornado boss: a six-second punching chase, a burrow that strikes twice from underground at
// marks where the hero stood and bursts out at a third, and a nine-second tornado that pulls the hero in; over again.
#pragma once

#include "battle/director/bosses/boss_base.h"
#include "engine/tween/tween.h"

namespace game {

class Boss13 : public BossBase {
 public:
  engine::TweenHandle mTc;
  /// From the boss to the hero, as the tornado last pulled.
  engine::Vec3 direction{};
  /// Seconds of rest after each skill.
  float restTime = 2.f;
  bool launchTor = false;
  engine::Ref<engine::Object> stormFx;
  /// Strikes from underground so far in the running burrow.
  int outTimes = 0;
  /// Where the next strike, or the burst out, lands.
  engine::Vec3 tarPos{};

  void Init(int bossID, int hp, int dmg, float spd, engine::ecs::Entity entity,
            engine::ecs::World& entityManager) override;
  void Attack() override;
  void Dead() override;

  void skillMove();
  void rushFinish();
  void jumpIn();
  void outAttack();
  void realDmg();
  void delayOut();
  void delayOutFinal();
  void jumpOut();
  void skillTornado();
  void tornadoFinish();
  void playFx1();
  void playFx2();

 private:
  void LateUpdate() override;
  /// The tornado's pull of the hero toward the boss, each frame.
  void suction();
};

}  // namespace game
