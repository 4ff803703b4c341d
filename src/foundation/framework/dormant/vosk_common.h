// Makes named scene objects, with or without a guard against a second one of that name. Nothing in the game calls it.
#pragma once

#include <string>

namespace engine {
class Object;
}

namespace game {

class VoskCommon {
 public:
  static engine::Object& CreateObject(std::string name);
  /// Null when an active object of that name already stands in a loaded scene.
  static engine::Object* CreateUniqueObject(std::string name);
};

}  // namespace game
