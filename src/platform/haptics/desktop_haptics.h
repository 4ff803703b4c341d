// The desktop's haptics: a light impact rumbles the first game controller attached. The controller is looked for
// again at each pulse once the last one has gone, so one plugged in later is found. With none, nothing happens.
#pragma once

#include <functional>

#include "platform/haptics/haptics.h"

struct _SDL_GameController;

namespace platform::haptics {

class DesktopHaptics final : public Haptics {
 public:
  /// What a pulse is handed to; true when a controller took it. By default the first controller's rumble.
  using Rumbler = std::function<bool(const Rumble&)>;

  DesktopHaptics();
  explicit DesktopHaptics(Rumbler rumbler);
  ~DesktopHaptics() override;
  DesktopHaptics(const DesktopHaptics&) = delete;
  DesktopHaptics& operator=(const DesktopHaptics&) = delete;

  void LightImpact() override;

 private:
  bool RumbleController(const Rumble& rumble);

  Rumbler rumbler;
  _SDL_GameController* controller = nullptr;
  bool started = false;
};

}  // namespace platform::haptics
