// The screen's shape, as the lobby's layouts ask for it.
#pragma once

namespace game {

class DeviceInfo {
 public:
  /// The integer quotient height / width is below 2: every screen less tall than 2:1, tablets and 16:9 phones alike.
  static bool isIpad(int width, int height) { return height / width < 2; }
  static bool isIpad();
};

}  // namespace game
