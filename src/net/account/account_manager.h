// The one gateway to the game server. It keeps the last answer of each operation, which the player state and the
// museum tracker read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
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

  /// Records a finished guide for the account, then runs `onDone` on a later frame, never from within the call.
  /// Until the server takes the report, the guide is marked finished here, in `PlayerData::NoviceGuide`.
  void NoviceGuide(const std::string& guideName, engine::Action onDone);

  /// Each is absent until its operation first answers.
  std::optional<account::LoginData> LoginData;
  std::optional<account::StoreData> StoreData;
  std::optional<account::ArtifactData> ArtifactData;
  std::optional<account::MonthCardData> MonthCardData;
  std::optional<account::EventTrackingData> EventTrackingData;

 private:
  struct Answer {
    std::string guideName;
    engine::Action onDone;
    /// The frame it was asked on; it is answered on any other.
    std::int64_t frame = 0;
  };

  /// Runs, in the loop's request phase, the answers due this frame.
  void Deliver();

  std::vector<Answer> pending;
};

}  // namespace game
