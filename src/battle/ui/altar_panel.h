// The altar: when the hero reaches one, the battle pauses and the best weapon can rise, one level for free, or for
// a video two levels (or the best and the next weapon one level each, when the best can only rise once). A preview
// row shows the levels before and after; the result view reveals the raised weapons.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/sequence.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class AltarItem;
class CardItem;

class AltarPanel : public engine::Behaviour {
 public:
  static inline engine::Ref<AltarPanel> Instance;

  /// The free and the video button.
  engine::Ref<engine::Object> obj_Button;
  /// Shown when no weapon can rise.
  engine::Ref<engine::Object> obj_Tip;
  /// The result view; the panel's child 2.
  engine::Ref<engine::Object> obj_Reward;
  /// The result cards, each with "bg" holding "icon", "Text_Name", "Text_Info", "Stars", "SixStar", "FX_Glow2".
  std::vector<engine::Ref<engine::Object>> obj_RewardItems;
  engine::Ref<engine::ui::Text> tex_Info1;
  engine::Ref<engine::ui::Text> tex_Info2;
  engine::Ref<engine::ui::Text> tex_Close;
  engine::Ref<engine::ui::Button> btn_Free;
  engine::Ref<engine::ui::Button> btn_Ads;
  engine::Ref<engine::ui::Button> btn_Ok;
  engine::Ref<engine::ui::Button> btn_Confirm;
  /// The preview row, laid out horizontally, and its parent.
  engine::Ref<engine::Object> obj_ShowWeapons;
  engine::Ref<engine::Object> obj_weaponItems;
  /// Main now, main raised, second now (or main raised twice), second raised.
  std::vector<engine::Ref<AltarItem>> weaponItems;
  /// The separators of the one-weapon and of the two-weapon preview.
  std::vector<engine::Ref<engine::Object>> obj_add;
  /// Frames of the preview icons: now, raised, raised twice.
  std::vector<std::string> BGs;
  FIELDS(obj_Button, obj_Tip, obj_Reward, obj_RewardItems, tex_Info1, tex_Info2, tex_Close, btn_Free, btn_Ads, btn_Ok,
         btn_Confirm, obj_ShowWeapons, obj_weaponItems, weaponItems, obj_add, BGs)

  /// The main weapon's place in the hero's weapons.
  int Index = 0;
  /// Weapons offered: 1 or 2.
  int RewardNum = 1;
  /// Per result card: the star reached (level - 1), or 6 for an evolved weapon.
  int starIndex[2] = {0, 0};
  std::unique_ptr<CardItem> maxItem;
  std::unique_ptr<CardItem> secondItem;
  /// The last star blink started.
  engine::Sequence seq;

  AltarPanel();
  ~AltarPanel() override;

  void OpenAltarPanel();
  void RefreshReward();
  void OnClickBtnFree();
  void OnClickBtnAds();
  void ShowReward(int type);
  void ClosePanel();
  void StarAnimation(engine::ui::Image& starImage);

 protected:
  void OnCreate() override;
  void OnHide() override;

 private:
  void FillResult(int i, const CardItem& card);
  void RewardAnimation(int i);
  void Paid();
  void EnableRaises(bool enabled);
  void ShowEverySlot();
  /// The best weapon raised twice, or it and the second best raised once each, or it alone: `RewardNum` and the
  /// preview slots.
  void PreviewRaises();
  /// Set by the video's reward: whether it came inside the request.
  bool paid = false;
};

}  // namespace game
