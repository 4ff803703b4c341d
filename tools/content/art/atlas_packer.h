// Places rectangles on as few square pages as it can, top-left first along a skyline. The same rectangles in the
// same order always land in the same places.
#pragma once

#include <optional>
#include <vector>

namespace content {

struct PackedPlace {
  int page = 0;
  /// The top-left corner, y down.
  int x = 0;
  int y = 0;
};

class AtlasPacker {
 public:
  explicit AtlasPacker(int pageSize) : pageSize(pageSize) {}

  /// Tries the pages in turn and opens a new one when none has room. Nothing for a rectangle larger than a page.
  std::optional<PackedPlace> Place(int width, int height);

  int PageCount() const { return static_cast<int>(pages.size()); }
  /// How far the rectangles reach on a page: the size that the page can be cut to.
  int UsedWidth(int page) const { return pages[page].usedWidth; }
  int UsedHeight(int page) const { return pages[page].usedHeight; }

 private:
  /// The top edge of what lies below x..x+width.
  struct Segment {
    int x = 0;
    int y = 0;
    int width = 0;
  };
  struct Page {
    std::vector<Segment> skyline;
    int usedWidth = 0;
    int usedHeight = 0;
  };

  std::optional<PackedPlace> PlaceOn(Page& page, int width, int height) const;
  static void Raise(Page& page, int x, int y, int width);

  int pageSize;
  std::vector<Page> pages;
};

}  // namespace content
