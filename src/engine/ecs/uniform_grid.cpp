#include "engine/ecs/uniform_grid.h"

#include <cstdint>
#include <glm/common.hpp>

#include "engine/core/error.h"

namespace engine::ecs {
namespace {

// More cells than this per point and the grid coarsens: a stray far point must not cost a huge array.
constexpr std::int64_t kCellsPerPoint = 4;
constexpr std::int64_t kFewestCells = 4096;

// The cell of a coordinate, clamped to [0, count - 1] before any conversion, so that no float overflows an int.
int CellIndex(float offset, float cellSize, int count) {
  const float cell = std::floor(offset / cellSize);
  if (!(cell > 0.f)) return 0;
  if (cell >= static_cast<float>(count - 1)) return count - 1;
  return static_cast<int>(cell);
}

}  // namespace

UniformGrid::UniformGrid(float cellSize) : baseCellSize(cellSize), cellSize(cellSize) {
  if (!(cellSize > 0.f)) Fail("a grid's cells need a positive size, not {}", cellSize);
}

void UniformGrid::Clear() {
  items.clear();
  built = false;
}

void UniformGrid::Insert(int index, Vec2 point) {
  items.push_back({point, index});
  built = false;
}

void UniformGrid::Build() {
  built = true;
  columns = rows = 0;
  starts.assign(1, 0);
  if (items.empty()) return;

  // Within a cell the points keep this order, so each cell lists them by rising index.
  const auto byIndex = [](const Item& a, const Item& b) { return a.index < b.index; };
  if (!std::is_sorted(items.begin(), items.end(), byIndex)) std::stable_sort(items.begin(), items.end(), byIndex);

  Vec2 low = items.front().point;
  Vec2 high = low;
  for (const Item& item : items) {
    if (!std::isfinite(item.point.x) || !std::isfinite(item.point.y)) {
      Fail("point {} of a grid is not finite ({}, {})", item.index, item.point.x, item.point.y);
    }
    low = glm::min(low, item.point);
    high = glm::max(high, item.point);
  }
  origin = low;
  cellSize = baseCellSize;
  const std::int64_t most = std::max(kFewestCells, kCellsPerPoint * static_cast<std::int64_t>(items.size()));
  for (;;) {
    const double spanX = std::floor((static_cast<double>(high.x) - low.x) / cellSize) + 1.;
    const double spanY = std::floor((static_cast<double>(high.y) - low.y) / cellSize) + 1.;
    if (spanX * spanY <= static_cast<double>(most)) {
      columns = static_cast<int>(spanX);
      rows = static_cast<int>(spanY);
      break;
    }
    cellSize *= 2.f;
  }

  // A counting sort by cell, stable.
  const int cellCount = columns * rows;
  starts.assign(cellCount + 1, 0);
  cellOf.resize(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Vec2 offset = items[i].point - origin;
    cellOf[i] = CellIndex(offset.y, cellSize, rows) * columns + CellIndex(offset.x, cellSize, columns);
    ++starts[cellOf[i] + 1];
  }
  for (int cell = 0; cell < cellCount; ++cell) starts[cell + 1] += starts[cell];
  sorted.resize(items.size());
  cursors.assign(starts.begin(), starts.end() - 1);
  for (std::size_t i = 0; i < items.size(); ++i) sorted[cursors[cellOf[i]]++] = items[i];
  std::swap(items, sorted);
}

void UniformGrid::Query(Vec2 center, float radius, std::vector<int>& found) const {
  found.clear();
  ForEach(center, radius, [&found](int index, Vec2) { found.push_back(index); });
  std::sort(found.begin(), found.end());
}

UniformGrid::Cells UniformGrid::CellsAround(Vec2 center, float radius) const {
  CheckBuilt();
  if (items.empty() || !(radius >= 0.f)) return {};
  // A point just past a cell border may still pass the test by rounding; a little more reach takes its cell too.
  const float reach = radius + cellSize * (1.f / 64.f);
  const Vec2 low = center - reach - origin;
  const Vec2 high = center + reach - origin;
  if (high.x < 0.f || high.y < 0.f || low.x > columns * cellSize || low.y > rows * cellSize) return {};
  return {CellIndex(low.x, cellSize, columns), CellIndex(low.y, cellSize, rows), CellIndex(high.x, cellSize, columns),
          CellIndex(high.y, cellSize, rows)};
}

void UniformGrid::CheckBuilt() const {
  if (!built) Fail("a grid was queried before Build");
}

}  // namespace engine::ecs
