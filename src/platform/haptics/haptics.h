// Touch feedback: a short pulse the player feels, such as when the hero takes a hit. The game holds one, set at
// start-up; until then, and wherever the device has nothing to pulse, a pulse does nothing.
#pragma once

#include <cstdint>
#include <memory>

namespace platform::haptics {

/// A controller's rumble: the strengths of its low and high frequency motors (0 to 65535) and its length.
struct Rumble {
  std::uint16_t low = 0;
  std::uint16_t high = 0;
  std::uint32_t milliseconds = 0;
  bool operator==(const Rumble&) const = default;
};

/// The light impact as a rumble: brief and mostly the high motor, so that it reads as a tap, not a shake.
inline constexpr Rumble kLightImpact{.low = 0x2000, .high = 0x5000, .milliseconds = 40};

class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void LightImpact() = 0;
};

/// The desktop's: rumbles the first game controller attached, found again when one comes or goes; silent without.
std::unique_ptr<Haptics> MakeDesktopHaptics();

/// The game's haptics; a silent one until `Use` gives another.
Haptics& Current();
void Use(std::unique_ptr<Haptics> haptics);

}  // namespace platform::haptics
