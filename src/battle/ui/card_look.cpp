/*
 * Holds the rules and effects that the altar and the upgrade cards share: telling ids apart,
 * finding held records, naming icons, reading texts, and playing the star blink and burst. It
 * keeps no state, so the caller has to hold the endless sequence from `BlinkStar` and kill it. A
 * result card is filled first, and the index that returns is what `BurstResultStar` expects later.
 */
#include "battle/ui/card_look.h"

#include <fmt/core.h>

#include "battle/heroes/hero_manager.h"
#include "battle/ui/ui_manager.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/tables/tab_get.h"

namespace game::card_look {

bool IsWeapon(std::string_view id) { return id.starts_with('J') || id.starts_with('W'); }

bool IsBuff(std::string_view id) { return id.starts_with('F'); }

const LvupItem* First(const std::vector<LvupItem>& items, std::string_view id) {
  for (const LvupItem& item : items) {
    if (item.WeaponID == id) return &item;
  }
  return nullptr;
}

LvupItem* First(std::vector<LvupItem>& items, std::string_view id) {
  // Dropping const is allowed here because the list came in non-const.
  return const_cast<LvupItem*>(First(std::as_const(items), id));
}

const LvupItem* Last(const std::vector<LvupItem>& items, std::string_view id) {
  for (auto at = items.rbegin(); at != items.rend(); ++at) {
    if (at->WeaponID == id) return &*at;
  }
  return nullptr;
}

bool StuckBeforeEvolution(const LvupItem& weapon) {
  // With no UI manager the buff counts as missing, so a level 5 weapon is stuck.
  return weapon.Lv == kTopWeaponLevel - 1 &&
         !(UIManager::Instance && UIManager::Instance->HasBuffMatch(weapon.WeaponID));
}

std::string Icon(std::string_view id, int level) {
  std::string name = "Icons/" + std::string(id);
  // Only weapons take a suffix: id "W1" gives "Icons/W1B" at level 6 and "Icons/W1A" at any other,
  // while "F1" gives "Icons/F1".
  if (IsWeapon(id)) name += level == kTopWeaponLevel ? "B" : "A";
  return name;
}

std::string Text(std::string_view key) {
  const int row = TabGet::Get_static_language_list_ORDERID(key);
  if (row == 0) return {};
  return MultilingualManager::GetValue(row).value_or(std::string());
}

engine::Sequence BlinkStar(engine::ui::Image& star) {
  return engine::tween::NewSequence()
      .Append(engine::tween::Fade(star, 0.1f, 0.3f))
      .Append(engine::tween::Fade(star, 1.f, 0.3f))
      .Delay(0.6f)
      .Loops(-1)
      .RealTime();
}

// Swells from nothing to 1.4 in 0.15 s and shrinks away in 0.25 s. The object stays active at
// scale 0, so it is out of sight without being switched off.
void Burst(engine::Object* fx) {
  if (!fx) return;
  fx->SetActive(true);
  fx->transform().SetLocalScale(0.f);
  engine::tween::NewSequence()
      .Append(engine::tween::Scale(fx->transform(), 1.4f, 0.15f).Ease(engine::Ease::OutBack))
      .Append(engine::tween::Scale(fx->transform(), 0.f, 0.25f))
      .RealTime();
}

}  // namespace game::card_look

#include "engine/ui/text.h"

namespace game::card_look {

int FillResultCard(engine::Object& card, const ResultFace& face) {
  engine::Object& bg = card.GetChild("bg");
  if (auto* image = bg.Get<engine::ui::Image>()) image->SetSprite(face.background);
  if (auto* icon = bg.GetChild("icon").Get<engine::ui::Image>()) icon->SetSprite(face.icon);
  if (auto* name = bg.GetChild("Text_Name").Get<engine::ui::Text>()) name->SetText(face.name);
  if (auto* info = bg.GetChild("Text_Info").Get<engine::ui::Text>()) info->SetText(face.info);
  bg.GetChild("FX_Glow2").SetActive(face.glow);
  engine::Object& stars = bg.GetChild("Stars");
  engine::Object& sixStar = bg.GetChild("SixStar");
  const bool evolved = face.level == kTopWeaponLevel;
  stars.SetActive(!evolved);
  sixStar.SetActive(evolved);
  // A card used before may still show more fills than this one's level.
  for (int k = 0; k < stars.ChildCount(); ++k) stars.Child(k).GetChild("Fill").SetActive(k < face.level);
  // The index of the last lit star: level 3 lights fills 0 to 2 and returns 2. An evolved card
  // returns 6, which no lower level gives, and level 0 returns -1, which bursts nothing.
  return evolved ? kTopWeaponLevel : face.level - 1;
}

void BurstResultStar(engine::Object& card, int starIndex) {
  engine::Object& bg = card.GetChild("bg");
  if (starIndex == kTopWeaponLevel) {
    Burst(bg.FindChild("SixStar/Star/Fill/FX_xing"));
  } else if (starIndex >= 0) {
    // Star objects are named from 1, so index 2 looks for "Star3"; `Burst` ignores a null child.
    Burst(bg.FindChild(fmt::format("Stars/Star{}/Fill/FX_xing", starIndex + 1)));
  }
}

}  // namespace game::card_look
