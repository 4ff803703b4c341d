// What the hero card and the equipment card show alike: the frame of the quality, the sub-grade badge with its
// numeral, the level text, and the quality skills that the item brings into battle.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "lobby/collection/quality_type.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

/// The language text of a key of the language table; empty when the key is not there.
std::string LanguageText(const std::string& key);

/// "Lv.12".
std::string LevelText(int level);

/// The frame, and the badge with its numeral only for a sub-grade; any of them may be absent.
void ShowQuality(QualityType quality, engine::ui::Image* frame, engine::ui::Image* badge, engine::ui::Text* numeral);

/// The skill ids of a row's five colours, green to red, that the quality has unlocked: green from 20, blue from 30,
/// purple from 40, gold from 50, red from 60. Ids of 0 are no skill.
std::vector<int> QualitySkills(const std::array<int, 5>& byColour, QualityType quality);

/// The lobby's press feedback: the press sound and a small punch, then `after` (real time, so that a paused lobby
/// still answers).
void PressFeedback(engine::Transform& pressed, engine::Action after = {});

}  // namespace game
