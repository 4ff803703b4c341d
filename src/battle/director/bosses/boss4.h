// The burrower: it rises out of the ground, then walks to the hero or burrows, a mark running to the hero before it
// bursts out there with a landing hit. Killed, it splits into two halves; each half, killed, leaves a final form;
// the boss is dead, with its drops, only when both final forms are gone. The three stages are this class in three
// states, each made from a template of its own.
#pragma once

#include <string_view>

#include "battle/director/bosses/boss_base.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"
#include "engine/tween/tween.h"

namespace game {

class Boss4 : public BossBase {
 public:
  engine::TweenHandle moveTc;
  /// Where the boss bursts out.
  engine::Vec3 targetPos{};
  /// 1 the first form, 2 a half, 3 a final form.
  int state = 1;
  /// Full scale of the burrow mark.
  float particleScale = 0.75f;
  /// The mark sits this far below the boss's or the target's feet.
  float particleoffset = 0.5f;
  /// Seconds from the mark to the jump effect.
  float appearDelayTime = 0.7f;
  engine::Ref<engine::Object> appearFx;
  engine::Ref<engine::Object> jumpFx;
  /// Seconds of the pauses between the burrow's steps and after a burst; later forms are quicker.
  float gTime = 1.f;
  /// The form's place among its siblings; nothing reads it.
  int bossIndex = 0;

  void Init(int bossID, int hp, int dmg, float spd, engine::ecs::Entity entity,
            engine::ecs::World& entityManager) override;
  /// Sets a form up and starts its rising; the boss intro calls it for the first form, the split for the others.
  void InitState(int state, int index, float initX, float initY);
  void playAppearFx(engine::Vec3 pos) override;
  void Attack() override;
  void onDeadFinish(engine::animation::TrackEntry& trackEntry) override;
  /// The split into the next forms, or the boss's end with the second final form.
  void delayDispose() override;

  void bossAppearPart1();
  void bossAppearPart2();
  void insJumpOutMark();
  void JumpOut();
  void delayDmg();

 private:
  void Walk();
  void Burrow();
  void OnJumpInEnd();
  void OnJumpOutEnd();
  engine::Routine insJumpFx(float delay, engine::Vec3 pos);
  /// A later form of kind `templateName` at x, y with a share of the row's health.
  static void MakeForm(std::string_view templateName, float share, int nextState, int index, float x, float y);
  void RemoveMark();
};

}  // namespace game
