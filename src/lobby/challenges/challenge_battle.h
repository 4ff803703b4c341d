// What the gold and elite levels share once a level is chosen: the server's start, the battle's kind and level for
// the battle scene, the iris and the loading scene. The pressed button stays off until the scene leaves, so a
// second tap in the iris's quarter second starts nothing.
#pragma once

#include <functional>

namespace game {

class LobbyRequest;

/// Battle kinds as the server and the battle scene number them.
inline constexpr int kGoldKind = 2, kEliteKind = 3;

/// Starts a battle of that kind for `request`'s pressed button: `levelId` is the level number the server knows,
/// `mapId` the level within its kind that the battle reads. `closed` runs once the iris has closed, just before the
/// loading scene is asked for.
void StartChallengeBattle(LobbyRequest& request, int kind, int levelId, int mapId, std::function<void()> closed = {});

}  // namespace game
