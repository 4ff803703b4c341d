// The screen's shape, as the lobby's layouts ask for it, and the device's own identifier.
#pragma once

#include <string>

namespace game {

class DeviceInfo {
 public:
  /// The integer quotient height / width is below 2: every screen less tall than 2:1, tablets and 16:9 phones alike.
  static bool isIpad(int width, int height) { return height / width < 2; }
  static bool isIpad();
  /// The top of the safe area lies below the screen's: a display cut-out. A desktop window has none.
  static bool IsNotch(float safeAreaTop, float screenHeight) { return safeAreaTop < screenHeight; }
  static bool IsNotch() { return false; }
  /// 1 (match the height) when width / height is at least 9:16, else 0. Nothing calls it.
  static float GetScalerMatch(int width, int height) {
    return static_cast<float>(width) / static_cast<float>(height) >= 0.5625f ? 1.f : 0.f;
  }
  /// The few phone resolutions known for a cut-out. Nothing calls it.
  static bool isHasLiuHai(int width, int height);
  /// The device's identifier, the open id of an account made on it. The install's own id goes into the analytics
  /// logs, and an open id is a whole login, so this is a fresh random one, the same for the whole run; the gateway
  /// keeps it for good.
  static std::string GetUID();
};

}  // namespace game
