// Battle after battle in one process: once the first few have filled the caches that are meant to fill (text
// glyphs, pools), the memory the game holds does not grow with each battle. The server's database pages are left
// out: its page cache fills up to its own bound as the books grow.
#include "soak_fixture.h"

#include <malloc.h>
#include <sqlite3.h>

#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"

namespace soak {
namespace {

class MemorySoakTest : public SoakTest {};

/// The allocator's bytes in use, the database's own aside.
std::int64_t GameBytes() {
  return static_cast<std::int64_t>(::mallinfo2().uordblks) - static_cast<std::int64_t>(sqlite3_memory_used());
}

TEST_F(MemorySoakTest, BattlesInOneProcessDoNotGrowTheMemory) {
  // A hero who roams sees more of the map and more kinds of hit and number: the caches are full after a dozen.
  constexpr int kWarmBattles = 16;
  constexpr int kBattles = 8;
  // A leak of a battle's scene or world would be megabytes; a filling cache, tens of kilobytes all told.
  constexpr std::int64_t kSlackBytes = 256 << 10;
  Open({.account = "veteran"});
  Run("until Lobby 60");
  Run("dismiss");
  std::int64_t warm = 0;
  const int battles = kWarmBattles + kBattles * Scale();
  for (int battle = 1; battle <= battles; ++battle) {
    SCOPED_TRACE(fmt::format("battle {}", battle));
    // Half an hour for the energy a battle costs.
    Run("clock 1800");
    Run("battle 1 1 1");
    if (HasFatalFailure()) return;
    Run("play 4");
    // The hero falls and the revive dialog's countdown runs out: the quickest way back.
    game::HeroManager::Instance->HeroBaseProxy->HpChange(1'000'000);
    Run("wait 12");
    Run("leave");
    Run("dismiss");
    if (HasFatalFailure()) return;
    if (battle == kWarmBattles) warm = GameBytes();
  }
  EXPECT_LT(GameBytes() - warm, kSlackBytes) << "from " << warm << " bytes after battle " << kWarmBattles;
  ExpectNoEngineError("the battles");
}

}  // namespace
}  // namespace soak
