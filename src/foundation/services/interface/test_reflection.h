// A development probe of reading a class's fields by name: a class-wide map of two sample objects, and the
// sample class's class-wide field looked up by its name. No part of the game uses it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"

namespace game {

struct TestReflectionClass {
  static inline int Count = 7;
  std::string name;
};

class TestReflection : public engine::Behaviour {
 public:
  static inline std::map<std::string, TestReflectionClass> classes;

  /// A class-wide field of `TestReflectionClass` by name; none for an unknown name.
  static std::optional<int> StaticField(std::string_view name);

 protected:
  void OnStart() override;
};

}  // namespace game
