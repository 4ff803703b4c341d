// The whole game run by the driver on the interface kit's scene, for tests that touch it through real hit testing.
// A test ends with no error reported.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_tree.h"

namespace game::testing {

class ShowcaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TakeErrors();
    std::string error;
    driver = drive::Driver::Open({}, error);
    ASSERT_TRUE(driver) << error;
    engine::SceneTree::Get().LoadNow("Showcase");
    driver->Frames(2);
    canvas = engine::scenes::Find("Canvas");
    ASSERT_NE(canvas, nullptr);
  }
  void TearDown() override {
    driver.reset();
    EXPECT_EQ(engine::ErrorCount(), 0);
  }
  bool Tap(const std::string& path) { return driver->Run("tap " + path).ok; }
  /// A folder named in HORDEFALL_SHOTS keeps a picture for a person to look at.
  void Shot(const char* name) {
    if (const char* keep = std::getenv("HORDEFALL_SHOTS")) {
      EXPECT_TRUE(driver->Run(std::string("shot ") + keep + "/" + name + ".png").ok);
    }
  }

  std::unique_ptr<drive::Driver> driver;
  engine::Object* canvas = nullptr;
};

}  // namespace game::testing
