// A holder of layer settings that has none yet; kept so that code can name it.
#pragma once

namespace game {

class LayerData {};

}  // namespace game
