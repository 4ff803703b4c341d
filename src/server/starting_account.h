// The account a new player starts with, and the prepared veteran account of the test driver.
#pragma once

#include "server/ledger.h"
#include "server/server_settings.h"

namespace server {

/// Fills a new account. The new player holds enough to pass every tutorial: coins for the first talents and
/// upgrades, keys for the first draws, blueprints and bottles for the first equipment and hero upgrades.
void MakeStartingAccount(Ledger& ledger, const PaidPerks& perks);
/// Tutorials done, every level and system open, every hero, ample funds, and every perk.
void MakeVeteranAccount(Ledger& ledger);

/// The blank record of a level just unlocked: no time, no chest.
LevelData BlankLevel(int level);
/// An artifact's goal at its level: the mission of the next level, or of the last when there is none.
void SetArtifactGoal(Artifact& artifact);

}  // namespace server
