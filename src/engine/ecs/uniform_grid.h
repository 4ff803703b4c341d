// A uniform grid of points in the x-y plane, refilled every frame: crowd separation and hit tests find their
// candidates in it.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/math.h"

namespace engine::ecs {

/// Fill it with `Clear`, `Insert` and `Build`; then queries are read-only and safe from many threads. Cells of about
/// one world unit suit query radii up to four units. Points far apart make the cells coarser (slower, never wrong).
class UniformGrid {
 public:
  explicit UniformGrid(float cellSize = 1.f);

  void Clear();
  /// `index` is the caller's number for the point, usually its place in a list of the caller's.
  void Insert(int index, Vec2 point);
  /// Files the points into cells. Fails on a point that is not finite.
  void Build();
  int Size() const { return static_cast<int>(items.size()); }

  /// Fills `found` with every point whose x and y each lie within `radius` of `center` (so every point within the
  /// radius, and some in the corners), in rising index. A hit pass that tests these with the sum of its plain double
  /// loop over all points gets that loop's result, in its order.
  void Query(Vec2 center, float radius, std::vector<int>& found) const;

  /// The same points as `Query`, as `visit(int index, Vec2 point)`, in a fixed order of cells and not sorted:
  /// cheaper, for a pass whose sums need only be repeatable.
  template <class Visit>
  void ForEach(Vec2 center, float radius, Visit&& visit) const {
    const Cells cells = CellsAround(center, radius);
    for (int y = cells.y0; y <= cells.y1; ++y) {
      // The cells of one row are adjacent in `items`.
      const int row = y * columns;
      VisitNear(center, radius, starts[row + cells.x0], starts[row + cells.x1 + 1],
                [&visit](const Item& item) { visit(item.index, item.point); });
    }
  }

  /// Calls `visit(int first, int second)` once for each pair of points whose x and y each lie within `reach` of each
  /// other, in a fixed order: cell by cell, row by row.
  template <class Visit>
  void ForEachPair(float reach, Visit&& visit) const {
    CheckBuilt();
    if (!(reach >= 0.f)) return;
    // Rounding may file a point one cell further than its distance says, hence the one more.
    const int span = static_cast<int>(std::min(reach / cellSize, static_cast<float>(columns + rows))) + 1;
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < columns; ++x) {
        const int cell = y * columns + x;
        for (int i = starts[cell]; i < starts[cell + 1]; ++i) {
          const Item& first = items[i];
          const auto pair = [&visit, &first](const Item& second) { visit(first.index, second.index); };
          // Later in this cell and the cells to the right; then the rows above, so that each pair comes once.
          VisitNear(first.point, reach, i + 1, starts[y * columns + std::min(x + span, columns - 1) + 1], pair);
          for (int up = y + 1; up <= std::min(y + span, rows - 1); ++up) {
            VisitNear(first.point, reach, starts[up * columns + std::max(x - span, 0)],
                      starts[up * columns + std::min(x + span, columns - 1) + 1], pair);
          }
        }
      }
    }
  }

 private:
  struct Item {
    Vec2 point;
    int index;
  };
  /// Inclusive; empty when y1 < y0.
  struct Cells {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  };

  /// Calls `visit(const Item&)` for the items in [begin, end) within `radius` of `center` in x and in y.
  template <class Visit>
  void VisitNear(Vec2 center, float radius, int begin, int end, const Visit& visit) const {
    // Whether a point passes is a coin toss in a crowd, so the test only counts, without a branch, and the passing
    // points are visited afterwards in a loop that the processor predicts.
    constexpr int kBatch = 64;
    int passed[kBatch];
    while (begin < end) {
      const int stop = std::min(end, begin + kBatch);
      int count = 0;
      for (int i = begin; i < stop; ++i) {
        const Vec2 offset = items[i].point - center;
        passed[count] = i;
        count += static_cast<int>((std::abs(offset.x) <= radius) & (std::abs(offset.y) <= radius));
      }
      for (int k = 0; k < count; ++k) visit(items[passed[k]]);
      begin = stop;
    }
  }
  Cells CellsAround(Vec2 center, float radius) const;
  void CheckBuilt() const;

  float baseCellSize;
  float cellSize;
  Vec2 origin{};
  int columns = 0;
  int rows = 0;
  /// After `Build`, in cell order, row by row, and by rising index within a cell.
  std::vector<Item> items;
  /// Where each cell's items begin, and one past the last.
  std::vector<int> starts;
  /// Scratch of `Build`.
  std::vector<Item> sorted;
  std::vector<int> cellOf;
  std::vector<int> cursors;
  bool built = false;
};

}  // namespace engine::ecs
