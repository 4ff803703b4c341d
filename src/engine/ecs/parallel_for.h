// Splits a range of work over the worker threads, keeping small ranges on the calling thread.
#pragma once

#include "engine/ecs/function_ref.h"

namespace engine::ecs {

/// Calls `body(begin, end)` on pieces of [0, count) of about `grain` items, in any order and on any thread; with
/// `count <= grain` once, inline. Returns when all pieces are done and rethrows what one threw.
void ParallelFor(int count, int grain, FunctionRef<void(int begin, int end)> body);

}  // namespace engine::ecs
