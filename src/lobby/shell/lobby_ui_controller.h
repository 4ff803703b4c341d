// The lobby's root: it holds the lobby's canvas, input switch and views, and is absent outside the lobby.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Object;
}

namespace game {

class EquipView;

class LobbyUIController : public engine::Behaviour {
 public:
  /// Set when the lobby is created; reads as absent once it has gone.
  static inline engine::Ref<LobbyUIController> Instance;

  engine::Ref<engine::Object> canvas;
  /// The lobby's input switch.
  engine::Ref<engine::Object> EventSystem;
  engine::Ref<game::EquipView> EquipView;
  FIELDS(canvas, EventSystem, EquipView)

 protected:
  void OnCreate() override;
};

}  // namespace game
