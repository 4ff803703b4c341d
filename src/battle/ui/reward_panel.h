// The reward wheel of a field chest: the battle pauses, ten icons of the hero's weapons and buffs stand around a
// wheel, and a spin stops one to three pointer arms on the prizes; each prize is one level of that weapon or buff,
// revealed on a result card.
#pragma once

#include <string>
#include <string_view>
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
}  // namespace engine::ui

namespace game {

class RewardPanel : public engine::Behaviour {
 public:
  /// Slot k stands `angles[k]` degrees clockwise from the pointer's rest.
  static constexpr float angles[11] = {0, 35, 72, 108, 144, 180, 215, 251, 290, 325, 360};
  /// The pointer's rotation, 0 to 360, that points at slot k.
  static constexpr float Testangles[10] = {0, 325, 290, 251, 215, 180, 144, 108, 72, 35};

  /// Turns; its children are the pointer arms, 0, 3 and 7 slots apart.
  engine::Ref<engine::Object> trans_Pointer;
  std::vector<engine::Ref<engine::Object>> fx_reward;
  std::vector<engine::Ref<engine::Object>> reward;
  std::vector<engine::Ref<engine::ui::Image>> rewardIconImages;
  engine::Ref<engine::Object> fx_TableRun;
  engine::Ref<engine::Object> fx_TableStop;
  engine::Ref<engine::Object> btnGO;
  engine::Ref<engine::Object> btnSpin;
  /// The wheel view and the result view.
  engine::Ref<engine::Object> spinGO;
  engine::Ref<engine::Object> rewardGO;
  /// The result cards, each with "bg" holding "icon", "Text_Name", "Text_Info", "Stars", "SixStar", "FX_Glow2".
  std::vector<engine::Ref<engine::Object>> rewardItems;
  /// The result view's close button.
  engine::Ref<engine::ui::Button> spinBtnGO;
  FIELDS(trans_Pointer, fx_reward, reward, rewardIconImages, fx_TableRun, fx_TableStop, btnGO, btnSpin, spinGO,
         rewardGO, rewardItems, spinBtnGO)

  /// Slot of each prize.
  int rewardIndexs[3] = {0, 3, 7};
  /// The slot the first arm stops at.
  int offset = 0;
  /// Per result card: the star reached, or 6 for an evolved weapon.
  int starIndex[3] = {0, 0, 0};
  int resultNum = 1;
  /// The wheel's source: buff ids, and weapon ids with "A" (normal) or "B" (evolved).
  std::vector<std::string> itemList;
  /// The ten slots' entries.
  std::vector<std::string> finalList;
  int iconIndex = 0;

  void OpenRewardPanel(int result);
  void OnClickBegin();
  void PointerInvoke();
  void IconAnimation(engine::ui::Image& icon, int loops);
  void openAward();
  void OnClickExit();
  /// The weapon row of an icon id: the id's first row, or the evolved row after it for a "B"; 0 when none.
  static int GetWeaponOrderId(std::string_view charId);

 protected:
  void OnCreate() override;

 private:
  void RewardAnimation(int i);
  void RevealAlone();
  /// Applies one prize to result card `card`; false when it can no longer rise.
  bool ApplyPrize(const std::string& entry, int card);
  engine::Sequence highlight;
  int shownPrizes = 0;
};

}  // namespace game
