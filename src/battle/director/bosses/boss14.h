// The egg-laying rush boss: three rushes across the arena, each aimed by a growing red line and each leaving a trail
// of eggs that burst one after another when the third ends; then two volleys of three bullets; over again.
#pragma once

#include <memory>
#include <vector>

#include "battle/director/bosses/boss_base.h"
#include "battle/director/bosses/red_line_rush.h"

namespace game {

class Boss14 : public BossBase {
 public:
  /// The eggs laid since the last burst, in laying order.
  std::vector<engine::Ref<engine::Object>> allEggs;
  /// Rushes done in the running rush phase, 0 to 2.
  int rushTimes = 0;

  void Init(int bossID, int hp, int dmg, float spd, engine::ecs::Entity entity,
            engine::ecs::World& entityManager) override;
  /// The next step: an even `attackTimes` aims a rush, an odd one fires the volleys.
  void Attack() override;
  void Dead() override;
  void rushSkill();
  void keepInsEgg();
  void rushFinish();
  void fire();
  void fireFinish();
  /// The aim and rush; null before `Init`.
  RedLineRush* Rusher() const { return rusher.get(); }

 private:
  /// Bursts every egg laid so far, in laying order, twenty a second. The bursts belong to the battle, not to the
  /// boss: they go on after it is gone.
  void BurstEggs();

  std::unique_ptr<RedLineRush> rusher;
};

}  // namespace game
