// The elite levels' screen: one group a story chapter, a header and a row of level cells each, the elite level and
// its harder variants. It is built once a lobby load, when first shown, from the elite state the home tab fetched
// just before; each showing scrolls back to the top.
#pragma once

#include "lobby/shell/lobby_side_view.h"

namespace engine {
class Object;
}
namespace engine::ui {
class ScrollView;
}

namespace game {

class EliteLevelInfoPanel;

class EliteView : public LobbySideView {
 public:
  /// The lobby's elite screen, or null.
  static EliteView* Instance();
  /// The scroll waits this long after a showing, for the list's layout.
  static constexpr float kBarDelay = 0.2f;

  /// Hidden templates of a group's header, its row and a level cell.
  engine::Ref<engine::Object> eliteLevelTitle, eliteLevelFrame, eliteLevelItem;
  /// The vertical list of headers and rows.
  engine::Ref<engine::Object> content;
  engine::Ref<engine::ui::ScrollView> bar;
  engine::Ref<game::EliteLevelInfoPanel> EliteLevelInfoPanel;
  FIELDS_FROM(LobbySideView, eliteLevelTitle, eliteLevelFrame, eliteLevelItem, content, bar, EliteLevelInfoPanel)

  /// Builds the list from the elite rows in table order.
  void Init();
  /// Rewrites every header and cell from the cached elite state.
  void RefreshView();
  /// The list's top.
  void SetBarValue();
  /// Scrolls the list so that the cell of that position among all elite levels is in view.
  void ShowCell(int mapIndex);

 protected:
  void OnShow() override;
  void Left() override;

 private:
  /// The group row being filled.
  engine::Ref<engine::Object> Frame;
  bool built = false;
};

}  // namespace game
