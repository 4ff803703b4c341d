// Every sound id and music track the game plays, against the compiled content and the sound table as the game loads
// it. An id without a row, or a row whose clip was never built, is silent; a row that points at another id's clip
// plays the wrong thing (a button click for a coin flight) without any error anywhere.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/entities/systems/combat_sounds.h"
#include "battle/heroes/shared/hero_sounds.h"
#include "battle/ui/card_look.h"
#include "battle/ui/result_sfx.h"
#include "engine/core/resources.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/tables/Template/static_sfx_table.h"
#include "foundation/tables/tab_manager.h"
#include "lobby/collection/collection_reports.h"

namespace game {
namespace {

// The words in what appear only in failure messages and take no part in the checks.
struct Played {
  int id;
  const char* what;
};

/// Every id the code names, with what it sounds for. Two names of one id share its sound.
const std::vector<Played>& PlayedIds() {
  // A new sound constant has to be entered here by hand, because nothing collects them and one
  // left out goes unchecked. An id may stand here twice under two names, since the ownership check
  // compares ids and not entries.
  static const std::vector<Played> kIds{
      {card_look::kSfxPrize1, "first prize"},
      {card_look::kSfxPrize2, "second prize"},
      {card_look::kSfxPrize3, "third prize"},
      {Sfx::kCoinFly, "coins fly to the counter"},
      {Sfx::kGemFly, "gems fly to the counter"},
      {Sfx::kExpGain, "gem gathered"},
      {Sfx::kHeroHurt, "hero hurt"},
      {Sfx::kBlood, "monster hit and alive"},
      {Sfx::kHeal, "hero healed"},
      {ResultSfx::kDefeat, "defeat screen"},
      {ResultSfx::kVictory, "victory screen"},
      {Sfx::kMagnetPickup, "magnet"},
      {Sfx::kVictory, "boss arrives"},
      {Sfx::kBossWarning, "charge line"},
      {Sfx::kBossShot, "boss shot"},
      {Sfx::kHeroDown, "hero falls"},
      {CollectionSfx::kTakeOff, "gear off"},
      {CollectionSfx::kPutOn, "gear on"},
      {Sfx::kRifleShot, "rifle"},
      {Sfx::kAuraOn, "aura lights"},
      {Sfx::kSwords, "swords"},
      {Sfx::kSwordsEvolved, "evolved swords"},
      {Sfx::kBlast, "ember blast"},
      {Sfx::kButtonPress, "button"},
      {ResultSfx::kTakeReward, "button"},
      {Sfx::kButtonBack, "back button"},
      {Sfx::kStrike, "lightning strike"},
      {Sfx::kFlameStream, "flame stream"},
      {Sfx::kBigBite, "big bite"},
      {ResultSfx::kRewardPage, "reward page"},
      {Sfx::kBladeGrow, "blade grows"},
      {Sfx::kWeaponHit, "weapon hit"},
      {Sfx::kToothBite, "tooth bite"},
      {CollectionSfx::kMergeDone, "merge done"},
      {Sfx::kRewardReveal, "reward shown"},
      {ResultSfx::kIconReveal, "reward shown"},
      {ResultSfx::kCountUp, "count up"},
      {Sfx::kBoxOpen, "box opens"},
      {Sfx::kUnlockNotice, "feature opens"},
      {Sfx::kWheelSpin, "wheel spins"},
      {Sfx::kAltarAppear, "altar rises"},
      {Sfx::kChestPickup, "field chest"},
      {Sfx::kMeatPickup, "meat"},
      {Sfx::kChainSpark, "chain lightning"},
      {Sfx::kSwordSwish, "flying swords"},
      {Sfx::kTornado, "tornado"},
      {Sfx::kSnowball, "snowball"},
      {Sfx::kSwing, "scythe"},
      {Sfx::kCoinPickup, "coin gathered"},
      {Sfx::kBossSlam, "boss slam"},
      {Sfx::kBossLaser, "boss laser"},
      {Sfx::kShieldBreak, "shield breaks"},
      {Sfx::kShieldUp, "shield up"},
      {Sfx::kBossRage, "boss rage"},
      {Sfx::kStoneBreak, "stone crumbles"},
      {Sfx::kBossBurrow, "boss burrows"},
      {Sfx::kBossTornado, "boss tornado"},
      {Sfx::kBossLeap, "boss leaps"},
      {Sfx::kBladeThrow, "blade thrown"},
      {Sfx::kEggBurst, "egg bursts"},
      {Sfx::kLightBallBurst, "light ball bursts"},
      {Sfx::kLightBallCall, "light balls called"},
  };
  return kIds;
}

// Unlike the other sound tests this one loads the real tables, so a failure points at the content
// and not at rows made up for a test.
class SoundTable : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without compiled content there is nothing to check against, so the tests are skipped instead
    // of failing on every id. The skip also leaves SetUp before the tables are touched.
    if (!engine::resources::Mount()) GTEST_SKIP() << "the compiled content is missing";
    // The tables are static. Resetting first keeps rows added by other tests in the same process
    // from hiding one that is absent from the content.
    TabManager::Reset();
    TabManager::ThreadLoad({});
  }
  // This runs after a skipped test as well, so it must work when nothing was loaded.
  void TearDown() override { TabManager::Reset(); }
};

TEST_F(SoundTable, EverySoundTheGamePlaysIsBuiltAndOwnedByOneIdAlone) {
  // Maps a clip name to the first id found using it.
  std::map<std::string, int> owners;
  for (const Played& played : PlayedIds()) {
    SCOPED_TRACE(fmt::format("id {}, the {}", played.id, played.what));
    const auto* row = Template::static_sfx_table::Tables.Find(played.id);
    // This has to stop the test, because the row is dereferenced just below. The checks after it
    // only record a failure, so one run can report several bad clips.
    ASSERT_NE(row, nullptr) << "no row in the sound table";
    EXPECT_TRUE(engine::resources::Has("sound", row->SfxId)) << row->SfxId << " was never built";
    // When the clip is already present, emplace leaves the old entry alone and returns it with
    // first set to false. If ids 10 and 11 both named clip A, the map would keep 10, and 11 would
    // fail with 10 named as the owner. The same id met again under its other name finds itself as
    // owner and passes.
    const auto [owner, first] = owners.emplace(row->SfxId, played.id);
    EXPECT_TRUE(first || owner->second == played.id) << row->SfxId << " already sounds for id " << owner->second;
  }
}

TEST_F(SoundTable, EveryMusicTrackIsBuiltAndNoTwoIndicesShareOne) {
  // The manager is built on its own, outside any scene object, just to read the track list it
  // starts with.
  const SoundManager defaults;
  std::set<std::string> tracks;
  for (const std::string& clip : defaults.bgmClips) {
    EXPECT_TRUE(engine::resources::Has("sound", clip)) << clip << " was never built";
    // The insertion reports false for a clip already in the set, which is how a track listed at
    // two indices shows up.
    EXPECT_TRUE(tracks.insert(clip).second) << clip << " plays for two indices";
  }
  // Tracks are chosen by index, so the list must reach past kWheel. With a size equal to kWheel
  // that index would already lie outside it.
  EXPECT_GT(defaults.bgmClips.size(), static_cast<std::size_t>(Bgm::kWheel));
}

}  // namespace
}  // namespace game
