// A clean scene with the compiled content mounted and every table loaded as the game loads it; skips when the
// content was never built.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "engine/scene/scene_fixture.h"
#include "foundation/tables/tab_manager.h"

namespace game::testing {

class CompiledContentTest : public engine::testing::SceneTest {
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
