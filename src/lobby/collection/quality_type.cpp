/*
 * Turns a quality into the name of its enumerator, such as "Legend_2" for 62, with the plain
 * number as fallback.
 */
#include "lobby/collection/quality_type.h"

#include <fmt/core.h>

namespace game {

std::string QualityTypeName(QualityType quality) {
  switch (quality) {
    case QualityType::Common: return "Common";
    case QualityType::Superior: return "Superior";
    case QualityType::Excellent: return "Excellent";
    case QualityType::Outstanding: return "Outstanding";
    case QualityType::Outstanding_1: return "Outstanding_1";
    case QualityType::Outstanding_2: return "Outstanding_2";
    case QualityType::Epic: return "Epic";
    case QualityType::Epic_1: return "Epic_1";
    case QualityType::Epic_2: return "Epic_2";
    case QualityType::Legend: return "Legend";
    case QualityType::Legend_1: return "Legend_1";
    case QualityType::Legend_2: return "Legend_2";
  }
  // The enum is based on int, so a cast from outside data can hold a value without a name; 43
  // comes out as "43".
  return fmt::format("{}", static_cast<int>(quality));
}

}  // namespace game
