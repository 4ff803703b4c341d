/*
 * Makes object trees in two ways. From a document, BuildObject creates objects, behaviours and
 * children recursively while a Binder collects references, which are resolved once the tree
 * stands. From a live object, CopyTree creates the counterparts and records them in a CloneMap,
 * then CopyFieldsOfTree fills in the fields with that map's help. Both ways end in Place, which
 * attaches the finished tree; before that it belongs to no scene, so no hook sees it half built.
 */
#include "engine/scene/instantiate.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/field_io.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

struct AnchorPreset {
  std::string_view name;
  Vec2 min, max;
};

// A side preset also puts the pivot on that side, so that a position counts from the edge.
constexpr AnchorPreset kAnchorPresets[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},       {"top", {0.5f, 1.f}, {0.5f, 1.f}},
    {"bottom", {0.5f, 0.f}, {0.5f, 0.f}},         {"left", {0.f, 0.5f}, {0.f, 0.5f}},
    {"right", {1.f, 0.5f}, {1.f, 0.5f}},          {"top-left", {0.f, 1.f}, {0.f, 1.f}},
    {"top-right", {1.f, 1.f}, {1.f, 1.f}},        {"bottom-left", {0.f, 0.f}, {0.f, 0.f}},
    {"bottom-right", {1.f, 0.f}, {1.f, 0.f}},     {"stretch", {0.f, 0.f}, {1.f, 1.f}},
    {"stretch-top", {0.f, 1.f}, {1.f, 1.f}},      {"stretch-bottom", {0.f, 0.f}, {1.f, 0.f}},
    {"stretch-middle", {0.f, 0.5f}, {1.f, 0.5f}}, {"stretch-left", {0.f, 0.f}, {0.f, 1.f}},
    {"stretch-right", {1.f, 0.f}, {1.f, 1.f}},    {"stretch-center", {0.5f, 0.f}, {0.5f, 1.f}},
};

// The keys BuildObject handles itself. It takes any other key for a behaviour's name, so a new
// object setting must be listed here as well as read there.
constexpr std::string_view kObjectKeys[] = {"name",  "active", "tag",      "position",  "rotation",
                                            "scale", "rect",   "children", "behaviours"};

void ReadRect(const Node& node, Transform& transform) {
  RectLayout& rect = transform.Layout();
  rect.sizeDelta = {};
  // The preset is applied before the other entries, so an explicit anchorMin, anchorMax or pivot
  // overrides it wherever it is written in the document.
  if (const Node* anchor = node.Find("anchor")) {
    const auto preset = std::ranges::find(kAnchorPresets, anchor->AsText(), &AnchorPreset::name);
    if (preset == std::end(kAnchorPresets)) anchor->Refuse("no such anchor");
    rect.anchorMin = preset->min;
    rect.anchorMax = preset->max;
    // An axis whose two anchors coincide takes its pivot from them, and a stretched axis is
    // centred. For "stretch-top", x runs from 0 to 1 and gives 0.5, while y is 1 at both ends and
    // gives 1.
    rect.pivot = {preset->min.x == preset->max.x ? preset->min.x : 0.5f,
                  preset->min.y == preset->max.y ? preset->min.y : 0.5f};
  }
  for (const Node& entry : node.AsMap()) {
    if (entry.key == "anchor") continue;
    if (entry.key == "anchorMin") {
      rect.anchorMin = entry.AsVec2();
    } else if (entry.key == "anchorMax") {
      rect.anchorMax = entry.AsVec2();
    } else if (entry.key == "pivot") {
      rect.pivot = entry.AsVec2();
    } else if (entry.key == "position") {
      rect.anchoredPosition = entry.AsVec2();
    } else if (entry.key == "size") {
      rect.sizeDelta = entry.AsVec2();
    } else {
      entry.Refuse("no such rectangle setting");
    }
  }
}

const BehaviourType& TypeNamed(const Node& node, std::string_view name) {
  // The exact spelling is tried first, so a type registered in lower case wins over its
  // capitalised namesake.
  if (const BehaviourType* type = BehaviourType::Find(name)) return *type;
  // Keys may start in lower case: `text:` for a Text.
  if (!name.empty()) {
    std::string capital(name);
    capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
    if (const BehaviourType* type = BehaviourType::Find(capital)) return *type;
  }
  node.Refuse(fmt::format("no behaviour is called {}", name));
}

void AddBehaviour(Object& object, const BehaviourType& type, const Node& fields, Binder& binder) {
  std::unique_ptr<Behaviour> behaviour = type.make();
  Behaviour& added = *behaviour;
  object.AddBehaviour(std::move(behaviour));
  // Both must be set before the read: reference fields queue themselves with `self` as their
  // starting object and `node` as the owner to blame. The queued callbacks hold addresses of the
  // behaviour's members, so the behaviour has to stay alive until Resolve.
  binder.self = &object;
  binder.node = &fields;
  type.read(added, fields, binder);
}

}  // namespace

std::unique_ptr<Object> BuildObject(const Node& node, Binder& binder) {
  const Node* name = node.Find("name");
  auto object = std::make_unique<Object>(name ? name->AsText() : std::string("Object"));
  Transform& transform = object->transform();
  for (const Node& entry : node.AsMap()) {
    if (entry.key == "active") {
      object->SetActive(entry.AsBool());
    } else if (entry.key == "tag") {
      object->SetTag(entry.AsText());
    } else if (entry.key == "position") {
      transform.SetLocalPosition(entry.AsVec3());
    } else if (entry.key == "rotation") {
      transform.SetLocalRotation(entry.AsFloat());
    } else if (entry.key == "scale") {
      // A single number scales x and y alike and leaves z at 1, so 2 becomes (2, 2, 1).
      transform.SetLocalScale(entry.IsScalar() ? Vec3(entry.AsFloat(), entry.AsFloat(), 1.f) : entry.AsVec3(1.f));
    } else if (entry.key == "rect") {
      ReadRect(entry, transform);
    }
  }
  // Behaviours in the order written: first the list, then the keyed ones.
  if (const Node* list = node.Find("behaviours")) {
    for (const Node& item : list->AsList()) {
      if (item.IsMap()) {
        for (const Node& keyed : item.AsMap()) AddBehaviour(*object, TypeNamed(keyed, keyed.key), keyed, binder);
      } else {
        AddBehaviour(*object, TypeNamed(item, item.AsText()), Node{}, binder);
      }
    }
  }
  for (const Node& entry : node.AsMap()) {
    // A misspelt object setting also gets past this test and is then refused by TypeNamed as an
    // unknown behaviour.
    if (std::ranges::find(kObjectKeys, entry.key) != std::end(kObjectKeys)) continue;
    AddBehaviour(*object, TypeNamed(entry, entry.key), entry, binder);
  }
  if (const Node* children = node.Find("children")) {
    // Children share the binder, so references can cross between branches of the tree.
    for (const Node& child : children->AsList()) object->AddChild(BuildObject(child, binder));
  }
  return object;
}

Object& Place(std::unique_ptr<Object> tree, Object* parent, Scene* scene) {
  // A parent takes precedence: `scene` is looked at only when there is none.
  if (parent) return parent->AddChild(std::move(tree));
  return (scene ? *scene : scenes::Current()).AddRoot(std::move(tree));
}

Object& Instantiate(std::string_view templateName, Object* parent) {
  const Node& document = LoadDocument("template", templateName);
  Binder binder;
  std::unique_ptr<Object> tree = BuildObject(document, binder);
  // A path with a leading "/" is searched from this tree alone and must begin with its root's own
  // name; it cannot reach objects already in the scene.
  binder.Resolve({tree.get()}, false);
  return Place(std::move(tree), parent);
}

void BuildScene(Scene& scene, std::string_view name) {
  const Node& document = LoadDocument("scene", name);
  Binder binder;
  std::vector<std::unique_ptr<Object>> roots;
  for (const Node& root : document["objects"].AsList()) roots.push_back(BuildObject(root, binder));
  std::vector<Object*> built;
  for (const auto& root : roots) built.push_back(root.get());
  // All roots are passed together, so one can refer into another. Binding comes before the first
  // Place, so a hook run there finds its references into later roots already set.
  binder.Resolve(built, false);
  for (auto& root : roots) Place(std::move(root), nullptr, &scene);
}

namespace {

std::unique_ptr<Object> CopyTree(const Object& original, CloneMap& map) {
  auto copy = std::make_unique<Object>(original.Name());
  map.copies[&original] = copy.get();
  copy->SetTag(original.Tag());
  copy->transform() = original.transform();
  copy->SetActive(original.ActiveSelf());
  for (const auto& behaviour : original.Behaviours()) {
    if (!behaviour->IsAlive()) continue;
    const BehaviourType* type = BehaviourType::Of(*behaviour);
    if (!type) Fail("{} holds a behaviour that was never registered", original.Path());
    std::unique_ptr<Behaviour> made = type->make();
    made->SetEnabled(behaviour->Enabled());
    // Recorded without copying fields yet, because a field may refer to an object or behaviour
    // further on in the tree that has no copy at this point.
    map.copies[behaviour.get()] = made.get();
    copy->AddBehaviour(std::move(made));
  }
  for (int i = 0; i < original.ChildCount(); ++i) copy->AddChild(CopyTree(original.Child(i), map));
  return copy;
}

void CopyFieldsOfTree(const Object& original, Object& copy, const CloneMap& map) {
  // CopyTree leaves out behaviours that are no longer alive, so the copy needs its own index. With
  // A, a dead one and B in the original, B is at i = 2 but its copy is at j = 1. Both functions
  // must skip by the same test.
  for (std::size_t i = 0, j = 0; i < original.Behaviours().size(); ++i) {
    const Behaviour& from = *original.Behaviours()[i];
    if (!from.IsAlive()) continue;
    BehaviourType::Of(from)->copy(from, *copy.Behaviours()[j++], map);
  }
  for (int i = 0; i < original.ChildCount(); ++i) CopyFieldsOfTree(original.Child(i), copy.Child(i), map);
}

}  // namespace

Object& Instantiate(const Object& original, Object* parent) {
  CloneMap map;
  std::unique_ptr<Object> copy = CopyTree(original, map);
  CopyFieldsOfTree(original, *copy, map);
  // Renamed before placing, so hooks that run on arrival already see the new name. Only the root
  // gets the suffix.
  copy->SetName(original.Name() + "(Clone)");
  return Place(std::move(copy), parent);
}

}  // namespace engine
