/*
 * Each leg's tween calls `Arrived` when it completes, and that picks the next point and calls
 * `Move` again, so the walk needs no per-frame update.
 */
#include "foundation/services/interface/base_view_role_move.h"

#include "engine/animation/skeleton.h"
#include "engine/core/error.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

namespace game {

REGISTER_BEHAVIOUR(BaseViewRoleMove);

void BaseViewRoleMove::OnStart() {
  skeletonAnimation = object().Get<engine::animation::Skeleton>();
  Index = 0;
  if (!moveDatas.empty()) Move();
}

void BaseViewRoleMove::Move() {
  const MoveData& leg = engine::At(moveDatas, Index);
  engine::tween::MoveLocal(transform(), leg.movePos, leg.TimeSpeed).OnComplete(this, &BaseViewRoleMove::Arrived);
}

void BaseViewRoleMove::Arrived() {
  // With three points the index runs 0, 1, 2; the next arrival makes it 3, which wraps to 0.
  if (++Index >= engine::Count(moveDatas)) {
    Index = 0;
    transform().SetLocalPosition(moveDatas.front().movePos);
  }
  Move();
}

}  // namespace game
