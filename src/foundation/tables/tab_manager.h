// Loads every static table once, at start-up, from the resources "Tabs/" + row class name. A missing file leaves
// its table empty with a warning; a file that ends inside a row stops the whole load with two engine errors, and
// the callback then never runs.
#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"

namespace game {

struct TableSlot;

class TabManager {
 public:
  /// A table found at `Init`, with its file.
  struct Table {
    const TableSlot* type = nullptr;
    std::string data;

    /// Throws when the file ends inside a row.
    void Load() const;
  };

  /// True once every table decoded.
  static inline bool s_Loaded = false;
  static inline std::vector<Table> tables;
  static inline int totalCount = 0;
  /// The position of the table decoded last, from 0, and `totalCount` once all are (the name is the game's own).
  static inline int curentCount = 0;
  static inline engine::Action OnFinished;

  /// Synchronous despite its name: loads all tables unless they are loaded already, then runs `onFinished`. After
  /// a failed load nothing runs and a later call starts afresh.
  static void ThreadLoad(engine::Action onFinished);
  static void LoadFinish();
  /// Collects the files.
  static void Init();
  /// Decodes the collected files; false when one failed.
  static bool Load();

  static void UnLoadTabResources() {}
  static void LoadLanguage() {}

  /// Empties every table and forgets the load. Nothing in the game unloads; tests start afresh with it.
  static void Reset();
};

}  // namespace game
