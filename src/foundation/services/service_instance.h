// The one live service of a type: the first shown one in the loaded scenes, or else a new one on a hidden object of
// its own. A stand-in for the framework's singleton base, which the services move onto when it lands.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace game {

template <class T>
T& ServiceInstance(engine::Ref<T>& registered) {
  if (registered) return *registered;
  if (T* found = engine::scenes::FindBehaviour<T>()) {
    registered = found;
    return *found;
  }
  engine::Object& holder = engine::Object::Create("");
  registered = &holder.Add<T>();
  return *registered;
}

}  // namespace game
