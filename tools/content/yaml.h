// Reads YAML sources into the engine's document tree.
#pragma once

#include <string>
#include <string_view>

#include "content/stage.h"
#include "engine/core/node.h"

namespace content {

/// `file` is the name that faults are reported under.
engine::Node ParseYaml(const std::string& text, std::string_view file);
engine::Node ReadYaml(const Stage& stage, std::string_view source);

}  // namespace content
