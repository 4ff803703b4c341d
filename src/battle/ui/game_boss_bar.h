// The progress bar at the top of the battle display: an arrow moves along it with the battle clock, markers show
// when the bosses come, the coming boss's marker pulses during its intro, a gold battle shows its last five seconds
// as big digits, and a boss rush shows its three rounds.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Image;
}

namespace game {

class GameBossBar : public engine::Behaviour {
 public:
  /// Marker sets for levels of two and of three boss rounds; child i marks boss i.
  engine::Ref<engine::Object> Boss2;
  engine::Ref<engine::Object> Boss3;
  engine::Ref<engine::Object> Arrow;
  engine::Ref<engine::ui::Image> Img_ManaIcon;
  engine::Ref<engine::ui::Image> Img_Bar;
  engine::Ref<engine::ui::Image> Img_Num;
  /// Shown 5 s to 1 s before a gold battle's end.
  std::vector<std::string> numSprites;
  FIELDS(Boss2, Boss3, Arrow, Img_ManaIcon, Img_Bar, Img_Num, numSprites)

  int totalTime = 0;
  int bossCount = 0;
  int countdown = 0;
  int boss1Time = 0;
  int boss2Time = 0;
  int thisTime = 0;
  engine::Ref<engine::Object> getTra;
  engine::TweenHandle tweener;

  /// The bar's local x of a clock second: its track runs from -300 to 278.
  float MarkerX(int t) const;
  void StartAni(int bossIndex);
  void StopAni();
  void SetHeroIcon(const std::string& sprite);

 protected:
  void OnStart() override;
  void Update() override;

 private:
  void UpdateStory();
  void UpdateGold();
  void UpdateRush();
  void PlaceArrow(float x);
};

}  // namespace game
