// The components that tie entities to scene objects. They do not own those objects, which other code may destroy
// at any time: every user tests the reference first.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace engine::ui {
class Text;
}

namespace game {

/// A weapon's visual or a pickup's effect; with `desSelf` both halves end after `destroyTime` seconds.
struct EntityGameObjectComponent {
  engine::Ref<engine::Object> gameobject;
  bool desSelf = false;
  float destroyTime = 0.f;

  FIELDS(gameobject, desSelf, destroyTime)
};

/// The boss scene object whose position the collision entity takes. Transforms live and die with their objects, so
/// the object is held.
struct BossTag {
  engine::Ref<engine::Object> bossTrans;

  FIELDS(bossTrans)
};

/// The elite scene object that the entity follows, and whose death runs when the entity dies.
struct EliteTag {
  engine::Ref<engine::Object> eliteTrans;

  FIELDS(eliteTrans)
};

/// A scene object kept on this entity.
struct FollowEntityTag {
  engine::Ref<engine::Object> TargetGameObject;

  FIELDS(TargetGameObject)
};

/// This entity stays on the scene object and goes when it is gone.
struct FollowGameObjectTag {
  engine::Ref<engine::Object> TargetGameObject;

  FIELDS(TargetGameObject)
};

/// A scene object placed on the entity every frame.
struct PrefabTag {
  engine::Ref<engine::Object> prefab;

  FIELDS(prefab)
};

/// Declared; nothing reads it.
struct HealthTextComponent {
  int value = 0;
  engine::Ref<engine::ui::Text> text;

  FIELDS(value, text)
};

}  // namespace game
