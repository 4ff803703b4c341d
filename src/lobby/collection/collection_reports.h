// The collection's analytics of a changed item and its named sounds: one report of a hero or an equipment piece
// after it was equipped, upgraded, reset or merged.
#pragma once

#include <string>

#include "lobby/collection/quality_type.h"

namespace game {

namespace CollectionSfx {
inline constexpr int kTakeOff = 25;
inline constexpr int kPutOn = 26;
inline constexpr int kMergeDone = 44;
}  // namespace CollectionSfx

/// `upgrade_type` of the reports.
enum class ItemChange { LevelUp = 1, Merge = 2, Reset = 3, Use = 4 };

/// "equipment_upgrade" for a gear id, "character_upgrade" for a hero id (`hero`); `isUse` is written as the event
/// writes it: "True"/"False" for equipment but for a reset, "1"/"0" for heroes.
void ReportItemChange(bool hero, const std::string& id, ItemChange change, int afterLevel, QualityType afterQuality,
                      bool isUse);

}  // namespace game
