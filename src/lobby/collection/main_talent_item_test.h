// One card of the core talent overview: a number, three star slots and a locked or open background. The cards are
// placeholders: every one stays locked with no star lit, and a press does nothing. The real core talents are the
// nodes on the talent tree's spine.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class MainTalentItemTest : public engine::Behaviour {
 public:
  static constexpr int kStarSlots = 3;

  FIELDS(btn_Select, img_StarBGs, img_Stars, tex_Name, Lock, UnLock)

  void InitData(int orderId);
  void RefreshView();
  void OnClickBtnSelect() {}

  /// 1 open.
  int isLock = 0;
  int starNum = 0;
  /// Stars lit.
  int level = 0;
  std::vector<engine::Ref<engine::ui::Image>> img_StarBGs;
  std::vector<engine::Ref<engine::ui::Image>> img_Stars;

 protected:
  void OnShow() override;

 private:
  engine::Ref<engine::ui::Button> btn_Select;
  engine::Ref<engine::ui::Text> tex_Name;
  std::string Lock;
  std::string UnLock;
  bool wired = false;
};

}  // namespace game
