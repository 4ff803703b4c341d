// Copies of live objects and trees built from documents.
#include "engine/scene/instantiate.h"
#include "engine/core/callback.h"
#include "engine/scene/behaviour_type.h"
#include "scene_fixture.h"

namespace engine::testing {

// Holds references in each shape the tests copy or bind: plain, in an array and in an optional.
// The signal and the created counter are left out of FIELDS, so a clone starts with an empty
// signal and a count of its own.
struct Linked : Behaviour {
  Ref<Object> inner;
  Ref<Object> outer;
  std::array<Ref<Object>, 2> pair;
  std::optional<Ref<Object>> maybe;
  int count = 0;
  int created = 0;
  Signal<> changed;
  FIELDS(inner, outer, pair, maybe, count)

 protected:
  void OnCreate() override { ++created; }
};
// Registration is what lets a document's key "Linked" name this type.
REGISTER_BEHAVIOUR(Linked);

namespace {

TEST_F(SceneTest, AClonePointsIntoItselfKeepsOutsideReferencesAndRunsItsOwnCreate) {
  Object& outside = Object::Create("outside");
  Object& original = Object::Create("Bar");
  Object& fill = Object::Create("Fill", &original);
  Linked& link = original.Add<Linked>();
  link.inner = &fill;
  link.outer = &outside;
  // One reference out of the tree and one into it, so the elements of one array must be treated
  // differently.
  link.pair = {&outside, &fill};
  link.maybe = &fill;
  link.count = 7;
  link.changed.Add(Callback<>::Unowned([] {}));
  // A second, disabled behaviour of the same type, to show that the enabled state is copied as
  // well. Require still finds the first one, and Behaviours().back() is this one.
  original.Add<Linked>().SetEnabled(false);

  Object& copy = Instantiate(original);
  Linked& copied = copy.Require<Linked>();
  Object* copiedFill = copy.FindChild("Fill");
  EXPECT_EQ(copy.Name(), "Bar(Clone)");
  // Fill is a child of the original, so the copied reference must move to the copy's own Fill. The
  // outside object is not part of the copied tree, so references to it stay as they are.
  EXPECT_EQ(copied.inner.Get(), copiedFill);
  EXPECT_EQ(copied.outer.Get(), &outside);
  EXPECT_EQ(copied.pair[0].Get(), &outside);
  EXPECT_EQ(copied.pair[1].Get(), copiedFill);
  EXPECT_EQ(copied.maybe->Get(), copiedFill);
  EXPECT_EQ(copied.count, 7);
  // Exactly one: the original's count is not carried over, and the copy's own OnCreate adds 1.
  EXPECT_EQ(copied.created, 1);
  EXPECT_TRUE(copied.changed.Empty());
  EXPECT_FALSE(copy.Behaviours().back()->Enabled());
}

TEST_F(SceneTest, ABuiltTreeBindsReferencesByNameAndByPathBeforeAnyHookRuns) {
  // name: Panel / Linked with count 3, inner by default (child "inner"), outer by path.
  Node panel{.kind = Node::Kind::Map};
  panel.items.push_back({.kind = Node::Kind::Scalar, .key = "name", .text = "Panel"});
  Node linked{.kind = Node::Kind::Map, .key = "Linked"};
  linked.items.push_back({.kind = Node::Kind::Scalar, .key = "count", .text = "3"});
  // The path starts below the object that owns the behaviour: Panel's child Box, then its child
  // Deep.
  linked.items.push_back({.kind = Node::Kind::Scalar, .key = "outer", .text = "Box/Deep"});
  panel.items.push_back(linked);
  Node children{.kind = Node::Kind::List, .key = "children"};
  Node inner{.kind = Node::Kind::Map};
  inner.items.push_back({.kind = Node::Kind::Scalar, .key = "name", .text = "inner"});
  Node box{.kind = Node::Kind::Map};
  box.items.push_back({.kind = Node::Kind::Scalar, .key = "name", .text = "Box"});
  Node boxChildren{.kind = Node::Kind::List, .key = "children"};
  Node deep{.kind = Node::Kind::Map};
  deep.items.push_back({.kind = Node::Kind::Scalar, .key = "name", .text = "Deep"});
  // push_back copies the node, so each one must be complete before it goes into its parent. That
  // is why the tree is put together from the deepest node up.
  boxChildren.items.push_back(deep);
  box.items.push_back(boxChildren);
  children.items.push_back(inner);
  children.items.push_back(box);
  panel.items.push_back(children);

  Binder binder;
  std::unique_ptr<Object> tree = BuildObject(panel, binder);
  // References can only be bound once the whole tree exists, since Linked is read from the
  // document before the children it points to. The binder keeps them until this call.
  binder.Resolve({tree.get()}, true);
  Linked& built = tree->Require<Linked>();
  // Building and binding run no hooks; OnCreate waits until Place puts the tree into the scene.
  EXPECT_EQ(built.created, 0);
  EXPECT_EQ(built.count, 3);
  EXPECT_EQ(built.inner.Get(), tree->FindChild("inner"));
  EXPECT_EQ(built.outer.Get(), tree->FindChild("Box/Deep"));
  // Place takes over ownership, so the tree pointer is empty from here on and the test goes on
  // with the returned reference.
  Object& placed = Place(std::move(tree), nullptr);
  EXPECT_EQ(placed.Require<Linked>().created, 1);
}

TEST_F(SceneTest, AnUnknownFieldOrBehaviourIsRefusedWithItsLine) {
  Node object{.kind = Node::Kind::Map, .file = "content/templates/x.yaml", .line = 1};
  object.items.push_back({.kind = Node::Kind::Map, .key = "Nothing", .file = "content/templates/x.yaml", .line = 4});
  Binder binder;
  try {
    BuildObject(object, binder);
    FAIL() << "accepted an unknown behaviour";
  } catch (const ContentError& error) {
    EXPECT_STREQ(error.what(), "content/templates/x.yaml:4: Nothing: no behaviour is called Nothing");
  }
}

}  // namespace
}  // namespace engine::testing
