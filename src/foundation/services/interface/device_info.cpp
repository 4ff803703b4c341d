#include "foundation/services/interface/device_info.h"

#include "engine/ui/canvas.h"

namespace game {

bool DeviceInfo::isIpad() {
  const engine::Vec2 frame = engine::ui::Canvas::FrameSize();
  return isIpad(static_cast<int>(frame.x), static_cast<int>(frame.y));
}

}  // namespace game
