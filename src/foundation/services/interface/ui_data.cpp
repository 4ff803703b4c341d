#include "foundation/services/interface/ui_data.h"

#include "engine/scene/behaviour_type.h"
#include "foundation/services/interface/ui_const.h"

namespace game {

REGISTER_BEHAVIOUR(UIData);

void UIData::OnCreate() {
  // At creation rather than at start: a sibling's start may already build icons.
  UIConst::InitSprites(spriteQualityBg, spriteEquipTypeIcon, spriteEquipTypeIconBg, QualityDot, QualityLock, Drawings);
}

}  // namespace game
