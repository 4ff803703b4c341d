// Composing documents: `use:` lays a node over a template, `repeat:` numbers copies, and circles are refused.
#include "content/scenes/compose.h"

#include <gtest/gtest.h>

#include <map>

#include "content/yaml.h"

namespace content {
namespace {

using engine::Node;

// Templates live in an in-memory map instead of files, and Run hands Compose a lookup into it, so
// a test must call Template before the Run that uses it.
class ComposeTest : public ::testing::Test {
 protected:
  void Template(const std::string& name, const std::string& yaml) {
    templates[name] = ParseYaml(yaml, "content/templates/" + name + ".yaml");
  }
  Node Run(const std::string& yaml) {
    return Compose(ParseYaml(yaml, "content/scenes/Test.yaml"),
                   [this](const Node& at, std::string_view name) -> const Node& {
                     const auto found = templates.find(std::string(name));
                     // Refuse has to throw, since the next line dereferences the iterator. It is
                     // called on the node that asked, which puts that node's file, line and key in
                     // front of the message.
                     if (found == templates.end()) at.Refuse("no template");
                     // The reference stays valid while composing, because nothing adds to or
                     // removes from the map during Run.
                     return found->second;
                   });
  }
  std::map<std::string, Node> templates;
};

TEST_F(ComposeTest, AUserMergesMapsAppendsChildrenAndReplacesTheRest) {
  Template("Kit/Panel", R"(
name: Panel
rect: {anchor: center, size: [600, 400]}
image: {sprite: Kit/Panel, color: "#ffffff"}
children:
  - {name: bg}
)");
  const Node node = Run(R"(
use: Kit/Panel
name: Toast
rect: {size: [720, 160]}
image: {color: "#ff0000"}
children:
  - {name: text_Amount}
  - {name: bg, image: {sprite: Kit/Dimmer}}
)");
  EXPECT_EQ(node["name"].AsText(), "Toast");
  EXPECT_EQ(node["rect"]["anchor"].AsText(), "center");
  // Lists of plain values are replaced whole: [720, 160] takes the place of [600, 400], while the
  // sibling key anchor survives from the template.
  EXPECT_EQ(node["rect"]["size"].AsVec2(), engine::Vec2(720.f, 160.f));
  EXPECT_EQ(node["image"]["sprite"].AsText(), "Kit/Panel");
  EXPECT_EQ(node["image"]["color"].AsText(), "#ff0000");
  // One template child and two of the user's make two, not three, because both name bg. The
  // template's children come first, so text_Amount lands at index 1.
  ASSERT_EQ(node["children"].AsList().size(), 2u);
  EXPECT_EQ(node["children"].items[1]["name"].AsText(), "text_Amount");
  // A child of the template's name changes that child.
  EXPECT_EQ(node["children"].items[0]["image"]["sprite"].AsText(), "Kit/Dimmer");
  EXPECT_EQ(node.Find("use"), nullptr);
}

TEST_F(ComposeTest, RepeatNumbersCopiesAndSteps) {
  Template("Kit/Star", "{name: star, rect: {position: [0, 0]}}");
  const Node node = Run(R"(
children:
  - {use: Kit/Star, repeat: 3, name: "star{n}", rect: {position: [-100, 0]}, step: [100, 0]}
)");
  const auto& stars = node["children"].AsList();
  ASSERT_EQ(stars.size(), 3u);
  // {n} counts from 1, but the step is applied from the second copy on: x runs -100, 0, 100, so
  // the third copy is star3 at 100.
  EXPECT_EQ(stars[2]["name"].AsText(), "star3");
  EXPECT_EQ(stars[2]["rect"]["position"].AsVec2(), engine::Vec2(100.f, 0.f));
  EXPECT_EQ(stars[0].Find("repeat"), nullptr);
}

TEST_F(ComposeTest, TemplatesThatUseEachOtherInACircleAreRefused) {
  Template("A", "{use: B}");
  Template("B", "{use: A}");
  // Following A to B and back to A would never end, so the circle itself must raise the error.
  EXPECT_THROW(Run("{use: A}"), engine::ContentError);
  try {
    Run("{use: Missing}");
  } catch (const engine::ContentError& error) {
    EXPECT_STREQ(error.what(), "content/scenes/Test.yaml:1: use: no template");
  }
}

}  // namespace
}  // namespace content
