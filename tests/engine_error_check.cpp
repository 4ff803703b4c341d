// Every test fails on an engine error that it did not take for itself with `TakeErrors`, as a driver run does.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/error.h"

namespace {

class EngineErrorCheck : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { engine::TakeErrors(); }

  // Failures raised here count for the test that just ended.
  void OnTestEnd(const ::testing::TestInfo&) override {
    const std::vector<std::string> errors = engine::TakeErrors();
    EXPECT_TRUE(errors.empty()) << "the test logged an engine error: " << errors.front();
  }
};

[[maybe_unused]] const bool kInstalled = [] {
  // The list of listeners owns what it is given.
  ::testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<EngineErrorCheck>().release());
  return true;
}();

}  // namespace
