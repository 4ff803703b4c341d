/*
 * Fills the pool at start from itemsToPool, so a subclass must add its items by then, as FXManager
 * does in OnCreate. Activity alone marks a copy as taken: a caller that leaves it inactive gets
 * the same one next time.
 */
#include "foundation/services/pools/object_pooler.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"

namespace game {

REGISTER_BEHAVIOUR(ObjectPooler);

void ObjectPooler::OnStart() {
  pooledObjects.clear();
  for (const ObjectPoolItem& item : itemsToPool) {
    for (int i = 0; i < item.amountToPool; ++i) MakeCopy(*item.objectToPool);
  }
}

engine::Object& ObjectPooler::MakeCopy(const engine::Object& source) {
  engine::Object& copy = engine::Instantiate(source);
  copy.SetActive(false);
  pooledObjects.emplace_back(copy);
  return copy;
}

engine::Object* ObjectPooler::GetPooledObject(std::string_view tag) {
  for (const auto& pooled : pooledObjects) {
    if (pooled && !pooled->ActiveInHierarchy() && pooled->Tag() == tag) return pooled.Get();
  }
  // Reached only when no copy is free; the first expandable template with this tag grows the pool.
  for (const ObjectPoolItem& item : itemsToPool) {
    if (item.objectToPool && item.objectToPool->Tag() == tag && item.shouldExpand) return &MakeCopy(*item.objectToPool);
  }
  return nullptr;
}

}  // namespace game
