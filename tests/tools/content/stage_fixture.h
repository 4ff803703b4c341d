// A content stage run on sources written by the test, in a temporary folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/stage.h"

namespace content {

class StageFixture : public testing::Test {
 protected:
  StageFixture();
  ~StageFixture() override;

  /// Writes a source below the content folder: "tables/static_x.csv".
  void Write(std::string_view source, std::string_view text) const;
  /// Writes the source of a game table with the given cells filled and every other cell empty.
  void WriteTable(std::string_view name, const std::vector<std::map<std::string, std::string>>& rows) const;
  /// Runs a stage on the sources and returns its faults.
  std::vector<std::string> Run(std::string_view name, void (*compile)(Stage&)) const;
  /// A resource that the last run wrote.
  std::string Output(std::string_view kind, std::string_view name) const;
  std::string Manifest(std::string_view stage) const;

  std::filesystem::path root;
};

}  // namespace content
