// One story chapter as the home tab's carousel shows it: its name, whether it is open and won, the best survival
// time and the state of its three chests, read from the account's level records.
#pragma once

#include <array>
#include <string>

namespace game {

struct ItemData {
  ItemData() = default;
  /// The record of chapter `levelId`, from its level row and the login's level records.
  explicit ItemData(int levelId);

  /// The key of the chapter's level row.
  int LevelId = 0;
  std::string LevelName;
  /// True when the chapter is open, whatever the name says.
  bool IsLock = false;
  /// Best survival time in seconds; 0 when none.
  int Record = 0;
  /// Chests 1 to 3: "0" not reached, "1" ready to claim, "2" claimed.
  std::array<std::string, 3> box{"0", "0", "0"};

  /// Reads the chests, the best time and the win again; the development switch keeps test values.
  void RefreshData();
  /// Writes `text` at character `position` of this chapter's chest text in every account record of it.
  void RefreshAccountBoxData(int position, const std::string& text) const;
  /// Chest 1 to 3 claimed, here and in the account's records.
  void MarkClaimed(int box);
  void RefreshLanguageInfo();
};

}  // namespace game
