// The one gateway to the game server. It keeps the last answer of each operation, which the player state and the
// museum tracker read.
#pragma once

#include <optional>

#include "net/records/artifact.h"
#include "net/records/event_tracking.h"
#include "net/records/login_data.h"
#include "net/records/month_card.h"
#include "net/records/store.h"

namespace game {

class AccountManager {
 public:
  /// Made on first use and kept for the whole run.
  static AccountManager& Instance();

  /// Each is absent until its operation first answers.
  std::optional<account::LoginData> LoginData;
  std::optional<account::StoreData> StoreData;
  std::optional<account::ArtifactData> ArtifactData;
  std::optional<account::MonthCardData> MonthCardData;
  std::optional<account::EventTrackingData> EventTrackingData;
};

}  // namespace game
