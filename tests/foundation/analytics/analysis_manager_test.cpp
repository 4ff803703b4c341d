/*
 * Sends events through the analytics singleton and reads back what two services wrote, checking
 * that parameters keep their order and that both lines of the attribution file carry the same
 * device id. A second test writes to a JSON lines file directly to check its size limit. The
 * StateTest fixture supplies the folder and the helpers that read the written lines.
 */
#include "foundation/analytics/analysis_manager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/state/state_fixture.h"
#include "platform/analytics/json_lines_file.h"

namespace game {
namespace {

using testing::StateTest;

TEST_F(StateTest, AnEventReachesBothServicesWithItsParametersInOrder) {
  auto& analytics = VoskSingleton<AnalysisManager>::Instance();
  analytics.Analysis("ad_play", nullptr);
  // The keys are deliberately not in alphabetical order, so a container that sorts them would be
  // caught.
  const platform::analytics::EventParameters parameters{{"zeta", "1"}, {"alpha", "2"}, {"mid", "3"}};
  analytics.Analysis("ad_click", &parameters);

  const auto app = Lines();
  ASSERT_EQ(app.size(), 2u);
  EXPECT_TRUE(nlohmann::json::parse(app[0])["parameters"].empty());
  EXPECT_EQ(Events()[1], "ad_click: zeta=1 alpha=2 mid=3");

  const auto attribution = Lines(platform::analytics::kAttributionFile);
  ASSERT_EQ(attribution.size(), 2u);
  EXPECT_TRUE(nlohmann::json::parse(attribution[0])["values"].is_null());
  // The map goes as it is; its keys keep their order in the line.
  EXPECT_LT(attribution[1].find("zeta"), attribution[1].find("alpha"));
  const std::string device = nlohmann::json::parse(attribution[1])["device"];
  EXPECT_EQ(device.size(), 32u);
  EXPECT_EQ(device, nlohmann::json::parse(attribution[0])["device"]);
}

TEST_F(StateTest, TheEventFileNeverPassesItsBound) {
  const std::string path = (folder / "bounded.jsonl").string();
  platform::analytics::JsonLinesFile file(path, 100);
  // Nine characters and a line end make 10 bytes, so 30 appends write 300 bytes against a bound of
  // 100. Older lines must move to the ".1" file or go.
  for (int i = 0; i < 30; ++i) file.Append(std::string(9, static_cast<char>('a' + i % 26)));
  EXPECT_LE(std::filesystem::file_size(path), 100u);
  EXPECT_LE(std::filesystem::file_size(path + ".1"), 100u);
  // A size that is a multiple of 10 shows that no line was cut in the middle.
  EXPECT_EQ(std::filesystem::file_size(path) % 10, 0u);
}

}  // namespace
}  // namespace game
