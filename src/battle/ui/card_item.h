// One upgrade card: the level bookkeeping of one weapon or buff (which level it is at, what kind of card it makes
// and applying one level everywhere), and, on the level-up panel, the card's face. The altar and the reward wheel
// make cards with no scene object, as plain holders of that bookkeeping.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/sequence.h"
#include "foundation/tables/Template/static_buff_data.h"
#include "foundation/tables/Template/static_weapon_attribute.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class CardItem : public engine::Behaviour {
 public:
  enum Kind { kWeaponLevel = 0, kBuff = 1, kEvolution = 2 };

  engine::Ref<engine::ui::Image> bg;
  /// The outline of an evolution card.
  engine::Ref<engine::Object> fx_outLine;
  engine::Ref<engine::Object> newGO;
  /// Shown on a buff card that evolves a held weapon.
  engine::Ref<engine::Object> obj_Evo;
  engine::Ref<engine::ui::Text> nameText;
  engine::Ref<engine::ui::Image> iconImage;
  engine::Ref<engine::ui::Text> descText;
  /// The weapons a buff card evolves, one child icon each.
  engine::Ref<engine::Object> Match;
  engine::Ref<engine::Object> starGO;
  /// The five star fills; the first child of each is its burst.
  std::vector<engine::Ref<engine::ui::Image>> starGOs;
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::Object> sixStarGO;
  engine::Ref<engine::ui::Image> sixStar;
  engine::Ref<engine::Object> fx_sixStar;
  FIELDS(bg, fx_outLine, newGO, obj_Evo, nameText, iconImage, descText, Match, starGO, starGOs, button, sixStarGO,
         sixStar, fx_sixStar)

  std::optional<Template::static_buff_data> buffTab;
  std::optional<Template::static_weapon_attribute> weaponTab;
  /// The blink of the new star.
  engine::Sequence seq;
  int kind = kWeaponLevel;
  /// The weapon row's `Star`: 1, or 6 on an evolution card.
  int viewStar = 1;
  /// The level the card was offered with (weapon level cards).
  int star = 0;
  /// The held level; one up once the card is applied.
  int curStar = 0;
  std::string itemID;

  int Kind() const { return kind; }
  int CurStar() const { return curStar; }
  const std::string& ItemID() const { return itemID; }

  /// Learns the level of the weapon or buff (the hero's, when held; `stars` otherwise); with `uiC` it also fills the
  /// face and enables the button.
  void Init(const std::string& id, int stars, bool uiC);
  /// One level up, in the hero's lists and the pools, and in the battle.
  void Lvup();

  void initProp();
  void OnClickCard();
  void StarAnimation(engine::ui::Image& starImage);
  /// Stops the blink and the outline; every star is opaque again.
  void KillSeq();
  /// The burst of the star this card gives.
  void PlayGainedStar();

 protected:
  void OnCreate() override;

 private:
  void FillMatch();
};

}  // namespace game
