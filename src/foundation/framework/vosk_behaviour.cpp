/*
 * Caches the object before either hook runs, so both can use `mTrans`.
 */
#include "foundation/framework/vosk_behaviour.h"

namespace game {

void VoskBehaviour::Setup() {
  mTrans = &object();
  GetComp();
  AddListener();
}

}  // namespace game
