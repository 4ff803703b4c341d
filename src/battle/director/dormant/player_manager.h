// The free-roaming player body's health with its revive-once rule. Nothing in the battle uses it.
#pragma once

#include <array>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine::ui {
class Image;
}

namespace game {

class PlayerManager : public engine::Behaviour {
 public:
  static inline engine::Ref<PlayerManager> Instance;
  static inline int MaxHp = 5000;
  static inline int Hp = 0;
  /// The health the bar shows.
  static inline int tempHp = 0;

  engine::Ref<engine::ui::Image> hpImage;
  FIELDS(hpImage)
  /// Not read.
  int CurExp = 0;
  int CurLv = 0;
  std::array<int, 5> nextLvExp{20, 100, 200, 1000, 5000};
  int deadTimes = 0;

  /// Takes damage; the first fall offers the revive, the second ends the game. Nothing at 0 health.
  static void HpChange(int hp);

 protected:
  void OnCreate() override;
  void Update() override;
};

}  // namespace game
