// The core talent overview opened from the talent tree: a grid of nine placeholder cards and a way back. The real
// core talents are the nodes on the tree's spine; this view only shows where their overview will stand.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
}

namespace game {

class MainTalentView : public engine::Behaviour {
 public:
  static constexpr int kCards = 9;
  static constexpr int kColumns = 3;

  FIELDS(content, mainTalentItem, trnas_LockInfo, trnas_UnLockInfo, btn_Close)

  /// Sizes the grid to its cards.
  void RefreshItem();
  /// Nothing calls it.
  void RefreshView() { RefreshItem(); }
  void ShowLockInfo() {}
  void OnClickBtnClose();

 protected:
  void OnShow() override;

 private:
  engine::Ref<engine::Object> content;
  engine::Ref<engine::Object> mainTalentItem;
  /// Panels the view holds and does not use.
  engine::Ref<engine::Object> trnas_LockInfo;
  engine::Ref<engine::Object> trnas_UnLockInfo;
  engine::Ref<engine::ui::Button> btn_Close;
  bool built = false;
};

}  // namespace game
