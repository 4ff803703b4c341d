// The hero's detail panel: its name, attack, health, quality and main weapon, with experience bottles as upgrade
// material. Its use button makes the hero the one that goes into battle.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "lobby/collection/item_info_panel.h"
#include "lobby/collection/role_item.h"

namespace game {

class RoleInfoPanel : public ItemInfoPanel {
 public:
  static constexpr float kBarWidth = 163.f;

  FIELDS_FROM(ItemInfoPanel, OpenRole, text_quality, text_roleName, text_atk, text_hp, text_weaponSkillName,
              text_weaponSkillInfo, img_weaponIcon)

  /// Owned mode, for the hero the card shows now.
  void OpenPanel(const RoleItem& roleItem);
  /// Shop mode for the product row `orderId`; `action` runs once it is open.
  void OpenPanel(const RoleItem& roleItem, int orderId, engine::Action action);

  /// The panel's own card of the hero shown.
  engine::Ref<RoleItem> OpenRole;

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
  void Fill(const RoleItem& roleItem);

  engine::Ref<engine::ui::Text> text_quality;
  engine::Ref<engine::ui::Text> text_roleName;
  engine::Ref<engine::ui::Text> text_atk;
  engine::Ref<engine::ui::Text> text_hp;
  engine::Ref<engine::ui::Text> text_weaponSkillName;
  engine::Ref<engine::ui::Text> text_weaponSkillInfo;
  engine::Ref<engine::ui::Image> img_weaponIcon;
  /// The card pressed, which shows the upgrades while it still shows the same hero.
  engine::Ref<RoleItem> pressed;
};

}  // namespace game
