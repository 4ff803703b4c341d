/*
 * Paints a small atlas, describes its sprites as a tree of nodes, and writes both with a manifest
 * into a temporary folder that it then mounts. The pixel rectangles painted in the atlas and the
 * ones listed in the index must stay equal, since the tests check uv and colours against them. The
 * folder is made on the first mount in a process, mounted again by later calls, and removed at
 * exit.
 */
#include "test_content.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/node.h"
#include "engine/core/resources.h"

namespace engine::testing {
namespace {

Node Entry(std::string key, std::vector<Node> items, Node::Kind kind = Node::Kind::Map) {
  Node node;
  node.kind = kind;
  node.key = std::move(key);
  node.items = std::move(items);
  return node;
}

Node Text(std::string key, std::string text) {
  Node node;
  node.kind = Node::Kind::Scalar;
  node.key = std::move(key);
  node.text = std::move(text);
  return node;
}

Node Numbers(std::string key, std::vector<int> numbers) {
  std::vector<Node> items;
  // List items are scalars too, so each number is stored as decimal text.
  for (const int number : numbers) items.push_back(Text("", std::to_string(number)));
  return Entry(std::move(key), std::move(items), Node::Kind::List);
}

render::Image Atlas() {
  render::Image atlas = render::Image::Filled({64, 32}, {0, 0, 0, 0});
  const auto fill = [&](int left, int top, int width, int height, render::Rgba colour) {
    for (int y = top; y < top + height; ++y) {
      for (int x = left; x < left + width; ++x) atlas.Set(x, y, colour);
    }
  };
  fill(0, 0, 16, 16, kDotRed);
  fill(16, 0, 16, 16, kCellGreen);
  fill(32, 0, 16, 16, kCellBlue);
  // Rows 16 to 31 of the first 24 columns; what no fill touches stays transparent.
  fill(0, 16, 24, 16, {255, 255, 255, 255});
  return atlas;
}

std::string Index() {
  const Node index = Entry(
      "", {
              Entry("Test/Dot", {Text("atlas", "test"), Numbers("rect", {0, 0, 16, 16})}),
              Entry("Test/Sheet", {Text("atlas", "test"), Numbers("rect", {16, 0, 32, 16}), Numbers("cells", {2, 1})}),
              Entry("Test/Panel", {Text("atlas", "test"), Numbers("rect", {0, 16, 24, 16}), Numbers("pivot", {0, 0}),
                                   Numbers("border", {4, 4, 4, 4})}),
          });
  return index.Pack();
}

/// One folder a process, since tests run side by side; removed when the process ends.
struct ContentFolder {
  ContentFolder() {
    // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
    // used in a constructor.
    EXPECT_TRUE(render::SavePng(Atlas(), path + "/atlas/test.png"));
    WriteFile(path + "/sprites/index.bin", Index());
    // One line an asset with tab-separated fields, the last a path inside the folder. The atlas
    // name "test" is the one the index entries refer to.
    WriteFile(path + "/art.manifest", "atlas\ttest\tatlas/test.png\nsprites\tindex\tsprites/index.bin\n");
  }
  ~ContentFolder() { std::filesystem::remove_all(path); }

  // Initialised before the constructor's body runs, although it is declared below it, so the body
  // can already use it.
  const std::string path = ::testing::TempDir() + "hordefall-render-" + std::to_string(getpid());
};

}  // namespace

void MountTestContent() {
  static const ContentFolder folder;
  ASSERT_TRUE(resources::Mount(folder.path));
}

}  // namespace engine::testing
