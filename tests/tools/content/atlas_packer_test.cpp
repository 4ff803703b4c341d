/*
 * Packs seeded random rectangles with AtlasPacker and checks that they stay within their pages, do
 * not overlap and land in the same places each time, and that a rectangle larger than a page is
 * refused.
 */
#include "content/art/atlas_packer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/random.h"

namespace content {
namespace {

// The packer returns only the page and position, so the size is kept beside it.
struct Placed {
  PackedPlace place;
  int width = 0;
  int height = 0;
};

// Rectangles that merely touch do not overlap: one from 0 to 10 and one starting at 10 are apart.
bool Overlap(const Placed& a, const Placed& b) {
  return a.place.page == b.place.page && a.place.x < b.place.x + b.width && b.place.x < a.place.x + a.width &&
         a.place.y < b.place.y + b.height && b.place.y < a.place.y + a.height;
}

// Sides run from 1 to 119, since Int leaves out its upper bound. They always fit a page of 256, so
// value() throws only if the packer wrongly refuses.
std::vector<Placed> PackRandom(std::uint64_t seed, int count) {
  engine::Random random(seed);
  AtlasPacker packer(256);
  std::vector<Placed> placed;
  for (int i = 0; i < count; ++i) {
    Placed rect{.width = random.Int(1, 120), .height = random.Int(1, 120)};
    rect.place = packer.Place(rect.width, rect.height).value();
    placed.push_back(rect);
  }
  for (int page = 0; page < packer.PageCount(); ++page) {
    for (const Placed& rect : placed) {
      if (rect.place.page != page) continue;
      EXPECT_LE(rect.place.x + rect.width, packer.UsedWidth(page));
      EXPECT_LE(rect.place.y + rect.height, packer.UsedHeight(page));
    }
    EXPECT_LE(packer.UsedWidth(page), 256);
    EXPECT_LE(packer.UsedHeight(page), 256);
  }
  return placed;
}

TEST(AtlasPacker, FillsPagesWithoutOverlapAndOpensMoreWhenFull) {
  const std::vector<Placed> placed = PackRandom(7, 200);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    EXPECT_GE(placed[i].place.x, 0);
    EXPECT_GE(placed[i].place.y, 0);
    for (std::size_t j = i + 1; j < placed.size(); ++j) EXPECT_FALSE(Overlap(placed[i], placed[j])) << i << " " << j;
  }
  // About 200 x 60 x 60 pixels against 65536 a page needs some eleven pages.
  EXPECT_GT(placed.back().place.page, 1);
}

TEST(AtlasPacker, PlacesTheSameRectanglesTheSameWay) {
  const std::vector<Placed> first = PackRandom(11, 60);
  const std::vector<Placed> second = PackRandom(11, 60);
  for (std::size_t i = 0; i < first.size(); ++i) {
    // The same seed gives the same sizes, so a difference here comes from the packer.
    EXPECT_EQ(std::tie(first[i].place.page, first[i].place.x, first[i].place.y),
              std::tie(second[i].place.page, second[i].place.x, second[i].place.y));
  }
}

TEST(AtlasPacker, RefusesWhatNoPageHolds) {
  AtlasPacker packer(64);
  EXPECT_FALSE(packer.Place(65, 1));
  EXPECT_FALSE(packer.Place(1, 65));
  EXPECT_TRUE(packer.Place(64, 64));
  // The first square fills its page to the edge, so its twin must open page 1.
  EXPECT_EQ(packer.Place(64, 64)->page, 1);
}

}  // namespace
}  // namespace content
