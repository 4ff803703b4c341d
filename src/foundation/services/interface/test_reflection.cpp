/*
 * Compares the name by hand, so a new field needs its own line in `StaticField`.
 */
#include "foundation/services/interface/test_reflection.h"

#include "engine/scene/behaviour_type.h"

namespace game {

REGISTER_BEHAVIOUR(TestReflection);

std::optional<int> TestReflection::StaticField(std::string_view name) {
  if (name == "Count") return TestReflectionClass::Count;
  return std::nullopt;
}

void TestReflection::OnStart() {
  // Assigning by key means a second start overwrites the samples.
  classes["first"] = {.name = "first"};
  classes["second"] = {.name = "second"};
}

}  // namespace game
