#include "foundation/services/interface/device_info.h"

#include "engine/core/random.h"
#include "engine/ui/canvas.h"

namespace game {

namespace {

constexpr int kUidBytes = 16;

}  // namespace

bool DeviceInfo::isIpad() {
  const engine::Vec2 frame = engine::ui::Canvas::FrameSize();
  return isIpad(static_cast<int>(frame.x), static_cast<int>(frame.y));
}

std::string DeviceInfo::GetUID() {
  // As long as a login name, and as hard to guess.
  static const std::string uid = engine::rng::SecureHex(kUidBytes);
  return uid;
}

}  // namespace game
