// The quality frames, badges, slot signs, skill dots and blueprints the lobby scene hands its cards, for tests that
// build the collection's views without the lobby.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "foundation/services/interface/ui_data.h"

namespace game::testing {

inline void MakeLobbyPictures() {
  engine::Object& data = engine::Object::Create("UIData");
  data.SetActive(false);
  auto& pictures = data.Add<UIData>();
  pictures.spriteQualityBg = {"Kit/FrameCommon", "Kit/FrameSuperior", "Kit/FrameExcellent",   "Kit/FrameOutstanding",
                              "Kit/FrameEpic",   "Kit/FrameLegend",   "Kit/FrameOutstanding", "Kit/FrameEpic",
                              "Kit/FrameLegend", "Fx/StarBadge",      "Fx/StarBadge",         "Fx/StarBadge"};
  pictures.spriteEquipTypeIcon = {"", "Icons/Gem", "Icons/Hand", "Icons/Heart", "Icons/Star", "Icons/Energy"};
  pictures.spriteEquipTypeIconBg = std::vector<std::string>(6, "Kit/QualityDot");
  pictures.QualityDot = {"Collection/SkillDot1", "Collection/SkillDot2", "Collection/SkillDot3", "Collection/SkillDot4",
                         "Collection/SkillDot5"};
  pictures.QualityLock = std::vector<std::string>(5, "Collection/SkillLocked");
  pictures.Drawings = {"Sprite/drawing_necklace", "Sprite/drawing_gloves", "Sprite/drawing_cuirass",
                       "Sprite/drawing_belt", "Sprite/drawing_shoes"};
  data.SetActive(true);
}

}  // namespace game::testing
