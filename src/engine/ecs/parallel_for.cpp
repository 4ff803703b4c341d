/*
 * Runs a body over [0, count), inline when one piece covers it, otherwise through TBB.
 */
#include "engine/ecs/parallel_for.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>

namespace engine::ecs {

void ParallelFor(int count, int grain, FunctionRef<void(int begin, int end)> body) {
  if (count <= 0) return;
  // Zero and negative grains become 1, since TBB needs a positive grain size.
  grain = std::max(grain, 1);
  if (count <= grain) {
    body(0, count);
    return;
  }
  tbb::parallel_for(tbb::blocked_range<int>(0, count, static_cast<std::size_t>(grain)),
                    [&body](const tbb::blocked_range<int>& piece) { body(piece.begin(), piece.end()); });
}

}  // namespace engine::ecs
