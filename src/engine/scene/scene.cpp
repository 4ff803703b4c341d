/*
 * Adopts object trees as the roots of a scene and answers lookups over the loaded scenes. The free
 * functions keep no state: they ask the one `SceneTree` for its current scene and its survivors
 * and walk the roots in that order, so a match in the current scene wins. Lookups by name go
 * through active objects only.
 */
#include "engine/scene/scene.h"

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_tree.h"

namespace engine {

Scene::~Scene() = default;

Object& Scene::Root(int index) const { return *At(roots, index); }

Object& Scene::AddRoot(std::unique_ptr<Object> root) {
  Object& added = *root;
  added.parent = nullptr;
  added.SetScene(this);
  roots.push_back(std::move(root));
  // This comes last because it may run hooks: they find the object in `roots` with its scene set.
  // They may add roots too, as `added` refers to the object and not to its slot in the vector.
  added.RefreshActivity(true);
  return added;
}

std::vector<Ref<Object>> Scene::Roots() const {
  std::vector<Ref<Object>> snapshot;
  for (const auto& root : roots) snapshot.emplace_back(root.get());
  return snapshot;
}

namespace scenes {
namespace {

/// The active object at a path below `from`. Every child of a name is tried: recycled cells share theirs, and the
/// first of them may be hidden.
Object* FindActiveBelow(const Object& from, std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (int i = 0; i < from.ChildCount(); ++i) {
    Object& child = from.Child(i);
    if (child.Name() != first || !child.ActiveInHierarchy()) continue;
    if (slash == std::string_view::npos) return &child;
    if (Object* found = FindActiveBelow(child, path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// Tries the path from this object, then from its descendants, so "Panel/Button" is found below
// "Canvas" too: Canvas fails on the name, Panel matches, and Button is looked up under it.
Object* FindActive(Object& from, std::string_view nameOrPath) {
  if (!from.ActiveInHierarchy()) return nullptr;
  const std::size_t slash = nameOrPath.find('/');
  const std::string_view first = nameOrPath.substr(0, slash);
  if (from.Name() == first) {
    if (slash == std::string_view::npos) return &from;
    if (Object* found = FindActiveBelow(from, nameOrPath.substr(slash + 1))) return found;
  }
  for (int i = 0; i < from.ChildCount(); ++i) {
    if (Object* found = FindActive(from.Child(i), nameOrPath)) return found;
  }
  return nullptr;
}

}  // namespace

Scene& Current() { return SceneTree::Get().Current(); }
Scene& Survivors() { return SceneTree::Get().Survivors(); }
// Only notes the name; a second call before the switch replaces the first.
void Load(std::string name) { SceneTree::Get().RequestLoad(std::move(name)); }
const std::string& Pending() { return SceneTree::Get().PendingLoad(); }
void SetBuilder(Builder builder) { SceneTree::Get().SetBuilder(builder); }

Object* Find(std::string_view nameOrPath) {
  // The slash is dropped and does not tie the path to a root: "/Panel" finds what "Panel" finds.
  if (nameOrPath.starts_with('/')) nameOrPath.remove_prefix(1);
  for (Scene* scene : {&Current(), &Survivors()}) {
    for (int i = 0; i < scene->RootCount(); ++i) {
      if (Object* found = FindActive(scene->Root(i), nameOrPath)) return found;
    }
  }
  return nullptr;
}

std::vector<Ref<Object>> AllObjects(bool includeHidden) {
  std::vector<Ref<Object>> all;
  for (Scene* scene : {&Current(), &Survivors()}) {
    for (int i = 0; i < scene->RootCount(); ++i) {
      scene->Root(i).VisitTree([&](Object& object) {
        if (!includeHidden && !object.ActiveInHierarchy()) return false;
        all.emplace_back(&object);
        return true;
      });
    }
  }
  return all;
}

}  // namespace scenes
}  // namespace engine
