// Walks a lobby figure round a loop of points, one tween a leg. After the last point the figure jumps back to
// the first and stands there for that leg's time before it walks on.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine::animation {
class Skeleton;
}

namespace game {

struct MoveData {
  engine::Vec2 movePos{};
  /// Not read.
  std::string AniName;
  /// Game seconds the leg to this point takes.
  float TimeSpeed = 1.f;
  FIELDS(movePos, AniName, TimeSpeed)
};

class BaseViewRoleMove : public engine::Behaviour {
 public:
  std::vector<MoveData> moveDatas;
  FIELDS(moveDatas)

  int Index = 0;

 protected:
  void OnStart() override;

 private:
  void Move();
  void Arrived();

  engine::Ref<engine::animation::Skeleton> skeletonAnimation;
};

}  // namespace game
