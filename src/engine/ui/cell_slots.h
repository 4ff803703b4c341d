// The cells a recycling list has made, and which item each shows now: shared by the grid and the carousel.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace engine::ui {

struct CellSlot {
  Ref<Object> cell;
  /// The item it shows; -1 while it is free.
  int index = -1;
};

/// The cell showing that item, or null.
inline Object* CellShowing(const std::vector<CellSlot>& slots, int index) {
  for (const CellSlot& slot : slots) {
    if (slot.index == index && slot.cell) return slot.cell.Get();
  }
  return nullptr;
}

}  // namespace engine::ui
