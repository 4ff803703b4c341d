// The rigs and the shared clip library, compiled as a step of the scenes stage.
#pragma once

#include "content/stage.h"

namespace content {

/// Reads content/clips and content/rigs, refuses what the engine would, writes "clips" and "rig" documents and
/// mounts them, so that the templates checked after it can name rigs and clips. Needs the sprites mounted.
void CompileRigs(Stage& stage);

}  // namespace content
