// The notice of a newly opened lobby feature: a card with the feature's icon and name; closing it sends the icon
// flying to the button that now leads there, and the lobby shows that button unlocked and may open the feature
// or start its tutorial. Features of the system table are also recorded by the server. A chapter's two features
// are announced one after the other.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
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

class UnLockTipPanel : public engine::Behaviour {
 public:
  /// How a notice is chosen: by the highest open chapter or by the account level.
  static constexpr int kByLevel = 1, kByChapter = 2;

  /// The dimmed background, the card, and the copy of the icon that flies.
  engine::Ref<engine::Object> obj_BG, obj_trans;
  engine::Ref<engine::ui::Button> btn_Close;
  engine::Ref<engine::ui::Image> img_Icon, img_AnimationIcon;
  engine::Ref<engine::ui::Text> tex_Info;
  /// The feature icons by icon number.
  std::vector<std::string> Icons;
  FIELDS(obj_BG, obj_trans, btn_Close, img_Icon, img_AnimationIcon, tex_Info, Icons)

  /// One feature a chapter or level opens: its row of `static_system_unlock`, its icon and the name of the
  /// button that leads to it.
  struct Feature {
    int row = 0;
    int icon = 0;
    const char* button = "";
  };
  /// The feature of that chapter or level (`kByChapter`, `kByLevel`); `second` picks the chapter's second one.
  static std::optional<Feature> FeatureOf(int type, int at, bool second);
  /// The icon and button of a system row, wherever it opens.
  static std::optional<Feature> FeatureOfRow(int row);

  /// The notice of the current chapter or account level; `action` runs once the server has recorded it. Shows
  /// nothing when that chapter or level opens nothing.
  void OpenPanel(int type, engine::Action action = {});
  /// The notice of one feature: a system row, told to the server, or an activity, which is not.
  void SpecialOpenPanel(int iconIndex, int orderId, const std::string& button, bool isActivity,
                        engine::Action action = {});
  /// The notice of one system row with its own icon and button, for the features that open by a tutorial's
  /// progress (the shop, the equipment) rather than by a chapter or level.
  void Announce(int row, engine::Action action = {});
  /// The chapter's second feature when `temp` is not 0.
  void OpenPanelAgain(int type, int temp);
  void OpenPanelAgain();
  /// The seven-day tasks' notice.
  void OpenUnLockNoviceTask();

  /// The row (or activity) announced now; 0 for none.
  int OrderId() const { return orderId; }
  bool IsActivity() const { return isActivity; }
  /// Where the icon lands, in the panel's space.
  engine::Vec2 EndPos() const { return endPos; }

 protected:
  void OnCreate() override;
  void OnHide() override;

 private:
  void GetEndPos(int index, const std::string& button);
  void GetInfo(int row, int languageOrderId);
  void Begin();
  void ShowCard();
  void OnClickBtnClose();
  void Landed();
  void FollowUp() const;

  engine::Vec2 endPos{};
  int orderId = 0;
  bool isActivity = false;
  /// 0 shows the chapter's first feature, any other value its second.
  int isUnLock = 0;
};

}  // namespace game
