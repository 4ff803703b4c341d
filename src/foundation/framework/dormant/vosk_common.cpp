/*
 * Creates named scene objects; the unique form looks the name up first, before moving it, and
 * creates nothing on a match.
 */
#include "foundation/framework/dormant/vosk_common.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace game {

engine::Object& VoskCommon::CreateObject(std::string name) { return engine::Object::Create(std::move(name)); }

engine::Object* VoskCommon::CreateUniqueObject(std::string name) {
  if (engine::scenes::Find(name)) return nullptr;
  return &CreateObject(std::move(name));
}

}  // namespace game
