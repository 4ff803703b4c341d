// How an owned artifact deepens a battle buff: base + level x base x c, with the artifact's level read without
// entering it.
#pragma once

namespace game {

/// The artifact level of a museum id; 0 when the account has none.
int ArtifactLevel(int museumId);

/// (level x base x c + base), in that order of operations.
float ArtifactFactor(int museumId, float base, float c);

}  // namespace game
