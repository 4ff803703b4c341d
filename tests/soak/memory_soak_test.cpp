// Battle after battle in one process: once the first few have filled the caches that are meant to fill, the
// memory the allocator hands out does not grow with each battle.
#include "soak_fixture.h"

#include <malloc.h>

#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"

namespace soak {
namespace {

class MemorySoakTest : public SoakTest {};

std::size_t InUse() { return ::mallinfo2().uordblks; }

TEST_F(MemorySoakTest, BattlesInOneProcessDoNotGrowTheMemory) {
  // The atlases, sounds and pools a battle loads once.
  constexpr int kWarmBattles = 2;
  constexpr int kBattles = 6;
  // A battle's worth of slack: what the last battle still holds while the lobby loads.
  constexpr std::size_t kSlackBytes = std::size_t{8} << 20;
  Open({.account = "veteran"});
  Run("until Lobby 60");
  Run("dismiss");
  std::size_t warm = 0;
  const int battles = kWarmBattles + kBattles * Scale();
  for (int battle = 1; battle <= battles; ++battle) {
    SCOPED_TRACE(fmt::format("battle {}", battle));
    Run("battle 1 1 1");
    Run("play 4");
    // The hero falls and the revive dialog's countdown runs out: the quickest way back.
    game::HeroManager::Instance->HeroBaseProxy->HpChange(1'000'000);
    Run("wait 12");
    Run("leave");
    Run("dismiss");
    if (HasFatalFailure()) return;
    if (battle == kWarmBattles) warm = InUse();
  }
  EXPECT_LT(InUse(), warm + kSlackBytes) << "from " << warm << " bytes after battle " << kWarmBattles;
  ExpectNoEngineError("the battles");
}

}  // namespace
}  // namespace soak
