// A development switch that survives scene changes: with `IsOpenTest` on, the chapter records keep their test
// values instead of the account's.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace game {

class TestDataManager : public engine::Behaviour {
 public:
  bool IsOpenTest = false;
  FIELDS(IsOpenTest)

  static inline engine::Ref<TestDataManager> Instance;
  /// Off when there is no such object.
  static bool TestOpen() { return Instance && Instance->IsOpenTest; }

 protected:
  void OnCreate() override;
};

}  // namespace game
