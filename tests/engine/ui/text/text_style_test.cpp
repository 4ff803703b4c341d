// A text style as content writes it: the choices by name, the rest as plain fields.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "engine/scene/field_io.h"
#include "engine/ui/text/text_style.h"

namespace engine::testing {
namespace {

// Builds the map node directly, without going through a text parser. Entries keep their order and
// all values are scalars held as text, so turning "48" into a number is left to ReadValue.
Node Map(std::vector<std::pair<std::string, std::string>> entries) {
  Node map{.kind = Node::Kind::Map};
  for (auto& [key, text] : entries) map.items.push_back({.kind = Node::Kind::Scalar, .key = key, .text = text});
  return map;
}

TEST(TextStyleTest, ContentNamesTheChoicesAndRefusesUnknownOnes) {
  ui::TextStyle style;
  Binder binder;
  ReadValue(Map({{"weight", "black"},
                 {"size", "48"},
                 {"horizontal", "left"},
                 {"vertical", "bottom"},
                 {"overflow", "shrink"},
                 {"outlineColor", "#00000080"}}),
            style, binder);
  EXPECT_EQ(style.weight, ui::FontWeight::Black);
  EXPECT_EQ(style.size, 48.f);
  EXPECT_EQ(style.horizontal, ui::HorizontalAlign::Left);
  EXPECT_EQ(style.vertical, ui::VerticalAlign::Bottom);
  EXPECT_EQ(style.overflow, ui::TextOverflow::Shrink);
  // The fourth pair of hex digits is alpha: 80 in hex is 128.
  EXPECT_EQ(style.outlineColor, Color::FromBytes(0, 0, 0, 128));
  // What the content leaves out keeps the game's look.
  EXPECT_EQ(style.color, kWhite);
  // Compared with a fresh style and not with a number, so the default can change without breaking
  // this test.
  EXPECT_EQ(style.outlineWidth, ui::TextStyle{}.outlineWidth);

  // An unknown name has to throw; falling back to a default would hide a typing error in the
  // content.
  for (const char* field : {"weight", "horizontal", "vertical", "overflow"}) {
    EXPECT_THROW(ReadValue(Map({{field, "sideways"}}), style, binder), ContentError) << field;
  }
}

}  // namespace
}  // namespace engine::testing
