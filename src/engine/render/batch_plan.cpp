/*
 * Sorts indices into the list, then walks them once, opening or extending a batch and copying its
 * quads into the stream.
 */
#include "engine/render/batch_plan.h"

#include <algorithm>
#include <numeric>

namespace engine::render {

void BatchPlan::Make(const DrawList& list) {
  const std::vector<DrawItem>& items = list.Items();
  const std::vector<QuadInstance>& quads = list.Quads();
  sorted.resize(items.size());
  std::iota(sorted.begin(), sorted.end(), 0);
  // The index breaks ties, so the order is the same on every platform.
  std::ranges::sort(sorted, [&](int a, int b) {
    return items[a].order < items[b].order || (items[a].order == items[b].order && a < b);
  });

  batches.clear();
  stream.clear();
  stream.reserve(quads.size());
  for (const int index : sorted) {
    const DrawItem& item = items[index];
    // Only the last batch is compared: textures A, B, A make three batches, since joining the two
    // A's would change what covers what.
    if (batches.empty() || !batches.back().SharesStateWith(item)) {
      batches.push_back(item);
      // The copied item's `first` pointed into the list's quads; from here it points into the
      // stream.
      batches.back().first = static_cast<int>(stream.size());
      batches.back().count = 0;
    }
    batches.back().count += item.count;
    stream.insert(stream.end(), quads.begin() + item.first, quads.begin() + item.first + item.count);
  }
}

}  // namespace engine::render
