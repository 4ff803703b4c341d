// A scene object: a named node of the scene tree with a transform and behaviours.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/ref.h"
#include "engine/core/type_name.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"

namespace engine {

class Behaviour;
class Scene;

class Object final : public Tracked {
 public:
  /// Use `Object::Create` or a template; a new object belongs to a scene or a parent.
  explicit Object(std::string name);
  ~Object() override;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// A new active object at the root of the current scene, or under `parent`.
  static Object& Create(std::string name, Object* parent = nullptr);

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }

  Transform& transform() { return place; }
  const Transform& transform() const { return place; }

  // Activity. The first activation runs each behaviour's `OnCreate` and `OnShow`, parents first; later ones
  // `OnShow`. Hiding runs `OnHide`, parents first too, and only on a real change.
  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool active);

  // The tree. Child lookups see hidden children too.
  Object* Parent() const { return parent; }
  /// Moves the object under `newParent` (or to its scene's root), keeping its world place if asked.
  void SetParent(Object* newParent, bool keepWorldPlace = false);
  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Throws for a bad index.
  Object& Child(int index) const;
  /// A child by name, or a descendant by a path of names parted by '/'. Null when there is none.
  Object* FindChild(std::string_view path) const;
  /// The same, throwing when there is none.
  Object& GetChild(std::string_view path) const;
  /// The first descendant of that name, depth first; null when there is none.
  Object* FindDescendant(std::string_view name) const;
  /// A snapshot, so that the caller may destroy or move children while walking it.
  std::vector<Ref<Object>> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  /// "Canvas/Panel/Button".
  std::string Path() const;
  bool IsChildOf(const Object& ancestor) const;

  // Behaviours, in the order they were added.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *behaviour;
    AddBehaviour(std::move(behaviour));
    return added;
  }
  /// The first behaviour of that type (or derived from it), or null.
  template <class T>
  T* Get() const {
    for (const auto& behaviour : behaviours) {
      if (auto* found = dynamic_cast<T*>(behaviour.get()); found && behaviour->IsAlive()) return found;
    }
    return nullptr;
  }
  /// The same, throwing when there is none.
  template <class T>
  T& Require() const {
    if (T* found = Get<T>()) return *found;
    Fail("{} has no {}", Path(), TypeName(typeid(T)));
  }
  /// The first in this object or its descendants, depth first; hidden ones only when asked.
  template <class T>
  T* GetInChildren(bool includeHidden = false) const {
    if (!includeHidden && !activeInHierarchy) return nullptr;
    if (T* own = Get<T>()) return own;
    for (const auto& child : children) {
      if (T* found = child->GetInChildren<T>(includeHidden)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(bool includeHidden = false) const {
    std::vector<Ref<T>> found;
    VisitTree([&](Object& object) {
      if (!includeHidden && !object.activeInHierarchy) return false;
      for (const auto& behaviour : object.behaviours) {
        if (auto* match = dynamic_cast<T*>(behaviour.get()); match && behaviour->IsAlive()) found.emplace_back(match);
      }
      return true;
    });
    return found;
  }
  const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours; }
  void AddBehaviour(std::unique_ptr<Behaviour> behaviour);
  /// Adopts a tree made apart, at that sibling index or last; shows it if this object is active.
  Object& AddChild(std::unique_ptr<Object> child, int index = -1);

  /// Leaves the tree at once and reads as absent from then on; its memory goes at the frame's end.
  void Destroy();
  /// Keeps the object, and its subtree, when another scene loads.
  void SurviveSceneChange();

  /// Calls `visit(object)` on this object and its descendants, depth first, parents first; a visit that returns
  /// false skips that object's children.
  template <class Visit>
  void VisitTree(Visit&& visit) {
    if (!visit(*this)) return;
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->VisitTree(visit);
  }
  template <class Visit>
  void VisitTree(Visit&& visit) const {
    const_cast<Object*>(this)->VisitTree(visit);
  }

  Scene* OwnerScene() const { return scene; }

 private:
  friend class Scene;
  friend class SceneTree;

  std::unique_ptr<Object> Detach();
  void RefreshActivity(bool parentActive);
  void Show();
  void Hide();
  void SetScene(Scene* newScene);
  void HideTree();
  void ExpireTree();

  std::string name;
  std::string tag;
  Transform place{*this};
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool destroyed = false;
  Object* parent = nullptr;
  Scene* scene = nullptr;
  std::vector<std::unique_ptr<Object>> children;
  std::vector<std::unique_ptr<Behaviour>> behaviours;
};

}  // namespace engine
