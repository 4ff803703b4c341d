// Rolls the number shown in a text from its current value to a target over a time, along one of the change
// curves. Nothing in the game uses it.
#pragma once

#include <memory>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "foundation/services/interface/change_type.h"

namespace engine::ui {
class Text;
}

namespace game {

class CountingNumber : public engine::Behaviour {
 public:
  /// 0 linear, 1 ease in, 2 ease out.
  int changeType = 0;
  /// The start when the text holds no whole number.
  int startNum = 100;
  FIELDS(changeType, startNum)

  void ChangeTo(engine::ui::Text& text, int targetNum, float duration);
  bool Rolling() const { return rolling; }

 protected:
  void Update() override;

 private:
  engine::Ref<engine::ui::Text> text;
  std::unique_ptr<ChangeTypeBase> curve;
  int targetNum = 0;
  int shown = 0;
  float duration = 0.f;
  float time = 0.f;
  bool rolling = false;
};

}  // namespace game
