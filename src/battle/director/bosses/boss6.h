// The stone warden: it raises eight stones around itself and repeats three skills. A charge at the hero, which
// stuns it and breaks a stone when it runs into one; a shield the hero must break with thirty hits before it ends,
// which stuns it, or else it smashes a stone; and a power wave that rains hazards over the whole arena except
// around one marked stone at a time. The stones left decide how well the hero lives through the wave.
#pragma once

#include <array>
#include <vector>

#include "battle/director/bosses/boss_base.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"
#include "engine/tween/tween.h"

namespace engine::animation {
class ParticleSystem;
}
namespace engine::ui {
class WorldText;
}

namespace game {

class Boss6 : public BossBase {
 public:
  /// The stones still standing.
  std::vector<engine::Ref<engine::Object>> stoneList;
  /// Stones that may still become the safe stone in the running power wave.
  std::vector<engine::Ref<engine::Object>> tempStoneList;
  /// Hits that break the shield.
  int shieldMaxHp = 30;
  int shieldCurHp = 30;
  /// Index in `tempStoneList` of the current safe stone; -1 for none.
  int safeStoneIndex = -1;
  /// The hits still needed, over the boss while the shield is up.
  engine::Ref<engine::ui::WorldText> text;
  engine::Ref<engine::animation::ParticleSystem> collectionParticle;
  engine::Ref<engine::animation::ParticleSystem> runParticle;
  engine::Ref<engine::animation::ParticleSystem> shieldParticle;
  engine::Ref<engine::animation::ParticleSystem> shieldDisappearParticle;
  /// The stun, shown and hidden by its object.
  engine::Ref<engine::animation::ParticleSystem> dizzleParticle;
  engine::Ref<engine::animation::ParticleSystem> skill1Particle;
  engine::Ref<engine::animation::ParticleSystem> skill2Particle;
  /// The power wave; it leaves the boss while it plays.
  engine::Ref<engine::animation::ParticleSystem> skill3Particle;
  FIELDS(text, collectionParticle, runParticle, shieldParticle, shieldDisappearParticle, dizzleParticle, skill1Particle,
         skill2Particle, skill3Particle)
  /// The stones' offsets from where the boss stands when it is set up.
  std::array<engine::Vec3, 8> stonePos{{{-2.5f, -1.5f, 0.f},
                                        {-1.f, 0.5f, 0.f},
                                        {1.f, 0.5f, 0.f},
                                        {2.5f, -1.5f, 0.f},
                                        {2.5f, -3.5f, 0.f},
                                        {1.f, -5.f, 0.f},
                                        {-0.75f, -5.f, 0.f},
                                        {-2.5f, -3.5f, 0.f}}};
  /// The marker over the current safe stone.
  engine::Ref<engine::Object> safeShieldGO;
  /// Safe stones chosen in the running power wave.
  int waveTimes = 0;
  /// A shield hit counts now.
  bool canHit = true;
  /// Seconds the running charge has lasted, a quarter as fast as time, at most 3.
  float rushTime = 0.f;
  engine::TweenHandle rushTc;

  void Init(int bossID, int hp, int dmg, float spd, engine::ecs::Entity entity,
            engine::ecs::World& entityManager) override;
  void Attack() override;
  /// The stones, the marker and the wave's effect go, and nothing more is started.
  void Dead() override;
  /// One hit on the shield; at most one counts a tenth of a second.
  void HitShield();
  void controlBossShield(bool flag);

  void initStone();
  void destroyStone(engine::Object& stone);
  void skill1Rush();
  void skillEarth();
  void skill2Fx();
  void skillPowerWave();
  void setSafeStone();
  void clearSafeStone();
  void insSkill3Weapon();
  void hitBack();

 protected:
  void Update() override;

 private:
  void Charge();
  /// One frame of the charge, after its step: the speed grows, and the hero or a stone ends it.
  void ChargeStep(float& speed);
  void Stunned(float seconds);
  void ShieldEnds();
  void PowerWaveEnds();
  /// A point of the arena where a hazard may fall: never within 1 of a safe-stone marker there is.
  engine::Vec2 HazardPoint() const;
  engine::Routine delayDmg(engine::Vec3 pos);
};

}  // namespace game
