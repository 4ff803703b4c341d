/*
 * Builds one analytics event out of an item change and sends it. Heroes and equipment share the
 * parameters and differ in the event name, the id's key and the spelling of the in-use flag.
 */
#include "lobby/collection/collection_reports.h"

#include "foundation/analytics/analysis_manager.h"
#include "foundation/framework/vosk_singleton.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"

namespace game {

void ReportItemChange(bool hero, const std::string& id, ItemChange change, int afterLevel, QualityType afterQuality,
                      bool isUse) {
  // A worn piece that was merged reports "True", the same piece after a reset reports "1"; a hero
  // reports "1" in both cases.
  const bool numeric = hero || change == ItemChange::Reset;
  const AnalysisParameters parameters{{hero ? "character_id" : "equipment_id", id},
                                      {"level_int", std::to_string(GameData::level_int)},
                                      {"upgrade_type", std::to_string(static_cast<int>(change))},
                                      {"after_level", std::to_string(afterLevel)},
                                      {"after_quality", std::to_string(static_cast<int>(afterQuality))},
                                      {"is_use", numeric ? (isUse ? "1" : "0") : (isUse ? "True" : "False")}};
  VoskSingleton<AnalysisManager>::Instance().Analysis(hero ? "character_upgrade" : "equipment_upgrade", &parameters);
}

}  // namespace game
