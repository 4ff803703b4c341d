// Monkeys through a network that drops, delays, cuts and garbles requests and answers, started again after every
// quit; then a restart on a sound network: nothing is lost or paid twice, so the game, the server's wallet and
// items and its books all agree.
#include "soak_fixture.h"

namespace soak {
namespace {

class ProxySoakTest : public SoakTest {};

TEST_F(ProxySoakTest, AfterARestartTheGameAndItsServerAgree) {
  struct Case {
    std::uint64_t seed;
    const char* account;
  };
  constexpr int kRounds = 3;
  constexpr int kTapsARound = 150;
  for (const Case& test : {Case{21, "new"}, Case{22, "veteran"}, Case{23, "veteran"}}) {
    const std::string round = fmt::format("seed {} on a {} account", test.seed, test.account);
    SCOPED_TRACE(round);
    Fresh();
    // A notice's exit quits the game, as a player's would: it is opened again on the same folder.
    for (int again = 0; again < kRounds * Scale(); ++again) {
      // A lost answer is told as a failure, and an engine error fails the run.
      EXPECT_TRUE(
          Clean(Drive({"--seed", std::to_string(test.seed * 100 + again), "--account", test.account, "--faults", "0.3"},
                      fmt::format("monkey {}", kTapsARound))))
          << "round " << again;
    }
    Open({.seed = test.seed, .account = test.account});
    Run("wait 5");
    Run("check");
    ExpectNoEngineError(round);
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace soak
