// A pool of inactive copies of template objects, made before the first frame and found by tag; a template that may
// expand makes one more copy when every copy is in use.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Object;
}

namespace game {

struct ObjectPoolItem {
  engine::Ref<engine::Object> objectToPool;
  /// Copies made up front.
  int amountToPool = 0;
  bool shouldExpand = false;
  FIELDS(objectToPool, amountToPool, shouldExpand)
};

class ObjectPooler : public engine::Behaviour {
 public:
  std::vector<ObjectPoolItem> itemsToPool;
  FIELDS(itemsToPool)

  /// The first copy of that tag not in use, still inactive; a new one when all are and its template may expand;
  /// else null.
  engine::Object* GetPooledObject(std::string_view tag);

 protected:
  void OnStart() override;

 private:
  engine::Object& MakeCopy(const engine::Object& source);

  std::vector<engine::Ref<engine::Object>> pooledObjects;
};

}  // namespace game
