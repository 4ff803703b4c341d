// The new-hero show: one hero at a time, large, on a stage that grows in, with its figure playing its entrance.
// Its close button lets the box opening go on with the next new hero.
#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace game {

class CharShowPanel : public engine::Behaviour {
 public:
  /// Seconds the stage takes to grow in.
  static constexpr float kGrowSeconds = 0.5f;

  /// Holds one figure per hero, each named by its hero id; a hero's figure is made the first time it is shown.
  engine::Ref<engine::Object> rolesShownTra;
  engine::Ref<engine::ui::Button> btn_Close;
  /// The light that turns behind the hero; may be absent.
  engine::Ref<engine::ui::Image> img_rays;
  FIELDS(rolesShownTra, btn_Close, img_rays)

  /// Shows the hero with that id, such as "C005", and no other.
  void OpenPanel(const std::string& charID);
  /// The hero shown now; empty while hidden.
  std::string Shown() const;

 protected:
  void OnCreate() override;

 private:
  void OnClose();
};

}  // namespace game
