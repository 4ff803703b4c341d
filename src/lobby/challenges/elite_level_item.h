// One elite level's cell: the chapter's picture, the difficulty's badge, the won mark, and the condition while the
// level is locked. Only an open level not yet won takes a tap, which opens its detail.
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
class Text;
}  // namespace engine::ui

namespace game {

class EliteLevelItem : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Button> btn_Select;
  engine::Ref<engine::ui::Text> tex_Condition;
  engine::Ref<engine::ui::Image> img_LevelIcon, img_DifficultyIcon;
  engine::Ref<engine::Object> img_Got, obj_Tip;
  /// The difficulty badges' sprites: the elite level's and a harder one's.
  std::string elite, crazy;
  FIELDS(btn_Select, tex_Condition, img_LevelIcon, img_DifficultyIcon, img_Got, obj_Tip, elite, crazy)

  /// 1 the group's elite level, 2 a harder one.
  int Difficulty = 1;
  /// The level's row of `static_level_data`.
  int OrderId = 0;
  /// 1 while the server lists the level.
  int isLock = 0;
  /// The server's result: 1 won.
  int Status = 0;
  /// The group's chapter.
  int levelId = 0;
  /// 1-based position among all elite levels: the level the battle reads.
  int MapIndex = 0;

  /// `test` other than 0 makes the cell open and not won, whatever the server says.
  void InitData(int orderId, int difficulty, int unLockLevelId, int mapIndex, int test);
  /// Reads the cached elite state again and redraws.
  void Reload();
  void RefreshView();
  void OnClickBtnSeletct();

 protected:
  void OnCreate() override;

 private:
  void ReadState(int test);
};

}  // namespace game
