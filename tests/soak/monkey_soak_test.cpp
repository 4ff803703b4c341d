// Seeded monkeys on new and veteran accounts: no engine error, after every stretch of taps a screen with a way on,
// and the game and its server agreeing on the wallet and the items.
#include "soak_fixture.h"

namespace soak {
namespace {

class MonkeySoakTest : public SoakTest {};

TEST_F(MonkeySoakTest, EveryScreenHasAWayOnAndTheGameAgreesWithItsServer) {
  struct Case {
    std::uint64_t seed;
    const char* account;
    /// Taps between two checks.
    int stretch;
    int stretches;
  };
  const Case cases[] = {
      // A hero chest drawn just before a level-up: the level-up pop-up, which stops the reveal's time, stood beneath
      // the opening.
      {3, "veteran", 100, 2},
      {1, "new", 50, 6},
      {2, "new", 50, 6},
      {4, "veteran", 50, 6},
  };
  for (const Case& test : cases) {
    const std::string round = fmt::format("seed {} on a {} account", test.seed, test.account);
    SCOPED_TRACE(round);
    Fresh();
    Open({.seed = test.seed, .account = test.account});
    for (int stretch = 0; stretch < test.stretches * Scale() && !driver->Game().QuitRequested(); ++stretch) {
      Run(fmt::format("monkey {}", test.stretch));
      Run("check");
      ExpectNoEngineError(round);
      if (HasFatalFailure() || HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace soak
