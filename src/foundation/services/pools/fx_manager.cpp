#include "foundation/services/pools/fx_manager.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"

namespace game {

REGISTER_BEHAVIOUR(FXManager);

void FXManager::OnCreate() {
  if (Instance && Instance.Get() != this) {
    object().Destroy();
  } else {
    Instance = this;
  }
  // Even a copy that goes adds its pool item; it never reaches its first frame to make the copies.
  if (explosion) itemsToPool.push_back({.objectToPool = explosion, .amountToPool = poolSize, .shouldExpand = true});
}

void FXManager::CreateExplosion(engine::Vec3 pos) {
  engine::Object* effect = GetPooledObject(explosionTag);
  if (!effect) return;
  effect->SetActive(false);
  effect->transform().SetPosition(pos);
  effect->SetActive(true);
}

}  // namespace game
