// The sheet records that spawn code gives its entities: a still or looping animation on one of the battle's sheets.
#pragma once

#include "battle/entities/components/sprite_sheet_data.h"

namespace game {

/// A record that starts at frame 0 with its first step: `frames` cells from (`column`, `row`), each shown
/// `frameTime` hundredths of a second, on a sheet of `columns` x `rows`, drawn `scaleX` x `scaleY` units large,
/// white, facing right.
struct SheetAnimation {
  int frames = 1;
  int column = 0;
  int row = 0;
  float frameTime = 24.f;
  int columns = 1;
  int rows = 1;
  float scaleX = 1.f;
  float scaleY = 1.f;
  int material = 0;
  bool readAll = false;

  SpriteSheetAnimation_Data Record() const {
    return {.frameCount = frames,
            .frameTimerCD = frameTime,
            .UvGrid_X = columns,
            .UvGrid_Y = rows,
            .flip = 1,
            .beginXIndex = column,
            .beginYIndex = row,
            .firstKey = true,
            .scaleX = scaleX,
            .scaleY = scaleY,
            .matIndex = material,
            .readAll = readAll};
  }
};

}  // namespace game
