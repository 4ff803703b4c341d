// The level-up panel: at each battle level it offers three cards from the level-up pool, with the hero's held
// weapons and buffs along its edges, one reroll for a video, a forced evolution of the hero's weapon after ten draws
// without it, and two scripted first choices for a new player. A pick applies the level, and the battle resumes.
#pragma once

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
}  // namespace engine::ui

namespace game {

class CardItem;

class LvupController : public engine::Behaviour {
 public:
  static inline engine::Ref<LvupController> Instance;

  /// The figure that slides in with the cards.
  engine::Ref<engine::Object> god;
  engine::Ref<engine::Object> trans_reward;
  /// Icons of the held weapons and the held buffs.
  std::vector<engine::Ref<engine::ui::Image>> leftImages;
  std::vector<engine::Ref<engine::ui::Image>> rightImage;
  /// Laid over the cards not chosen.
  std::vector<engine::Ref<engine::ui::Image>> maskImage;
  engine::Ref<engine::ui::Button> btn_Refresh;
  /// Card faces by card kind: weapon, buff, evolution.
  std::vector<std::string> bgs;
  std::vector<engine::Ref<CardItem>> cardItems;
  /// The first pick's hint.
  engine::Ref<engine::Object> guide;
  FIELDS(god, trans_reward, leftImages, rightImage, maskImage, btn_Refresh, bgs, cardItems, guide)

  /// Draws since the hero's own weapon was last offered.
  int roleWeapon = 0;
  /// Scripted first level-ups shown so far.
  int level1Chance = 0;
  bool isSelect = false;
  /// Extra rerolls that gear skill 2008 grants in a battle.
  int admCount = 1;

  void OpenLvUpPanel();
  /// True disables every card's button.
  void SetIsSelect(bool value);
  void HideSelf(const std::string& itemID);
  /// The three cards' draw, also the reroll's; the number of cards shown, 0 when nothing can rise.
  int RefreshRogueView();
  void OnClickRefresh();

 protected:
  void OnCreate() override;

 private:
  void PlayOpening();
  void ShowHeroFace();
  void Reroll();
  void ApplyScript(int count);
  void FinishClose();

  /// The close after a pick; a new opening kills it, so that it neither hides nor resumes under the new cards.
  engine::Sequence closing;
  /// The figure's place in the layout.
  float godX = 0.f;
  /// Set by the reroll's reward: whether it came inside the request.
  bool rerolled = false;
};

}  // namespace game
