// The reset of a hero or an equipment piece to level 1: the pop-up shows the item at its level and at level 1 with
// what its upgrades cost (experience bottles or the slot's blueprints, and coins), sends the reset and hands the
// server's refund to the reward pop-up. The preview only adds the cost rows; the refund itself is the server's.
#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "lobby/collection/equip_type.h"
#include "lobby/collection/quality_type.h"
#include "lobby/shell/lobby_request.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
}

namespace game {

class EquipItem;
class RoleItem;

class DemotionPanel : public engine::Behaviour {
 public:
  /// Scale of the level-1 card beside the present one.
  static constexpr float kAfterScale = 0.9f;

  FIELDS(btn_down, btn_close, trans_deck, trans_root)

  void OpenPanel(const RoleItem& roleItem);
  void OpenPanel(const EquipItem& equipItem);
  void ClosePanel();

  /// The refund the preview shows: bottles (heroes), blueprints (equipment) and coins of levels 1 to level − 1.
  int expNumber = 0;
  int drawingsNumber = 0;
  int coinNumber = 0;

 protected:
  void OnCreate() override;

 private:
  /// The item being reset, as it was when the panel opened.
  struct Resetting {
    bool hero = false;
    int itemId = 0;
    std::string nameId;
    int level = 1;
    QualityType quality = QualityType::Common;
    EquipType slot = EquipType::Weapon;
    bool inUse = false;
  };

  void Open(const Resetting& item);
  void AddCard(engine::Object& parent, int level, float scale);
  void AddIcon(int itemId, int amount);
  void OnDown();
  void Answered(const Resetting& item);
  void Clear();

  engine::Ref<engine::ui::Button> btn_down;
  engine::Ref<engine::ui::Button> btn_close;
  engine::Ref<engine::Object> trans_deck;
  engine::Ref<engine::Object> trans_root;
  Resetting open;
  LobbyRequest resetRequest;
};

}  // namespace game
