/*
 * Looks up an artifact's level and scales a buff by it; at level 0 the base comes back unchanged.
 */
#include "battle/heroes/shared/artifact.h"

#include "foundation/state/museum_data.h"

namespace game {

int ArtifactLevel(int museumId) {
  const auto owned = MuseumData::MuseumWeaponLv.find(museumId);
  return owned == MuseumData::MuseumWeaponLv.end() ? 0 : owned->second;
}

float ArtifactFactor(int museumId, float base, float c) {
  const float level = static_cast<float>(ArtifactLevel(museumId));
  // Level 2, base 10 and c 0.5 give 10 + 10 = 20.
  return level * base * c + base;
}

}  // namespace game
