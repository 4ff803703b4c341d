/*
 * Judges the screen by the canvas frame's size or a fixed list of resolutions, and hands out one
 * random identifier per run.
 */
#include "foundation/services/interface/device_info.h"

#include <array>
#include <utility>

#include "engine/core/random.h"
#include "engine/ui/canvas.h"

namespace game {

namespace {

constexpr int kUidBytes = 16;

}  // namespace

bool DeviceInfo::isIpad() {
  // A frame of 1080 by 1920 has the quotient 1 and counts as a tablet; 1080 by 2340 has 2 and does
  // not.
  const engine::Vec2 frame = engine::ui::Canvas::FrameSize();
  return isIpad(static_cast<int>(frame.x), static_cast<int>(frame.y));
}

bool DeviceInfo::isHasLiuHai(int width, int height) {
  static constexpr std::array<std::pair<int, int>, 7> kCutOuts{
      {{1440, 2960}, {1644, 3840}, {1440, 3040}, {1080, 2280}, {720, 1560}, {1080, 2340}, {1080, 2376}}};
  for (const auto& [w, h] : kCutOuts) {
    if (w == width && h == height) return true;
  }
  return false;
}

std::string DeviceInfo::GetUID() {
  // As long as a login name, and as hard to guess.
  static const std::string uid = engine::rng::SecureHex(kUidBytes);
  // Made on the first call and copied out on each later one.
  return uid;
}

}  // namespace game
