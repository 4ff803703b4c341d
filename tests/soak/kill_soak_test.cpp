// The game killed with SIGKILL at seeded frames on one account, in the middle of whatever a monkey was doing:
// every restart starts, and the game and its server still agree.
#include "soak_fixture.h"

#include "engine/core/random.h"

namespace soak {
namespace {

class KillSoakTest : public SoakTest {};

TEST_F(KillSoakTest, EveryRestartStartsWithTheAccountIntact) {
  constexpr int kKills = 6;
  // Past the first battle's tutorial, into the lobby's start-up and its requests.
  constexpr int kLatestFrame = 2400;
  engine::Random moments(19);
  for (int kill = 1; kill <= kKills * Scale(); ++kill) {
    const int frame = moments.Int(1, kLatestFrame + 1);
    SCOPED_TRACE(fmt::format("kill {} at frame {}", kill, frame));
    const int killed =
        Drive({"--seed", std::to_string(kill), "--kill-at-frame", std::to_string(frame)}, "monkey 100000");
    ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGKILL) << "the run ended by itself: " << killed;
    ASSERT_TRUE(Clean(Drive({"--seed", std::to_string(kill)}, "wait 5\ncheck")));
  }
}

}  // namespace
}  // namespace soak
