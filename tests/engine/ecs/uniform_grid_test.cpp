/*
 * Compares UniformGrid with brute-force loops over the same seeded random points. Points go in
 * with Insert, Build has to follow, and only then may Query or ForEachPair be used. Query gives
 * sorted candidates that may lie outside the radius, so the test narrows them by distance before
 * comparing; ForEachPair has to give exactly the near pairs.
 */
#include "engine/ecs/uniform_grid.h"

#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/random.h"

namespace engine::ecs {
namespace {

struct Crowd {
  const char* name;
  int count;
  float spread;
  bool shuffled;
};

// What a hit pass without the grid finds: every point within the radius, in index order.
std::vector<int> PlainLoop(const std::vector<Vec2>& points, const std::vector<int>& indices, Vec2 center,
                           float radius) {
  std::vector<int> found;
  // The outer loop goes by index, not by position, so the result is ascending even for shuffled
  // input. The maximum is dereferenced, so the list must not be empty.
  for (int index = 0; index <= *std::max_element(indices.begin(), indices.end()); ++index) {
    for (std::size_t i = 0; i < points.size(); ++i) {
      if (indices[i] == index && Distance(center, points[i]) <= radius) found.push_back(index);
    }
  }
  return found;
}

TEST(EcsUniformGrid, QueriesMatchThePlainLoopInResultAndOrder) {
  const std::vector<Crowd> crowds = {{"dense", 1500, 6.f, false},
                                     {"sparse", 400, 40.f, false},
                                     {"inserted out of order", 600, 10.f, true},
                                     {"one far straggler", 300, 5.f, false}};
  for (const Crowd& crowd : crowds) {
    SCOPED_TRACE(crowd.name);
    Random random(17);
    std::vector<Vec2> points;
    std::vector<int> indices;
    for (int i = 0; i < crowd.count; ++i) {
      points.push_back({random.Float(-crowd.spread, crowd.spread), random.Float(-crowd.spread, crowd.spread)});
      indices.push_back(i);
    }
    if (crowd.shuffled) random.Shuffle(indices);
    // One point far away from all others stretches the bounds enormously while the rest stay
    // within 5 units.
    if (std::string_view(crowd.name) == "one far straggler") points.back() = {1e6f, -3e5f};
    // Some exactly on cell borders and on top of each other.
    points[0] = {0.f, 0.f};
    points[1] = {1.f, 1.f};
    points[2] = {1.f, 1.f};

    UniformGrid grid;
    for (std::size_t i = 0; i < points.size(); ++i) grid.Insert(indices[i], points[i]);
    grid.Build();
    std::vector<int> candidates;
    for (int query = 0; query < 200; ++query) {
      // The first three queries sit right on a point, and query 0 also has radius 0, so it finds
      // its point only because the edge of the radius counts as inside.
      const Vec2 center = query < 3 ? points[query]
                                    : Vec2{random.Float(-crowd.spread - 3.f, crowd.spread + 3.f),
                                           random.Float(-crowd.spread - 3.f, crowd.spread + 3.f)};
      const float radius = query % 10 == 0 ? 0.f : random.Float(0.f, 4.f);
      // The same vector serves all queries, so leftovers from the one before would show up as
      // wrong hits.
      grid.Query(center, radius, candidates);
      std::vector<int> hits;
      for (const int index : candidates) {
        // Turns an index back into a position in points, since the two differ once shuffled: with
        // indices 2, 0, 1, index 0 belongs to points[1].
        const auto at = std::find(indices.begin(), indices.end(), index) - indices.begin();
        if (Distance(center, points[at]) <= radius) hits.push_back(index);
      }
      ASSERT_EQ(hits, PlainLoop(points, indices, center, radius)) << "query " << query;
      ASSERT_TRUE(std::is_sorted(candidates.begin(), candidates.end()));
    }
  }
}

TEST(EcsUniformGrid, EachNearPairComesOnce) {
  Random random(23);
  std::vector<Vec2> points;
  for (int i = 0; i < 700; ++i) points.push_back({random.Float(-6.f, 6.f), random.Float(-6.f, 6.f)});
  // Two points in one place give a pair even at reach 0.
  points[1] = points[0];
  UniformGrid grid;
  for (int i = 0; i < Count(points); ++i) grid.Insert(i, points[i]);
  grid.Build();
  for (const float reach : {0.f, 0.5f, 1.f, 2.5f}) {
    SCOPED_TRACE(reach);
    std::set<std::pair<int, int>> expected;
    for (int i = 0; i < Count(points); ++i) {
      for (int j = i + 1; j < Count(points); ++j) {
        // Reach is measured on each axis, not as a distance: points 2 apart on both axes are near
        // at 2.5, though they lie about 2.83 apart.
        const Vec2 apart = glm::abs(points[i] - points[j]);
        if (apart.x <= reach && apart.y <= reach) expected.insert({i, j});
      }
    }
    std::set<std::pair<int, int>> found;
    int visits = 0;
    grid.ForEachPair(reach, [&](int first, int second) {
      found.insert({std::min(first, second), std::max(first, second)});
      ++visits;
    });
    EXPECT_EQ(found, expected);
    // The set swallows repeats, so the count of calls is what catches a pair visited twice, in
    // either order.
    EXPECT_EQ(visits, Count(expected));
  }
}

TEST(EcsUniformGrid, RefusesUnbuiltQueriesAndBadPoints) {
  UniformGrid grid;
  std::vector<int> found;
  EXPECT_THROW(grid.Query({0.f, 0.f}, 1.f, found), Error);
  grid.Build();
  // An empty grid is valid once built and finds nothing.
  grid.Query({0.f, 0.f}, 1.f, found);
  EXPECT_TRUE(found.empty());
  // Insert accepts the bad point; the error comes from Build.
  grid.Insert(0, {0.f, std::nanf("")});
  EXPECT_THROW(grid.Build(), Error);
}

}  // namespace
}  // namespace engine::ecs
