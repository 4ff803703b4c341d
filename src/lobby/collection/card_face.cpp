/*
 * Small helpers that card screens call to draw a quality, look up texts and answer a press. They
 * keep no state of their own. A quality is read as a two-digit number throughout: the tens are the
 * colour tier and the units the sub-grade, so 42 is tier 4 with sub-grade 2.
 */
#include "lobby/collection/card_face.h"

#include <fmt/core.h>

#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/services/interface/ui_const.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/tables/tab_get.h"

namespace game {

namespace {

constexpr int kFrame = 1;
constexpr int kBadge = 3;

}  // namespace

std::string LanguageText(const std::string& key) {
  // Two lookups: the key gives a row id, the row id gives the text in the current language.
  return MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(key)).value_or("");
}

std::string LevelText(int level) { return fmt::format("Lv.{}", level); }

void ShowQuality(QualityType quality, engine::ui::Image* frame, engine::ui::Image* badge, engine::ui::Text* numeral) {
  const std::string frameSprite = UIConst::GetQualityTypeSpriteBg(kFrame, quality);
  // An empty sprite name leaves the picture as it is instead of blanking it.
  if (frame && !frameSprite.empty()) frame->SetSprite(frameSprite);
  const int subGrade = static_cast<int>(quality) % 10;
  if (badge) {
    // Quality 40 has sub-grade 0 and hides the badge; 42 shows it with the numeral for 2.
    badge->object().SetActive(subGrade != 0);
    if (const std::string sprite = UIConst::GetQualityTypeSpriteBg(kBadge, quality); !sprite.empty()) {
      badge->SetSprite(sprite);
    }
  }
  if (numeral && subGrade != 0) numeral->SetText(UIConst::GetRomanNumeral(subGrade));
}

std::vector<int> QualitySkills(const std::array<int, 5>& byColour, QualityType quality) {
  // Index 0 needs tier 2, index 4 needs tier 6. Quality 42 gives tier 4, so indexes 0 to 2 pass
  // and the result holds at most three ids, in colour order.
  const int tier = static_cast<int>(quality) / 10;
  std::vector<int> skills;
  for (int colour = 0; colour < 5; ++colour) {
    // Green is the second tier: a common item has no skill.
    if (byColour[colour] > 0 && tier >= colour + 2) skills.push_back(byColour[colour]);
  }
  return skills;
}

void PressFeedback(engine::Transform& pressed, engine::Action after) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(Sfx::kButtonPress);
  // `after` hangs on the end of the punch, not on the tap, so callers that must block a second tap
  // have to do it before calling.
  engine::tween::PunchScale(pressed, 0.1f, 0.1f, 1, 1.f).RealTime().OnComplete(std::move(after));
}

}  // namespace game
