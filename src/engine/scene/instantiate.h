// Making objects: from content documents (scenes and templates) and as copies of live objects.
#pragma once

#include <concepts>
#include <memory>
#include <string_view>

#include "engine/core/node.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {

class Binder;
class Scene;

/// A copy of the template document of that name ("UI/RewardToast"), under `parent` or at the current scene's root.
/// Its hooks run inside this call when it lands active under an active parent.
Object& Instantiate(std::string_view templateName, Object* parent = nullptr);
/// A copy of a live object and its subtree, named with "(Clone)". References inside the copied tree point into the
/// copy; listeners and other state that no FIELDS list names are not copied.
Object& Instantiate(const Object& original, Object* parent = nullptr);
template <class T>
requires std::derived_from<T, Behaviour> T& Instantiate(const T& behaviour, Object* parent = nullptr) {
  return Instantiate(behaviour.object(), parent).template Require<T>();
}

/// Builds an inactive tree from a document node; references wait in `binder`.
std::unique_ptr<Object> BuildObject(const Node& node, Binder& binder);
/// Builds a whole scene from its document: every object first, references bound, then shown in file order.
void BuildScene(Scene& scene, std::string_view name);

/// Puts a built tree under `parent`, or at the root of `scene`, which shows it if that is active.
Object& Place(std::unique_ptr<Object> tree, Object* parent, Scene* scene = nullptr);

}  // namespace engine
