// A loaded scene: the root objects of one screen of the game, and the lookups over every loaded scene.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string name) : name(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& Name() const { return name; }
  int RootCount() const { return static_cast<int>(roots.size()); }
  Object& Root(int index) const;
  std::vector<Ref<Object>> Roots() const;
  /// Adopts a tree made apart as the last root; shows it.
  Object& AddRoot(std::unique_ptr<Object> root);

 private:
  friend class Object;
  friend class SceneTree;

  std::string name;
  std::vector<std::unique_ptr<Object>> roots;
};

namespace scenes {

/// The scene that is shown now.
Scene& Current();
/// Objects that survive scene changes live here.
Scene& Survivors();

/// Loads a scene at the end of this frame; the current one goes then, survivors aside.
void Load(std::string name);
/// The scene that `Load` will switch to, or empty.
const std::string& Pending();

/// Builds a scene's objects by its name; the document loader installs itself here.
using Builder = void (*)(Scene& scene, std::string_view name);
void SetBuilder(Builder builder);

/// The first active object of that name, or at that path ("Canvas/GuideMask"), in any loaded scene.
Object* Find(std::string_view nameOrPath);
/// Every object of every loaded scene, depth first; hidden ones only when asked.
std::vector<Ref<Object>> AllObjects(bool includeHidden = false);

/// The first active behaviour of that type in any loaded scene; a disabled one does not hide it.
template <class T>
T* FindBehaviour() {
  for (Scene* scene : {&Current(), &Survivors()}) {
    for (int i = 0; i < scene->RootCount(); ++i) {
      for (const Ref<T>& found : scene->Root(i).GetAllInChildren<T>()) {
        if (found->IsActive()) return found.Get();
      }
    }
  }
  return nullptr;
}

template <class T>
std::vector<Ref<T>> FindAllBehaviours(bool includeHidden = false) {
  std::vector<Ref<T>> found;
  for (Scene* scene : {&Current(), &Survivors()}) {
    for (int i = 0; i < scene->RootCount(); ++i) {
      for (Ref<T>& one : scene->Root(i).GetAllInChildren<T>(includeHidden)) found.push_back(one);
    }
  }
  return found;
}

}  // namespace scenes
}  // namespace engine
