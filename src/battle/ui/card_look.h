// What the battle's upgrade panels (level-up cards, altar, reward wheel, pause) share: the id kinds and level caps,
// the icon names, the language texts of table keys, the blinking of a new star and the burst of a gained one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/ui/lvup_item.h"
#include "engine/tween/sequence.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Image;
}

namespace game::card_look {

/// A weapon's evolved level; buffs stop one below.
inline constexpr int kTopWeaponLevel = 6;
inline constexpr int kTopBuffLevel = 5;
/// Most weapons (the hero's own included) and most buffs a hero holds.
inline constexpr int kMostHeld = 6;

// Sounds of the reveals: the first, second and third prize.
inline constexpr int kSfxPrize1 = 5;
inline constexpr int kSfxPrize2 = 7;
inline constexpr int kSfxPrize3 = 8;

/// "J" the hero's own weapon, "W" an extra weapon.
bool IsWeapon(std::string_view id);
bool IsBuff(std::string_view id);

/// The first and the last record of that id; null when none.
const LvupItem* First(const std::vector<LvupItem>& items, std::string_view id);
LvupItem* First(std::vector<LvupItem>& items, std::string_view id);
const LvupItem* Last(const std::vector<LvupItem>& items, std::string_view id);

/// A weapon at level 5 whose evolution buff the hero does not hold: it cannot rise.
bool StuckBeforeEvolution(const LvupItem& weapon);

/// "Icons/" and the id, with "B" for an evolved weapon and "A" for any other level of a weapon.
std::string Icon(std::string_view id, int level);
/// The text of a language-table key in the current language; empty for a key the table lacks.
std::string Text(std::string_view key);

/// The endless blink of a newly gained star, in real time: it waits 0.6 s, then fades to 0.1 and back.
engine::Sequence BlinkStar(engine::ui::Image& star);
/// Shows a star's burst and pops it once, in real time; nothing for an absent one.
void Burst(engine::Object* fx);

}  // namespace game::card_look

namespace game::card_look {

/// What a result card of the altar or the wheel shows.
struct ResultFace {
  std::string icon;
  std::string name;
  std::string info;
  std::string background;
  bool glow = false;
  /// The level reached: 6 shows the evolved star.
  int level = 0;
};

/// Fills a result card ("bg" with "icon", "Text_Name", "Text_Info", "Stars/Star1..5/Fill", "SixStar", "FX_Glow2");
/// returns the index of the star reached, 6 for the evolved one.
int FillResultCard(engine::Object& card, const ResultFace& face);
/// The burst of the star reached on a result card.
void BurstResultStar(engine::Object& card, int starIndex);

}  // namespace game::card_look
