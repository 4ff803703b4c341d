// Table files written by a test into a folder of its own and mounted as the game's resources, with the loader
// and every table emptied before and after.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "foundation/log_capture.h"

namespace game::testing {

class TableFilesTest : public ::testing::Test {
 protected:
  TableFilesTest();
  ~TableFilesTest() override;

  /// Writes "Tabs/<table>"; `Mount` makes it visible.
  void Put(std::string_view table, std::string_view bytes);
  void Remove(std::string_view table);
  void Mount() const;

  struct Run {
    bool finished = false;
    std::vector<std::string> errors;
  };
  /// Runs `TabManager::ThreadLoad` and gathers the engine errors it reported.
  Run Load();

  std::filesystem::path folder;
  std::vector<std::string> written;
  LogCapture log;
};

}  // namespace game::testing
