/*
 * Makes itself the shared instance on creation; one created later takes its place.
 */
#include "foundation/services/interface/test_data_manager.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"

namespace game {

REGISTER_BEHAVIOUR(TestDataManager);

void TestDataManager::OnCreate() {
  Instance = this;
  object().SurviveSceneChange();
}

}  // namespace game
