/*
 * `Update` counts frames and works out a new rate when the interval has passed; `LateUpdate` shows
 * the latest rate every frame.
 */
#include "foundation/services/interface/fps.h"

#include <fmt/format.h>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/ui/text.h"

namespace game {

REGISTER_BEHAVIOUR(FPS);

void FPS::OnStart() {
  lastInterval = engine::game_time::RealNow();
  frames = 0;
}

void FPS::Update() {
  ++frames;
  const double now = engine::game_time::RealNow();
  if (now > lastInterval + f_UpdateInterval) {
    // Divides by the time that really passed, not the nominal interval: 31 frames in 0.51 seconds
    // read 60.78.
    f_Fps = static_cast<float>(frames / (now - lastInterval));
    frames = 0;
    lastInterval = now;
  }
}

void FPS::LateUpdate() {
  if (fpsText) fpsText->SetText(fmt::format("FPS:{:.2f}", f_Fps));
}

}  // namespace game
