// The order and grouping of one list's draw calls: items sorted by their order (ties keep the order they were added
// in), neighbours that share texture, material and clip merged, and the quads laid out in one stream in that order.
// Apart from GL, so that a test can count the draw calls a list makes.
#pragma once

#include <vector>

#include "engine/render/draw_list.h"

namespace engine::render {

class BatchPlan {
 public:
  /// Replaces the plan; the storage is kept from frame to frame.
  void Make(const DrawList& list);

  /// One draw call each; `first` and `count` index the stream.
  const std::vector<DrawItem>& Batches() const { return batches; }
  const std::vector<QuadInstance>& Stream() const { return stream; }

 private:
  std::vector<int> sorted;
  std::vector<DrawItem> batches;
  std::vector<QuadInstance> stream;
};

}  // namespace engine::render
