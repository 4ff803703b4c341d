// A crowd on demand beside the round director: it walks the hero round a circle with the camera on it and sends
// rows of every monster kind at it from beyond the view, so that the entity world can be tried under load. No battle
// of the game makes one; the whole-game runs of the weapons and heroes do.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Object;
}

namespace game {

class BattleSandbox : public engine::Behaviour {
 public:
  engine::Ref<engine::Object> hero;
  engine::Ref<engine::Object> mainCamera;
  /// Seconds between rows.
  float rowSeconds = 1.5f;
  int rowSize = 16;
  /// No new row while this many monsters are counted.
  int crowdLimit = 375;
  /// The hero's walk: units a second round a circle of this radius.
  float heroSpeed = 0.8f;
  float walkRadius = 2.f;
  FIELDS(hero, mainCamera, rowSeconds, rowSize, crowdLimit, heroSpeed, walkRadius)

  /// One row of monsters of the table's `kind`-th row, on an arc beyond the view around the hero.
  void SpawnRow(int kind);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void NextRow();

  int rowsSent = 0;
  float walked = 0.f;
};

}  // namespace game
