// Hands a scene's quality, slot and blueprint pictures to the shared interface helpers before the scene's first
// frame, so that reward icons and cards made anywhere in that scene find their backgrounds.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/scene/behaviour.h"

namespace game {

class UIData : public engine::Behaviour {
 public:
  /// Sprite names. Quality cards 0 to 5 by tier, 6 to 8 for the sub-grades of tiers 4 to 6, sub-grade badges 9 to
  /// 11.
  std::vector<std::string> spriteQualityBg;
  /// Slot symbols 1 to 5: necklace, gloves, cuirass, belt, shoes.
  std::vector<std::string> spriteEquipTypeIcon;
  /// Backgrounds of the slot symbols, 0 to 5 by tier.
  std::vector<std::string> spriteEquipTypeIconBg;
  std::vector<std::string> QualityDot;
  std::vector<std::string> QualityLock;
  /// Blueprints 0 to 4: necklace, gloves, cuirass, belt, shoes.
  std::vector<std::string> Drawings;
  FIELDS(spriteQualityBg, spriteEquipTypeIcon, spriteEquipTypeIconBg, QualityDot, QualityLock, Drawings)

 protected:
  void OnCreate() override;
};

}  // namespace game
