// The guide mask, the desktop's rewarded video and the sounds in a running scene, touched through real hit testing.
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "foundation/services/ads/ad_manager.h"
#include "foundation/services/guide/guide_manager.h"
#include "foundation/services/guide/guide_mask.h"
#include "foundation/services/sound/logo_fxs.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/tables/tab_manager.h"
#include "platform/preferences/preferences.h"
#include "showcase_fixture.h"

namespace game {
namespace {

using ServicesPlayTest = testing::ShowcaseTest;

TEST_F(ServicesPlayTest, TheGuideMaskLetsTouchesThroughItsHoleAlone) {
  // Take answers before the mask exists, so its later refusal can only come from the mask.
  ASSERT_TRUE(Tap("Canvas/LevelUp/Body/Take"));
  engine::Instantiate("UI/GuideMask", canvas);
  engine::Object& holder = engine::Object::Create("GuideManager");
  // The holder stays inactive while its guide table is filled, so the manager first becomes active
  // with the table already in place.
  holder.SetActive(false);
  auto& manager = holder.Add<GuideManager>();
  manager.AllGuides = {{.Name = "guide_shop",
                        .GuideDatas = {{.index = 0,
                                        .targetTraPath = "Canvas/LevelUp/Body/Reroll",
                                        .tipClickOffset = {0.f, -90.f},
                                        .tipRootOffset = {0.f, 220.f}}}}};
  holder.SetActive(true);
  driver->Frames(1);
  // Step 0 is the entry with index 0, whose target path is Reroll; that puts the hole over Reroll
  // and leaves Take covered.
  manager.GuideStepAction("guide_shop", 0);
  // The hole takes time to close in on its control, so the taps wait until it has settled.
  driver->Frames(30);
  Shot("guide-mask");
  EXPECT_FALSE(Tap("Canvas/LevelUp/Body/Take")) << "the mask takes touches outside the hole";
  EXPECT_TRUE(Tap("Canvas/LevelUp/Body/Reroll"));
  // Once the mask is closed, the same tap on Take must succeed again.
  GuideMask::Self->Close();
  driver->Frames(1);
  EXPECT_TRUE(Tap("Canvas/LevelUp/Body/Take"));
}

TEST_F(ServicesPlayTest, ARewardedVideoPaysAfterItsCountdown) {
  AdManager& ads = AdManager::Instance();
  driver->Seconds(1.f);
  int paid = 0;
  // The callback only counts, so the check below tells a missing payment (0) from a repeated one
  // (2).
  AdManager::IsVip(8, {&ads, [&] { ++paid; }});
  driver->Frames(1);
  Shot("ad-card");
  EXPECT_TRUE(Tap("Canvas/AdCard/Body/btn_Watch"));
  EXPECT_FALSE(Tap("Canvas/LevelUp/Body/Take")) << "the card is modal";
  // Six seconds outlast the countdown; afterwards the card must also be gone, since Take under it
  // has to answer again.
  driver->Seconds(6.f);
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(Tap("Canvas/LevelUp/Body/Take"));
}

TEST_F(ServicesPlayTest, ButtonsSoundTheirEffectAndTheSwitchesSilenceEffectsAndMusic) {
  // The effects are found in the sound table, as the game loads it.
  TabManager::ThreadLoad({});
  engine::Object& holder = engine::Object::Create("SoundManager");
  SoundManager& sound = holder.Add<SoundManager>();
  auto& take = engine::scenes::Find("Canvas/LevelUp/Body/Take")->Require<engine::ui::Button>();
  // This listener stays on the button, so the tap made later with the sound switched off asks for
  // the same effect.
  take.onClick.Add(&sound, [&sound] { sound.PlaySE(Sfx::kWheelSpin); });
  ASSERT_TRUE(Tap("Canvas/LevelUp/Body/Take"));
  EXPECT_EQ(engine::audio::PlayingCopies("Sfx/WheelSpin"), 1);
  // Gems come in bursts: one start in a tenth of a second.
  sound.PlaySE(Sfx::kExpGain);
  // No frame runs between the two calls, so the second falls within the tenth of a second and adds
  // no copy.
  sound.PlaySE(Sfx::kExpGain);
  EXPECT_EQ(engine::audio::PlayingCopies("Sfx/GemPickup"), 1);
  holder.Add<LogoFxs>().Play();
  EXPECT_EQ(engine::audio::PlayingCopies(LogoFxs::kLogoClip), 1);

  sound.PlayBGM(Bgm::kLobby);
  EXPECT_EQ(engine::audio::Music(), "Music/Lobby");
  platform::preferences::SetInt(SoundManager::kMusicSetting, 0);
  platform::preferences::SetInt(SoundManager::kSoundSetting, 0);
  sound.PlayBGM(Bgm::kLobby);
  EXPECT_EQ(engine::audio::Music(), "");
  // An earlier copy may still be counted here, so the tap is compared with this number, not with
  // zero: 1 must stay 1.
  const int before = engine::audio::PlayingCopies("Sfx/WheelSpin");
  ASSERT_TRUE(Tap("Canvas/LevelUp/Body/Take"));
  EXPECT_EQ(engine::audio::PlayingCopies("Sfx/WheelSpin"), before);
  // The switches live in the preferences, not in the sound manager, so they are removed here to
  // keep the zeros from outlasting the test.
  platform::preferences::Delete(SoundManager::kMusicSetting);
  platform::preferences::Delete(SoundManager::kSoundSetting);
}

}  // namespace
}  // namespace game
