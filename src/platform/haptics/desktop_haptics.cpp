#include "platform/haptics/desktop_haptics.h"

#include <SDL.h>

namespace platform::haptics {

std::unique_ptr<Haptics> MakeDesktopHaptics() { return std::make_unique<DesktopHaptics>(); }

DesktopHaptics::DesktopHaptics() : rumbler([this](const Rumble& rumble) { return RumbleController(rumble); }) {
  // Without the controller subsystem the pulses are silent, as on a machine with no controller.
  started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

DesktopHaptics::DesktopHaptics(Rumbler rumbler) : rumbler(std::move(rumbler)) {}

DesktopHaptics::~DesktopHaptics() {
  if (controller) SDL_GameControllerClose(controller);
  if (started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void DesktopHaptics::LightImpact() { rumbler(kLightImpact); }

bool DesktopHaptics::RumbleController(const Rumble& rumble) {
  if (!started) return false;
  if (controller && !SDL_GameControllerGetAttached(controller)) {
    SDL_GameControllerClose(controller);
    controller = nullptr;
  }
  for (int i = 0; !controller && i < SDL_NumJoysticks(); ++i) {
    if (SDL_IsGameController(i)) controller = SDL_GameControllerOpen(i);
  }
  // A controller without motors refuses; that is no fault.
  return controller && SDL_GameControllerRumble(controller, rumble.low, rumble.high, rumble.milliseconds) == 0;
}

}  // namespace platform::haptics
