#include "battle/entities/systems/sprite_sheet_animation.h"

#include <glm/gtc/quaternion.hpp>

#include "battle/entities/systems/job_grain.h"

namespace game {
namespace {

/// Rows count from the top, so the last component is minus the cell's lower edge measured from the top.
void SetCell(SpriteSheetAnimation_Data& sprite, int column, int row) {
  const float width = 1.f / static_cast<float>(sprite.UvGrid_X);
  const float height = 1.f / static_cast<float>(sprite.UvGrid_Y);
  sprite.uv = {width * static_cast<float>(sprite.flip), height,
               width * static_cast<float>(column) + (sprite.flip == -1 ? width : 0.f),
               -(height * static_cast<float>(row))};
}

void StillCell(SpriteSheetAnimation_Data& sprite) {
  int rowOffset = 1;
  if (sprite.beginXIndex >= sprite.UvGrid_X) rowOffset = sprite.isOneTime ? sprite.UvGrid_Y + 1 : 2;
  SetCell(sprite, sprite.beginXIndex % sprite.UvGrid_X, rowOffset + sprite.beginYIndex);
}

void NextFrame(SpriteSheetAnimation_Data& sprite, float dt) {
  sprite.frameTimer += dt * 100.f;
  // One frame at most: the next is due a whole frame time after now.
  if (sprite.frameTimer < sprite.frameTimer2) return;
  if (sprite.isOneTime && sprite.aniFinish) return;
  sprite.frameTimer2 = sprite.frameTimer + sprite.frameTimerCD;
  int frame = sprite.firstKey ? 0 : sprite.currentFrame + 1;
  sprite.firstKey = false;
  frame %= sprite.frameCount;
  sprite.currentFrame = frame;
  if (frame == sprite.frameCount - 1) {
    if (sprite.isOneTime) sprite.aniFinish = true;
    sprite.frameTimer = 0.f;
    sprite.frameTimer2 = sprite.frameTimerCD;
  }
  const int column = sprite.beginXIndex + frame;
  int rowOffset = 0;
  if (sprite.readAll) {
    rowOffset = frame / sprite.UvGrid_X;
  } else if (column >= sprite.UvGrid_X) {
    rowOffset = 1;
  }
  SetCell(sprite, column % sprite.UvGrid_X, rowOffset + 1 + sprite.beginYIndex);
}

}  // namespace

void SpriteSheetAnimation_Animate::Step(SpriteSheetAnimation_Data& sprite, const engine::Vec3& position, float dt) {
  // An elite's picture is its scene object; a record without a sheet has nothing to step.
  if (sprite.isElite || sprite.UvGrid_X <= 0 || sprite.UvGrid_Y <= 0 || sprite.frameCount <= 0) return;
  if (sprite.frameCount == 1) {
    StillCell(sprite);
  } else {
    NextFrame(sprite, dt);
  }
  // Translation x rotation x scale, written out: the turn's columns scaled, and the place with its depth dropped.
  const glm::mat3 turn = glm::mat3_cast(sprite.mQuaternion);
  sprite.matrix = glm::mat4(glm::vec4(turn[0] * sprite.scaleX, 0.f), glm::vec4(turn[1] * sprite.scaleY, 0.f),
                            glm::vec4(turn[2], 0.f), glm::vec4(position.x, position.y, 0.f, 1.f));
}

void SpriteSheetAnimation_Animate::OnUpdate(float dt) {
  sprites.ParallelEach(
      [dt](SpriteSheetAnimation_Data& sprite, engine::ecs::Translation& place) { Step(sprite, place.value, dt); },
      kBattleJobGrain);
}

}  // namespace game
