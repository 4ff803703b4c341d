// Effects by id with their lock-out, and music by index, under the player's switches.
#include "foundation/services/sound/sound_manager.h"

#include <set>

#include "engine/core/random.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/tables/Template/static_sfx_table.h"
#include "services_fixture.h"

namespace game {
namespace {

using Template::static_sfx_table;

class SoundManagerTest : public testing::ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // Both ids need a row, since an id without one plays nothing. They share a clip because these
    // tests count starts and do not look at what sounds.
    for (int id : {Sfx::kExpGain, Sfx::kButtonPress})
      static_sfx_table::Tables.Add(id, {.OrderId = id, .SfxId = "Sfx/ButtonPress"});
  }
  void TearDown() override {
    // The table is static, so rows left here would reach later tests.
    static_sfx_table::Tables.Clear();
    ServicesTest::TearDown();
  }
  static SoundManager& Make() { return engine::Object::Create("SoundManager").Add<SoundManager>(); }
};

TEST_F(SoundManagerTest, EffectsObeyTheSwitchTheTableAndTheLockOut) {
  struct Case {
    const char* what;
    int soundSetting;
    std::vector<int> ids;
    int started;
    bool locked;
  };
  const Case cases[] = {
      {"sound off sets no mark", 0, {Sfx::kExpGain}, 0, false},
      {"an id without a row plays nothing", 1, {999}, 0, false},
      {"a plain effect repeats at once", 1, {Sfx::kButtonPress, Sfx::kButtonPress}, 2, false},
      {"a burst effect plays once a frame", 1, {Sfx::kExpGain, Sfx::kExpGain}, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a fresh scene and manager, so the count starts at zero and no lock-out from
    // another case decides the result.
    engine::SceneTree::Get().Reset();
    platform::preferences::SetInt(SoundManager::kSoundSetting, c.soundSetting);
    SoundManager& sound = Make();
    // The ids are played with no frame between them, so a repeat falls inside the lock-out. Two
    // button presses count 2, two gem sounds count 1.
    for (int id : c.ids) sound.PlaySE(id);
    EXPECT_EQ(sound.EffectsStarted(), c.started);
    EXPECT_EQ(SoundManager::IsLockedOut(Sfx::kExpGain), c.locked);
  }
}

TEST_F(SoundManagerTest, TheLockOutLastsATenthOfGameTimeAndHoldsThroughAPause) {
  SoundManager& sound = Make();
  sound.PlaySE(Sfx::kExpGain);
  engine::game_time::SetScale(0.f);
  // Frames still run here, but at scale zero they add no game time, so a full second of them does
  // not use up the tenth.
  Seconds(1.f);
  sound.PlaySE(Sfx::kExpGain);
  EXPECT_EQ(sound.EffectsStarted(), 1) << "paused, the wait does not advance";
  engine::game_time::SetScale(1.f);
  Seconds(0.05f);
  EXPECT_TRUE(SoundManager::IsLockedOut(Sfx::kExpGain));
  // The two waits come to about 0.12 game seconds, past the 0.1 limit, while the 0.05 before was
  // still inside it.
  Seconds(0.07f);
  sound.PlaySE(Sfx::kExpGain);
  EXPECT_EQ(sound.EffectsStarted(), 2);
}

TEST_F(SoundManagerTest, AManagerDestroyedInsideTheLockOutTakesItsMarkAlong) {
  SoundManager& first = Make();
  first.PlaySE(Sfx::kExpGain);
  // The manager goes while its mark is still set. If the mark outlived it, the next manager's
  // first effect would be refused and its count would stay at 0.
  first.object().Destroy();
  Frames(1);
  SoundManager& next = Make();
  EXPECT_EQ(SoundManager::Instance.Get(), &next);
  next.PlaySE(Sfx::kExpGain);
  EXPECT_EQ(next.EffectsStarted(), 1);
}

TEST_F(SoundManagerTest, MusicOffEmptiesTheSourceAndTheBattleTrackComesBack) {
  SoundManager& sound = Make();
  GlabolData::CurMapID = 3;
  // Map 3 draws its track at random, so the seed makes the choice the same on each run.
  engine::rng::Seed(7);
  sound.SetCurLvBgm();
  const std::string chosen = sound.Clip();
  platform::preferences::SetInt(SoundManager::kMusicSetting, 0);
  sound.PlayBGM(Bgm::kLobby);
  EXPECT_EQ(sound.Clip(), "");
  platform::preferences::SetInt(SoundManager::kMusicSetting, 1);
  // The battle track returns without a new draw. A fresh draw could pick another of the five and
  // differ from the clip remembered above.
  sound.PlayFightBGM();
  EXPECT_EQ(sound.Clip(), chosen);
  EXPECT_EQ(sound.Clip(), sound.bgmClips.at(sound.CurLvFightID()));
}

TEST_F(SoundManagerTest, LevelOnePlaysTheFirstBattleTrackAndOthersDrawAmongFive) {
  SoundManager& sound = Make();
  engine::rng::Seed(11);
  GlabolData::CurMapID = 1;
  std::set<int> drawn;
  // Fifty draws that all give index 0 show that level one does not use the random choice.
  for (int i = 0; i < 50; ++i) {
    sound.SetCurLvBgm();
    drawn.insert(sound.CurLvFightID());
  }
  EXPECT_EQ(drawn, (std::set<int>{0}));
  GlabolData::CurMapID = 2;
  drawn.clear();
  for (int i = 0; i < 200; ++i) {
    sound.SetCurLvBgm();
    drawn.insert(sound.CurLvFightID());
  }
  // Indices 1 to 3 must stay out of the battle draw. A set drops repeats and order, so the 200
  // draws have to cover all five tracks and nothing else.
  EXPECT_EQ(drawn, (std::set<int>{0, 4, 5, 6, 7}));
}

}  // namespace
}  // namespace game
