/*
 * Packs rectangles with a skyline per page: a list of segments, left to right, that gives the
 * height already filled at every x. Place picks the page, PlaceOn finds the spot on it, and Raise
 * lifts the skyline over the new rectangle. Nothing is ever moved or taken out, so the order of
 * the calls decides the result.
 */
#include "content/art/atlas_packer.h"

#include <algorithm>

namespace content {

std::optional<PackedPlace> AtlasPacker::Place(int width, int height) {
  if (width > pageSize || height > pageSize) return std::nullopt;
  for (int i = 0; i < PageCount(); ++i) {
    if (std::optional<PackedPlace> place = PlaceOn(pages[i], width, height)) {
      place->page = i;
      return place;
    }
  }
  pages.push_back({.skyline = {{.x = 0, .y = 0, .width = pageSize}}});
  // An empty page holds whatever passed the size check above, so this has a value.
  std::optional<PackedPlace> place = PlaceOn(pages.back(), width, height);
  place->page = PageCount() - 1;
  return place;
}

std::optional<PackedPlace> AtlasPacker::PlaceOn(Page& page, int width, int height) const {
  std::optional<PackedPlace> best;
  const std::vector<Segment>& skyline = page.skyline;
  for (std::size_t first = 0; first < skyline.size(); ++first) {
    const int x = skyline[first].x;
    if (x + width > pageSize) break;
    int top = 0;
    // The rectangle rests on the highest segment below it; lower room under it is given up.
    for (std::size_t i = first; i < skyline.size() && skyline[i].x < x + width; ++i) top = std::max(top, skyline[i].y);
    if (top + height > pageSize) continue;
    // The strict comparison keeps the leftmost of equally high spots.
    if (!best || top < best->y) best = PackedPlace{.x = x, .y = top};
  }
  if (!best) return std::nullopt;
  Raise(page, best->x, best->y + height, width);
  page.usedWidth = std::max(page.usedWidth, best->x + width);
  page.usedHeight = std::max(page.usedHeight, best->y + height);
  return best;
}

void AtlasPacker::Raise(Page& page, int x, int y, int width) {
  std::vector<Segment> skyline;
  const int end = x + width;
  for (const Segment& segment : page.skyline) {
    const int segmentEnd = segment.x + segment.width;
    // What sticks out on either side of the new segment stays as it was.
    if (segment.x < x) skyline.push_back({segment.x, segment.y, std::min(segmentEnd, x) - segment.x});
    // True for just one segment, the one that x lies in. On an empty page 100 wide, a 60x40
    // rectangle at 0 gives {0, 40, 60} here and {60, 0, 40} below.
    if (segment.x <= x && segmentEnd > x) skyline.push_back({x, y, width});
    if (segmentEnd > end) {
      const int from = std::max(segment.x, end);
      skyline.push_back({from, segment.y, segmentEnd - from});
    }
  }
  // Neighbours of one height are one segment, so that a wide rectangle finds the room.
  std::vector<Segment> merged;
  for (const Segment& segment : skyline) {
    if (!merged.empty() && merged.back().y == segment.y) {
      merged.back().width += segment.width;
    } else {
      merged.push_back(segment);
    }
  }
  page.skyline = std::move(merged);
}

}  // namespace content
