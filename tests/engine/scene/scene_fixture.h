// A clean scene tree and clock for each test, and a behaviour that writes down its hooks. Engine errors fail the
// test, as they fail every test.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/error.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_time.h"
#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_tree.h"

namespace engine::testing {

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneTree::Get().Reset();
    game_time::Reset();
  }
  void TearDown() override { SceneTree::Get().Reset(); }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) loop::Step(false);
  }
};

/// Appends "name.Hook" to a shared journal for every hook.
class Journal : public Behaviour {
 public:
  static std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
  }
  std::string label = "?";
  std::function<void(Journal&)> onHide;

 protected:
  void OnCreate() override { Write("Create"); }
  void OnShow() override { Write("Show"); }
  void OnStart() override { Write("Start"); }
  void Update() override { Write("Update"); }
  void OnHide() override {
    Write("Hide");
    if (onHide) onHide(*this);
  }
  void OnDestroy() override { Write("Destroy"); }

 private:
  void Write(const char* hook) { Lines().push_back(label + "." + hook); }
};

}  // namespace engine::testing
