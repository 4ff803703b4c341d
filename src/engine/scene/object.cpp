/*
 * Maintains the object tree and runs behaviour hooks as activity changes. A parent or a scene's
 * root list owns an attached object, and Detach and AddChild pass that ownership on.
 * RefreshActivity works out whether an object is active in the hierarchy, calls Show or Hide on a
 * change and carries the result to the children. Hooks may alter the tree while it is being
 * walked, so flags are set before the hooks they guard and tested again afterwards. Destroy hides,
 * notifies and expires a tree, then leaves its freeing to SceneTree.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_tree.h"

namespace engine {
namespace {

std::string_view FirstName(std::string_view path) { return path.substr(0, path.find('/')); }

}  // namespace

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
  auto object = std::make_unique<Object>(std::move(name));
  return parent ? parent->AddChild(std::move(object)) : scenes::Current().AddRoot(std::move(object));
}

void Object::SetActive(bool active) {
  if (activeSelf == active || destroyed) return;
  activeSelf = active;
  // A root counts its scene as an active parent. An object in no tree has neither, so only its own
  // flag changes and no hook runs.
  RefreshActivity(parent ? parent->activeInHierarchy : scene != nullptr);
}

void Object::RefreshActivity(bool parentActive) {
  const bool active = parentActive && activeSelf && !destroyed;
  // Children depend only on this result and their own flags, so with no change here the walk can
  // stop.
  if (active == activeInHierarchy) return;
  activeInHierarchy = active;
  if (active) {
    Show();
  } else {
    Hide();
  }
  // A hook may have changed this object's activity again; the children follow what it is now.
  for (const Ref<Object>& child : Children()) {
    // The list is a snapshot of Refs, so hooks can add or remove children during the loop, and a
    // child destroyed meanwhile is skipped.
    if (child) child->RefreshActivity(activeInHierarchy);
  }
}

void Object::Show() {
  // Hooks may add behaviours; those run their own hooks when added.
  for (std::size_t i = 0; i < behaviours.size() && activeInHierarchy; ++i) {
    Behaviour& behaviour = *behaviours[i];
    if (!behaviour.IsAlive()) continue;
    if (!behaviour.created) {
      behaviour.created = true;
      SceneTree::Get().Register(behaviour);
      Guard([&] { behaviour.OnCreate(); });
    }
    // OnCreate may have disabled the behaviour, hidden the object or already caused it to be
    // shown, so everything is tested again.
    if (behaviour.enabled && !behaviour.shown && activeInHierarchy && behaviour.IsAlive()) {
      behaviour.shown = true;
      Guard([&] { behaviour.OnShow(); });
      // OnShow runs at every showing, but the start is queued only once, even if the object is
      // hidden and shown again before it runs.
      if (!behaviour.started && !behaviour.wantsStart) {
        behaviour.wantsStart = true;
        SceneTree::Get().QueueStart(behaviour);
      }
    }
  }
}

void Object::Hide() {
  for (std::size_t i = 0; i < behaviours.size() && !activeInHierarchy; ++i) {
    Behaviour& behaviour = *behaviours[i];
    if (!behaviour.shown) continue;
    // Cleared before the hook, so that hiding again from inside OnHide does not call it twice.
    behaviour.shown = false;
    behaviour.StopRoutines();
    Guard([&] { behaviour.OnHide(); });
  }
}

void Object::SetParent(Object* newParent, bool keepWorldPlace) {
  if (newParent == parent || destroyed) return;
  if (newParent && (newParent == this || newParent->IsChildOf(*this))) Fail("{} cannot go under itself", Path());
  // World values are read before Detach, while the old parent still contributes to them.
  const Vec3 worldPosition = place.Position();
  const float worldRotation = place.Rotation();
  const Vec2 worldScale = place.LossyScale();

  // An object moved to the root stays in its own scene; one from a tree outside any scene goes to
  // the current scene.
  Scene* home = scene ? scene : &scenes::Current();
  std::unique_ptr<Object> self = Detach();
  if (newParent) {
    newParent->AddChild(std::move(self));
  } else {
    home->AddRoot(std::move(self));
  }
  if (keepWorldPlace) {
    place.SetPosition(worldPosition);
    place.SetRotation(worldRotation);
    const Vec2 parentScale = parent ? parent->place.LossyScale() : Vec2(1.f);
    const Vec3 local = place.LocalScale();
    // The world scale covers only x and y, so z keeps its local value.
    place.SetLocalScale(Vec3(Fraction(worldScale.x, parentScale.x), Fraction(worldScale.y, parentScale.y), local.z));
  }
}

Object& Object::AddChild(std::unique_ptr<Object> child, int index) {
  Object& attached = *child;
  attached.parent = this;
  attached.SetScene(scene);
  const auto at = index < 0 || index > ChildCount() ? children.end() : children.begin() + index;
  children.insert(at, std::move(child));
  // Runs last, so that hooks find the child already in the list with its parent and scene set.
  attached.RefreshActivity(activeInHierarchy);
  // Under a destroyed object it would be freed with it at the frame's end, still counted as alive.
  if (destroyed) attached.Destroy();
  return attached;
}

std::unique_ptr<Object> Object::Detach() {
  if (!parent && !scene) Fail("{} is in no tree", name);
  auto& siblings = parent ? parent->children : scene->roots;
  const auto at = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  if (at == siblings.end()) Fail("{} has left its tree already", name);
  std::unique_ptr<Object> self = std::move(*at);
  siblings.erase(at);
  // The activity flag is left as it was. Moving between two active parents therefore looks like no
  // change to RefreshActivity, and no hide or show hooks run.
  parent = nullptr;
  return self;
}

void Object::SetScene(Scene* newScene) {
  VisitTree([newScene](Object& object) {
    object.scene = newScene;
    return true;
  });
}

Object& Object::Child(int index) const { return *At(children, index); }

Object* Object::FindChild(std::string_view path) const {
  const std::string_view first = FirstName(path);
  for (const auto& child : children) {
    // Siblings may share a name, so a failed search below one goes on to the next. For "A/B",
    // `first` is "A" and the child is asked for "B".
    if (child->name != first) continue;
    if (first.size() == path.size()) return child.get();
    if (Object* found = child->FindChild(path.substr(first.size() + 1))) return found;
  }
  return nullptr;
}

Object& Object::GetChild(std::string_view path) const {
  if (Object* found = FindChild(path)) return *found;
  Fail("{} has no child \"{}\"", Path(), path);
}

Object* Object::FindDescendant(std::string_view wanted) const {
  for (const auto& child : children) {
    if (child->name == wanted) return child.get();
  }
  // Direct children win, but after that each branch is searched to its full depth in turn. A match
  // three levels down in the first child is found before one two levels down in the second.
  for (const auto& child : children) {
    if (Object* found = child->FindDescendant(wanted)) return found;
  }
  return nullptr;
}

std::vector<Ref<Object>> Object::Children() const {
  std::vector<Ref<Object>> snapshot;
  snapshot.reserve(children.size());
  for (const auto& child : children) snapshot.emplace_back(child.get());
  return snapshot;
}

int Object::SiblingIndex() const {
  if (!scene && !parent) return 0;
  const auto& siblings = parent ? parent->children : scene->roots;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  // A destroyed object has no siblings any more.
  if (destroyed || (!scene && !parent)) return;
  auto& siblings = parent ? parent->children : scene->roots;
  const auto at = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  std::unique_ptr<Object> self = std::move(*at);
  siblings.erase(at);
  const int last = static_cast<int>(siblings.size());
  // The index counts positions after removal: moving A to 1 in A, B, C gives B, A, C. A negative
  // or too large index means last.
  siblings.insert(siblings.begin() + (index < 0 || index > last ? last : index), std::move(self));
}

std::string Object::Path() const { return parent ? parent->Path() + "/" + name : name; }

bool Object::IsChildOf(const Object& ancestor) const {
  for (const Object* up = parent; up; up = up->parent) {
    if (up == &ancestor) return true;
  }
  return false;
}

void Object::AddBehaviour(std::unique_ptr<Behaviour> behaviour) {
  Behaviour& added = *behaviour;
  added.owner = this;
  behaviours.push_back(std::move(behaviour));
  // On an inactive object the behaviour is only stored; Show creates it when the object first
  // becomes active.
  if (!activeInHierarchy) return;
  added.created = true;
  // Only created behaviours are known to the tree, so a tree built and dropped unseen leaves nothing behind.
  SceneTree::Get().Register(added);
  Guard([&] { added.OnCreate(); });
  // If OnCreate switched the object off and on again, Show has already shown this behaviour.
  if (activeInHierarchy && added.enabled && added.IsAlive() && !added.shown) {
    added.shown = true;
    Guard([&] { added.OnShow(); });
    added.wantsStart = true;
    SceneTree::Get().QueueStart(added);
  }
}

void Object::Destroy() {
  if (destroyed) return;
  // Marked first, so that a hook can neither show it again nor destroy it a second time.
  destroyed = true;
  activeSelf = false;
  // Hooks still see the object whole; only then does it read as absent.
  RefreshActivity(false);
  HideTree();
  VisitTree([](Object& object) {
    object.destroyed = true;
    for (const auto& behaviour : object.behaviours) {
      // Behaviours whose object was never active had no OnCreate, so they get no OnDestroy either.
      if (behaviour->created && behaviour->IsAlive()) Guard([&] { behaviour->OnDestroy(); });
    }
    return true;
  });
  ExpireTree();
  // The tree is buried instead of freed because the call may come from one of its own hooks, which
  // still has to return into it. A tree that is attached nowhere stays with whoever holds it.
  if (scene || parent) SceneTree::Get().Bury(Detach());
}

void Object::HideTree() {
  // A hook that destroys its own object in the middle of hiding leaves the rest of the tree shown.
  VisitTree([](Object& object) {
    object.activeInHierarchy = false;
    object.Hide();
    return true;
  });
}

void Object::ExpireTree() {
  VisitTree([](Object& object) {
    for (const auto& behaviour : object.behaviours) {
      behaviour->CancelAll();
      behaviour->StopRoutines();
      behaviour->Expire();
    }
    object.Expire();
    return true;
  });
}

void Object::SurviveSceneChange() {
  if (destroyed) return;
  // The whole tree moves by its root, so calling this on a child also keeps its ancestors and
  // siblings.
  Object* root = this;
  while (root->parent) root = root->parent;
  if (root->scene == &scenes::Survivors() || !root->scene) return;
  scenes::Survivors().AddRoot(root->Detach());
}

}  // namespace engine
