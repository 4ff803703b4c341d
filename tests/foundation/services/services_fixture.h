// The state fixture's clean scene, preferences, player state and recorded analytics, with the content mounted and
// the guides, the ad-free card and the level back at their start, for the services.
#pragma once

#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "foundation/services/ads/desktop_ads.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/state/state_fixture.h"

namespace game::testing {

class ServicesTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    engine::resources::Mount();
    for (const auto& [name, done] : PlayerData::NoviceGuide) PlayerData::NoviceGuide[name] = 0;
    PlayerData::MonthCardPro = 0;
    GlabolData::CurMapID = 1;
    DesktopAds::Settings::Reset();
    MultilingualManager::LID = 0;
    MultilingualManager::systemLanguage = [] { return std::string("en-US"); };
  }
  void TearDown() override {
    MultilingualManager::systemLanguage = {};
    StateTest::TearDown();
  }

  /// Frames enough for that many game seconds.
  static void Seconds(float seconds) { Frames(static_cast<int>(seconds / engine::game_time::kFrameSeconds + 0.5f)); }
  static engine::Object& MakeCanvas() {
    engine::Object& canvas = engine::Object::Create("Canvas");
    canvas.Add<engine::ui::Canvas>();
    canvas.transform().SetSizeDelta(engine::ui::Canvas::FrameSize());
    return canvas;
  }
  /// The names of the analytics events sent so far.
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const std::string& event : Events()) names.push_back(event.substr(0, event.find(':')));
    return names;
  }
};

}  // namespace game::testing
