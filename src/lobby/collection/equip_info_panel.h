// The equipment piece's detail panel: its name, description, attack or health bonus and quality, with the blueprints
// of its slot as upgrade material. Its use button puts the piece into its slot of the equipment tab (a worn piece
// there first flies off into the grid), or takes a worn piece off.
#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "lobby/collection/equip_item.h"
#include "lobby/collection/item_info_panel.h"

namespace game {

class EquipView;
class ServiceDeck;

class EquipInfoPanel : public ItemInfoPanel {
 public:
  static constexpr float kBarWidth = 217.f;
  /// Seconds a piece taken off takes to fly from its slot into the grid.
  static constexpr float kFlySeconds = 0.5f;

  FIELDS_FROM(ItemInfoPanel, OpenEquip, img_drawingIcon, text_equipName, text_equipDes, img1, img2, text_Value,
              text_qualityDes)

  /// Owned mode, for the piece the card shows now.
  void OpenPanel(const EquipItem& equipItem);
  /// Shop mode for the product row `orderId`; `action` runs once it is open.
  void OpenPanel(const EquipItem& equipItem, int orderId, engine::Action action);
  void ClosePanel() override;
  /// Refills every slot that shows the piece `itemId` from `data`.
  static void RefreshDeckEuipData(int itemId, const EquipItem& data);
  /// The item id of a slot's blueprints in reports: 6 to 10 for slots 2 to 6, else 0.
  static int DrawingsGetItemId(game::EquipType type);

  /// The panel's own card of the piece shown.
  engine::Ref<EquipItem> OpenEquip;
  /// 1 while a piece flies off, which refreshes the Equip tab's dot when it lands.
  int isReplace = 0;

 protected:
  Shown Current() const override;
  std::pair<int, int> StepCost(int level) const override;
  int MaterialHeld() const override;
  void TakeMaterialTotal(int total) override;
  float BarWidth() const override { return kBarWidth; }
  void WriteStats() override;
  void TakeLevel(int level) override;
  void ReportCost(int coins, std::optional<int> material) override;
  void OnUse() override;
  void OnReset() override;
  void UpgradeGuideStep() override;
  void Bought(int gems) override;
  void AfterPurchase() override;

 private:
  void Fill(const EquipItem& equipItem);
  void PutOn(EquipView& view, ServiceDeck& slot);
  void TakeOff(EquipView& view, ServiceDeck& slot);
  void Replace(EquipView& view, ServiceDeck& slot);
  /// A copy of the slot's card flies to where the grid takes a piece; `landed` runs when it arrives.
  void FlyOut(EquipView& view, ServiceDeck& slot, std::function<void()> landed);

  engine::Ref<engine::ui::Image> img_drawingIcon;
  engine::Ref<engine::ui::Text> text_equipName;
  engine::Ref<engine::ui::Text> text_equipDes;
  engine::Ref<engine::Object> img1;
  engine::Ref<engine::Object> img2;
  engine::Ref<engine::ui::Text> text_Value;
  engine::Ref<engine::ui::Text> text_qualityDes;
  /// The card pressed, which shows the upgrades while it still shows the same piece.
  engine::Ref<EquipItem> pressed;
};

}  // namespace game
