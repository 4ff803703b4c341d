// The compiled content mounted as the game's resources, with every table loaded from it, for tests that check the
// content itself; skipped when the content has not been compiled.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "engine/scene/scene_fixture.h"
#include "foundation/tables/tab_manager.h"

namespace game::testing {

class MountedContentTest : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    if (!engine::resources::Mount()) GTEST_SKIP() << "the compiled content is missing";
    TabManager::Reset();
    TabManager::ThreadLoad({});
  }
  void TearDown() override {
    TabManager::Reset();
    SceneTest::TearDown();
  }
};

}  // namespace game::testing
