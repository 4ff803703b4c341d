#include "platform/haptics/haptics.h"

namespace platform::haptics {

namespace {

class Silent final : public Haptics {
 public:
  void LightImpact() override {}
};

std::unique_ptr<Haptics>& Held() {
  static std::unique_ptr<Haptics> held = std::make_unique<Silent>();
  return held;
}

}  // namespace

Haptics& Current() { return *Held(); }

void Use(std::unique_ptr<Haptics> haptics) { Held() = haptics ? std::move(haptics) : std::make_unique<Silent>(); }

}  // namespace platform::haptics
