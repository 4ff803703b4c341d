// A preview of one chapter chest: its rewards, and its claim while the chest is earned and not yet taken. A claim
// marks the chest taken here and in the account's records, so that a second press claims nothing. No lobby
// screen opens it yet: the chapter bar previews and claims its chests itself.
#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "lobby/shell/lobby_request.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
}

namespace game {

struct ItemData;
class RwardItem;

class ChapterPanel : public engine::Behaviour {
 public:
  /// The lobby's chest preview, or null.
  static ChapterPanel* Instance();

  engine::Ref<engine::ui::Button> Btn_close, Btn_get;
  /// A hidden reward icon that the icons are copied from, and the row they stand in.
  engine::Ref<RwardItem> rewardItemPre;
  engine::Ref<engine::Object> root;
  FIELDS(Btn_close, Btn_get, rewardItemPre, root)

  /// The icons of the current opening.
  std::vector<engine::Ref<RwardItem>> rwardItems;
  int openlevel = 0;
  /// 1 to 3.
  int openBox = 0;

  void OpenPanel(int levelId, int boxIndex);
  void ClosePanel();
  /// The claim button: sends the claim only for an earned chest not yet taken.
  void GetRward();
  /// The chapter's record of the carousel, or null.
  ItemData* openItemData() const;

 protected:
  void OnCreate() override;

 private:
  LobbyRequest getPress;
};

}  // namespace game
