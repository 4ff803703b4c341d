// A clean scene, in-memory preferences, no links to the state layers and the content mounted, for the services.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/resources.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/ui/canvas.h"
#include "foundation/services/ads/desktop_ads.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/services/service_links.h"
#include "platform/preferences/preferences.h"

namespace game::testing {

class ServicesTest : public engine::testing::SceneTest {
 protected:
  struct Event {
    std::string name;
    EventParams params;
  };

  void SetUp() override {
    SceneTest::SetUp();
    engine::resources::Mount();
    platform::preferences::OpenInMemory();
    ServiceLinks::Reset();
    ServiceLinks::analytics = [this](std::string_view name, const EventParams& params) {
      events.push_back({std::string(name), params});
    };
    DesktopAds::Settings::Reset();
    MultilingualManager::LID = 0;
    MultilingualManager::systemLanguage = [] { return std::string("en-US"); };
  }
  void TearDown() override {
    ServiceLinks::Reset();
    MultilingualManager::systemLanguage = {};
    SceneTest::TearDown();
  }

  /// Frames enough for that many game seconds.
  static void Seconds(float seconds) { Frames(static_cast<int>(seconds / engine::game_time::kFrameSeconds + 0.5f)); }
  static engine::Object& MakeCanvas() {
    engine::Object& canvas = engine::Object::Create("Canvas");
    canvas.Add<engine::ui::Canvas>();
    canvas.transform().SetSizeDelta(engine::ui::Canvas::FrameSize());
    return canvas;
  }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const Event& event : events) names.push_back(event.name);
    return names;
  }

  std::vector<Event> events;
};

}  // namespace game::testing
