/*
 * Resolves a node from the top down: Compose first composes the template that it uses, lays the
 * node's own entries over the result, then expands repeated children and composes every copy in
 * turn. LayOver and LayChildOver call each other to merge nested children by name. The work is
 * done on copies, so the documents that the template source hands out stay unchanged.
 */
#include "content/scenes/compose.h"

#include <fmt/core.h>

#include "engine/core/strings.h"

namespace content {
namespace {

using engine::Node;

// Deep enough for any screen, shallow enough to catch templates that use each other in a circle.
constexpr int kMostNesting = 64;

void LayOver(Node& base, const Node& over);

/// A child named like one of the template's, and using no template of its own, changes that child; any other is added.
void LayChildOver(Node& children, const Node& child) {
  const Node* name = child.Find("name");
  if (name && !child.Find("use") && !child.Find("repeat")) {
    for (Node& existing : children.items) {
      const Node* existingName = existing.Find("name");
      if (existingName && existingName->text == name->text) {
        LayOver(existing, child);
        return;
      }
    }
  }
  children.items.push_back(child);
}

void LayOver(Node& base, const Node& over) {
  for (const Node& entry : over.items) {
    // The template is already resolved by now. A `use` left in the result would take it again when
    // a parent composes its children once more.
    if (entry.key == "use") continue;
    Node* existing = base.Find(entry.key);
    if (!existing) {
      base.items.push_back(entry);
    } else if (entry.key == "children") {
      for (const Node& child : entry.items) LayChildOver(*existing, child);
    } else if (existing->IsMap() && entry.IsMap()) {
      LayOver(*existing, entry);
    } else {
      *existing = entry;
    }
  }
}

// Changes values but not keys. For index 0, "Slot{n}" becomes "Slot1" and "Slot{i}" becomes
// "Slot0".
void Substitute(Node& node, int index) {
  if (node.IsScalar()) {
    node.text =
        engine::Replace(engine::Replace(node.text, "{i}", std::to_string(index)), "{n}", std::to_string(index + 1));
  }
  for (Node& item : node.items) Substitute(item, index);
}

// With step [10, 0] and position [5, 5], the copy of index 2 lands at [25, 5]. The position must
// be written in the child itself, since copies are made before the child's template is taken.
void Step(Node& copy, const Node& step, int index) {
  const engine::Vec2 offset = step.AsVec2() * static_cast<float>(index);
  Node* rect = copy.Find("rect");
  Node* position = rect ? rect->Find("position") : copy.Find("position");
  if (!position) step.Refuse("a stepped copy needs a position");
  const engine::Vec2 at = position->AsVec2() + offset;
  const Node numbers[] = {{.kind = Node::Kind::Scalar, .text = engine::FloatText(at.x)},
                          {.kind = Node::Kind::Scalar, .text = engine::FloatText(at.y)}};
  position->kind = Node::Kind::List;
  position->items.assign(std::begin(numbers), std::end(numbers));
}

std::vector<Node> Expand(const Node& child) {
  const Node* repeat = child.Find("repeat");
  // A child without `repeat` passes through as it is, while `repeat: 0` leaves no copy at all.
  if (!repeat) return {child};
  const int count = repeat->AsInt();
  if (count < 0 || count > 1000) repeat->Refuse("expected 0 to 1000 copies");
  std::vector<Node> copies;
  for (int i = 0; i < count; ++i) {
    Node copy = child;
    std::erase_if(copy.items, [](const Node& entry) { return entry.key == "repeat" || entry.key == "step"; });
    Substitute(copy, i);
    // The step is read from the child, as the copy has just lost it.
    if (const Node* step = child.Find("step")) Step(copy, *step, i);
    copies.push_back(std::move(copy));
  }
  return copies;
}

}  // namespace

Node Compose(const Node& node, const TemplateSource& templates, int depth) {
  // Depth grows by one for a template and by one for a level of children, so both count towards
  // the limit.
  if (depth > kMostNesting) node.Refuse("templates use each other in a circle");
  if (!node.IsMap()) node.Refuse("expected an object");
  Node composed;
  if (const Node* use = node.Find("use")) {
    // Composing the template before the overlay means that its repeated children already have
    // their final names, so a node can change just "Slot2".
    composed = Compose(templates(*use, use->AsText()), templates, depth + 1);
    LayOver(composed, node);
  } else {
    composed = node;
  }
  composed.key.clear();
  if (Node* children = composed.Find("children")) {
    std::vector<Node> expanded;
    for (const Node& child : children->AsList()) {
      for (Node& copy : Expand(child)) expanded.push_back(Compose(copy, templates, depth + 1));
    }
    children->items = std::move(expanded);
  }
  return composed;
}

}  // namespace content
