// The quality frames, badges and slot signs the lobby scene hands its cards, for tests that build the collection's
// views without the lobby.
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
  data.SetActive(true);
}

}  // namespace game::testing
