/*
 * Plays a three-step scale tween of 0.05 + 0.04 + 0.03 = 0.12 seconds on an icon.
 */
#include "lobby/shell/reward_icon_pop.h"

#include <utility>

#include "engine/scene/object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace game {

void PopRewardIcon(engine::Object& icon, engine::Action done, bool realTime) {
  engine::Transform& transform = icon.transform();
  // Set before the icon is activated, so it never shows at its old size.
  transform.SetLocalScale(3.5f);
  icon.SetActive(true);
  engine::tween::NewSequence()
      .Append(engine::tween::Scale(transform, 0.95f, 0.05f))
      .Append(engine::tween::Scale(transform, 1.3f, 0.04f))
      .Append(engine::tween::Scale(transform, 1.f, 0.03f))
      .RealTime(realTime)
      .OnComplete(std::move(done));
}

}  // namespace game
