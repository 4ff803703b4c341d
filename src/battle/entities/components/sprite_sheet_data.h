// The animation and draw record of every sheet-drawn entity: which cell of which sheet, where, how large, what tint.
#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>

#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace game {

/// Filled by the code that spawns the entity; the animation system owns the frame, the timers, `aniFinish`,
/// `firstKey`, `uv` and `matrix`. The timers are in hundredths of a second, and `frameTimerCD` must be positive on
/// anything with more than one frame, or the animation hangs.
struct SpriteSheetAnimation_Data {
  /// 0-based frame within the animation.
  int currentFrame = 0;
  /// 1 is a still sprite.
  int frameCount = 0;
  float frameTimer = 0.f;
  /// Clock value at which the next frame is due.
  float frameTimer2 = 0.f;
  /// One frame's length.
  float frameTimerCD = 0.f;
  /// The cell: width (negative when mirrored), height, left edge, minus the lower edge counted from the top.
  engine::Vec4 uv{};
  /// Position with z 0, `mQuaternion`, scale (`scaleX`, `scaleY`, 1).
  glm::mat4 matrix{0.f};
  int UvGrid_X = 0;
  int UvGrid_Y = 0;
  /// 1 normal, -1 mirrored.
  int flip = 0;
  int beginXIndex = 0;
  /// Counted from the top.
  int beginYIndex = 0;
  bool isOneTime = false;
  bool aniFinish = false;
  /// The next step starts at frame 0.
  bool firstKey = false;
  float scaleX = 0.f;
  float scaleY = 0.f;
  /// Index into the battle's sheet materials.
  int matIndex = 0;
  /// Not clamped: a tint above 1 brightens.
  engine::Color color{};
  glm::quat mQuaternion{1.f, 0.f, 0.f, 0.f};
  engine::Vec2 offset{};
  /// Facing the hero leaves `flip` alone.
  bool ignoreFacePlayer = false;
  int layer = 0;
  /// The animation runs on through the following rows.
  bool readAll = false;
  /// Drawn by its elite scene object; the animation skips it.
  bool isElite = false;

  FIELDS(currentFrame, frameCount, frameTimer, frameTimer2, frameTimerCD, uv, matrix, UvGrid_X, UvGrid_Y, flip,
         beginXIndex, beginYIndex, isOneTime, aniFinish, firstKey, scaleX, scaleY, matIndex, color, mQuaternion, offset,
         ignoreFacePlayer, layer, readAll, isElite)
};

}  // namespace game
