// Brings a hero figure to life whenever it comes into view: a moment later it plays its entrance once and then
// settles into its standing loop. It sits on the figure's object, which is named by the hero id ("C005"). Heroes
// without a drawn figure yet stand as their portrait instead.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Object;
}
namespace engine::animation {
class Skeleton;
}

namespace game {

class RoleSkeletonAni : public engine::Behaviour {
 public:
  /// The entrance, and the loops the figures settle into.
  static constexpr const char* kShow = "Show";
  static constexpr const char* kIdle = "Idle";
  static constexpr const char* kShowIdle = "Show Idle";
  /// Seconds between coming into view and the entrance.
  static constexpr float kDelay = 0.1f;

  /// The rig drawn for that hero, or empty while there is none.
  static std::string RigOf(const std::string& charId);
  /// The loop a hero's figure settles into after its entrance.
  static std::string LoopOf(const std::string& charId);
  /// A new figure of that hero under `parent`, named by its id: its rig when drawn, else its portrait.
  static engine::Object& MakeFigure(const std::string& charId, engine::Object& parent);

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  void PlayShow();
  void OnShowDone();

  engine::Ref<engine::animation::Skeleton> sa;
  bool listening = false;
};

}  // namespace game
