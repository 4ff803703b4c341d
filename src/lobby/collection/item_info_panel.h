// What the hero and the equipment detail panels share: the pop-up that shows one owned item (its level against the
// cap, the sub-grade badge, the five quality skills and the cost of the next level against what the player holds)
// and acts on it: use, upgrade one level, upgrade as far as the server grants, reset to level 1; or, opened from the
// shop, buy it for gems. The panel reads the item from its own card, filled at the press, so that a grid that
// refills the pressed card with another item meanwhile changes nothing here.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "lobby/collection/quality_type.h"
#include "lobby/shell/lobby_request.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
namespace game::account {
struct Backpack;
}

namespace game {

class ItemInfoPanel : public engine::Behaviour {
 public:
  /// Full width of the coin and material bars, in canvas units; their height.
  static constexpr float kBarHeight = 20.f;
  /// Skill text line height, and what a skill row adds to its text.
  static constexpr float kSkillLine = 32.f;
  static constexpr float kSkillRowMargin = 8.f;
  static constexpr float kSkillContentMargin = 100.f;

  FIELDS(img_qualityBg, text_Level, btn_use, btn_upgrade, btn_OCUpgrade, btn_res, btn_buy, btn_close, text_needCoin,
         img_coinBar, text_needDrawings, img_drBar, Skills, TextInfos, skillContent, trans_quaImg, text_quaUp, Fxs,
         tran_useRoot)

  /// Closes the panel: the close control, a finished use, the reset.
  virtual void ClosePanel();
  /// Writes every text, skill row, cost and bar from the panel's card and the account.
  void refreshView();
  /// Sizes the skill rows to their texts and the scrolling list to its rows.
  void FitSkillInfosView();
  void PlayFxs();
  void StopFxs();

  /// The cost of the next level, as `refreshView` last wrote it.
  int needCoin = 0;
  int needMaterial = 0;
  /// The key of the `static_product_data` row on sale; 0 in owned mode.
  int shopItemOrderId = 0;

 protected:
  /// What the panel shows of its item, read from its card.
  struct Shown {
    int itemId = 0;
    int level = 1;
    int maxLevel = 1;
    QualityType quality = QualityType::Common;
    /// Green to red; 0 is no skill.
    std::array<int, 5> skills{};
  };

  void OnCreate() override;

  /// The two openings, once the kind has filled its card: owned mode with its buttons, or shop mode with the buy.
  void OpenOwned(bool withUse, bool resetShown);
  void OpenShop(int orderId, engine::Action action);
  /// The pop-in of the body, child 1, then `after`.
  void PopIn(engine::Action after);

  virtual Shown Current() const = 0;
  /// Coins and material of the step from `level` to the next.
  virtual std::pair<int, int> StepCost(int level) const = 0;
  virtual int MaterialHeld() const = 0;
  /// Sets the material stock to the total the server reports; reports the change.
  virtual void TakeMaterialTotal(int total) = 0;
  virtual float BarWidth() const = 0;
  /// The kind's own lines: name, values, description, picture.
  virtual void WriteStats() = 0;
  /// The server has granted `level`: the card, its owner in the grid or slot, and the totals follow.
  virtual void TakeLevel(int level) = 0;
  /// The analytics of spent coins and of the material's change, when it changed.
  virtual void ReportCost(int coins, std::optional<int> material) = 0;
  virtual void OnUse() = 0;
  virtual void OnReset() = 0;
  /// The guide step of a finished upgrade.
  virtual void UpgradeGuideStep() = 0;
  /// The kind's reports of a purchase for `gems`, and its guide step once the reward pop-up has closed.
  virtual void Bought(int gems) = 0;
  virtual void AfterPurchase() = 0;
  /// The item the product sells: the first row of its own reward group.
  std::string ProductItemId() const;

  engine::Ref<engine::ui::Image> img_qualityBg;
  engine::Ref<engine::ui::Text> text_Level;
  engine::Ref<engine::ui::Button> btn_use;
  engine::Ref<engine::ui::Button> btn_upgrade;
  engine::Ref<engine::ui::Button> btn_OCUpgrade;
  engine::Ref<engine::ui::Button> btn_res;
  engine::Ref<engine::ui::Button> btn_buy;
  engine::Ref<engine::ui::Button> btn_close;
  engine::Ref<engine::ui::Text> text_needCoin;
  engine::Ref<engine::ui::Image> img_coinBar;
  engine::Ref<engine::ui::Text> text_needDrawings;
  engine::Ref<engine::ui::Image> img_drBar;
  std::vector<engine::Ref<engine::ui::Image>> Skills;
  std::vector<engine::Ref<engine::ui::Text>> TextInfos;
  engine::Ref<engine::Object> skillContent;
  engine::Ref<engine::ui::Image> trans_quaImg;
  engine::Ref<engine::ui::Text> text_quaUp;
  std::vector<engine::Ref<engine::Object>> Fxs;
  engine::Ref<engine::Object> tran_useRoot;

  LobbyRequest useRequest, upgradeRequest, oneClickRequest, buyRequest;

 private:
  /// Upgrade types of the server: one level, or as many as it grants at once.
  static constexpr int kOneLevel = 1;
  static constexpr int kAsFarAsGranted = 2;

  void WireButtons();
  void ShowButtons(bool owned, bool withUse, bool resetShown);
  void WriteSkills(const Shown& item);
  void WriteCost(engine::ui::Text& text, engine::ui::Image* bar, int have, const std::string& shown, int need);
  bool CanAfford(const Shown& item) const;
  void Upgrade(LobbyRequest& request, int upgradeType);
  void Upgraded(int itemId, int level, int upgradeType);
  void Buy();
  /// The daily good of that product is bought for today.
  void SoldOut(int productId);
};

}  // namespace game
