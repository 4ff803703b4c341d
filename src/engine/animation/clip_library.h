// The shared library of rigs and clip sets: each read from the compiled content on first use ("rig" and "clips"
// documents) and kept for the program's life.
#pragma once

#include <string_view>

namespace engine::animation {

class ClipSet;
class Rig;

/// Throw when the content has none, or when it is faulty.
const Rig& GetRig(std::string_view name);
const ClipSet& GetClipSet(std::string_view name);
bool HasRig(std::string_view name);
bool HasClipSet(std::string_view name);

}  // namespace engine::animation
