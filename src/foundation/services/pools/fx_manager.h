// A pool of explosion effects: forty inactive copies of its template by default, of which `CreateExplosion` plays one
// where it is asked. Only the first of its kind serves; a second one removes its own object.
#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "foundation/services/pools/object_pooler.h"

namespace game {

class FXManager : public ObjectPooler {
 public:
  static inline engine::Ref<FXManager> Instance;

  engine::Ref<engine::Object> explosion;
  std::string explosionTag = "Explosion";
  int poolSize = 40;
  FIELDS_FROM(ObjectPooler, explosion, explosionTag, poolSize)

  /// Restarts an unused explosion at `pos`: hidden, moved and shown again. Nothing when none is free.
  void CreateExplosion(engine::Vec3 pos);

 protected:
  void OnCreate() override;
};

}  // namespace game
