#include "engine/audio/audio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>

#include "content/sounds/wav.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "temp_folder.h"

namespace engine::audio {
namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;
/// Long enough that nothing ends by itself while a test runs, since the mixer plays in real time.
constexpr int kSeconds = 10;

/// A quiet tone; the mixer only needs the file to be a WAV.
std::string ToneWav(int channels) {
  std::vector<std::int16_t> samples;
  for (int i = 0; i < kSeconds * kRate; ++i) {
    const auto sample = static_cast<std::int16_t>(2000 * std::sin(2 * std::numbers::pi * 220 * i / kRate));
    for (int c = 0; c < channels; ++c) samples.push_back(sample);
  }
  return content::sounds::EncodeWav(samples, channels, kRate);
}

/// Effects "Fx0".."Fx8" and music "TuneA" and "TuneB", mounted from a folder of the test's own.
class Audio : public testing::Test {
 protected:
  void SetUp() override {
    folder = testing_support::MakeTempFolder("hordefall-audio");
    std::string manifest;
    const std::string effect = ToneWav(1);
    const std::string music = ToneWav(2);
    for (int i = 0; i < 9; ++i) Add(manifest, fmt::format("Fx{}", i), effect);
    Add(manifest, "TuneA", music);
    Add(manifest, "TuneB", music);
    WriteFile(folder / "sounds.manifest", manifest);
    ASSERT_TRUE(resources::Mount(folder));
    setenv("SDL_AUDIODRIVER", driver, 1);
    // The settings outlive a close, as the game's do.
    SetEffectsVolume(1.f);
    SetMusicVolume(1.f);
    MuteEffects(false);
    MuteMusic(false);
  }

  void TearDown() override {
    Close();
    SetLogSink({});
    resources::Mount(folder / "none");
    fs::remove_all(folder);
  }

  void Add(std::string& manifest, const std::string& name, const std::string& wav) const {
    WriteFile(folder / "sound" / (name + ".bin"), wav);
    manifest += fmt::format("sound\t{0}\tsound/{0}.bin\n", name);
  }

  /// Channels that play anything, music included.
  static int PlayingChannels() { return Mix_Playing(-1); }

  /// The volume of every playing channel but the music's, which fades on channels 0 and 1.
  static std::vector<int> EffectVolumes() {
    std::vector<int> volumes;
    for (int channel = 2; channel < Mix_AllocateChannels(-1); ++channel) {
      if (Mix_Playing(channel)) volumes.push_back(Mix_Volume(channel, -1));
    }
    return volumes;
  }

  /// The level of the music that plays, which is set on its sound.
  static int MusicLevel() {
    for (int channel = 0; channel < 2; ++channel) {
      if (Mix_Playing(channel) && Mix_FadingChannel(channel) != MIX_FADING_OUT) {
        return Mix_GetChunk(channel)->volume;
      }
    }
    return -1;
  }

  const char* driver = "dummy";
  fs::path folder;
};

TEST_F(Audio, CapsCopiesOfOneEffectAndGivesTheOldestChannelWayWhenAllAreBusy) {
  ASSERT_TRUE(Open());
  for (int i = 0; i < 10; ++i) Play("Fx0");
  EXPECT_EQ(PlayingCopies("Fx0"), kCopiesOfOneEffect);
  EXPECT_EQ(PlayingEffects(), kCopiesOfOneEffect);

  // Three copies each of nine effects ask for 27 channels: the last three take the first effect's.
  for (int i = 1; i < 9; ++i) {
    for (int copy = 0; copy < 3; ++copy) Play(fmt::format("Fx{}", i));
  }
  EXPECT_EQ(PlayingEffects(), kEffectChannels);
  EXPECT_EQ(PlayingCopies("Fx0"), 0);
  EXPECT_EQ(PlayingCopies("Fx1"), 3);
  EXPECT_EQ(PlayingCopies("Fx8"), 3);
}

TEST_F(Audio, LoopsOneMusicTrackAndStopsItWithoutTouchingTheEffects) {
  ASSERT_TRUE(Open());
  Play("Fx0");
  Play("Fx1");
  PlayMusic("TuneA");
  EXPECT_EQ(Music(), "TuneA");
  EXPECT_EQ(PlayingChannels(), 3);
  EXPECT_EQ(PlayingEffects(), 2);

  // The same track again goes on; another fades in while the first fades out beside it.
  PlayMusic("TuneA");
  EXPECT_EQ(PlayingChannels(), 3);
  PlayMusic("TuneB");
  EXPECT_EQ(Music(), "TuneB");
  EXPECT_EQ(PlayingChannels(), 4);

  StopMusic();
  EXPECT_EQ(Music(), "");
  EXPECT_EQ(PlayingEffects(), 2);
  EXPECT_EQ(PlayingCopies("Fx0"), 1);
  EXPECT_EQ(PlayingCopies("Fx1"), 1);
}

TEST_F(Audio, AppliesVolumesAndMutesToWhatPlaysAndWhatStarts) {
  ASSERT_TRUE(Open());
  SetEffectsVolume(0.5f);
  Play("Fx0", 0.5f);
  EXPECT_EQ(EffectVolumes(), std::vector<int>{32});
  SetEffectsVolume(3.f);
  EXPECT_EQ(EffectsVolume(), 1.f);
  EXPECT_EQ(EffectVolumes(), std::vector<int>{64});

  MuteEffects(true);
  Play("Fx1");
  EXPECT_EQ(EffectVolumes(), std::vector<int>{0});
  MuteEffects(false);
  EXPECT_EQ(EffectVolumes(), std::vector<int>{64});

  SetMusicVolume(0.25f);
  PlayMusic("TuneA");
  EXPECT_EQ(MusicLevel(), 32);
  MuteMusic(true);
  EXPECT_EQ(MusicLevel(), 0);
  EXPECT_EQ(Music(), "TuneA");
  MuteMusic(false);
  SetMusicVolume(-1.f);
  EXPECT_EQ(MusicVolume(), 0.f);
  SetMusicVolume(1.f);
  EXPECT_EQ(MusicLevel(), MIX_MAX_VOLUME);
}

TEST_F(Audio, ReportsAnUnknownSoundOnceAndPlaysOn) {
  ASSERT_TRUE(Open());
  PlayMusic("TuneA");
  EXPECT_THROW(Play("Nothing"), Error);
  EXPECT_NO_THROW(Play("Nothing"));
  EXPECT_THROW(PlayMusic("NoTune"), Error);
  EXPECT_NO_THROW(PlayMusic("NoTune"));
  EXPECT_EQ(Music(), "TuneA");
  Play("Fx0");
  EXPECT_EQ(PlayingEffects(), 1);
}

TEST_F(Audio, ATrackReadAheadPlaysAsOneReadWhenPlayedAndAnUnknownOneIsReportedWhenPlayed) {
  ASSERT_TRUE(Open());
  Prefetch("TuneA");
  Prefetch("TuneA");
  Prefetch("NoTune");
  PlayMusic("TuneA");
  EXPECT_EQ(Music(), "TuneA");
  EXPECT_EQ(MusicLevel(), MIX_MAX_VOLUME);
  EXPECT_THROW(PlayMusic("NoTune"), Error);
  EXPECT_NO_THROW(PlayMusic("NoTune"));
  EXPECT_EQ(Music(), "TuneA");
  // A read still under way when the mixer closes is waited for and freed.
  Prefetch("TuneB");
  Close();
  ASSERT_TRUE(Open());
  PlayMusic("TuneB");
  EXPECT_EQ(Music(), "TuneB");
}

class SilentAudio : public Audio {
 protected:
  SilentAudio() { driver = "nosuchdriver"; }
};

TEST_F(SilentAudio, WarnsOnceAndAcceptsEveryCall) {
  std::vector<std::string> warnings;
  SetLogSink([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::Warning) warnings.emplace_back(text);
  });
  const int errors = ErrorCount();
  EXPECT_FALSE(Open());
  EXPECT_FALSE(IsOpen());
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_TRUE(warnings[0].find("plays silently") != std::string::npos) << warnings[0];

  for (int i = 0; i < 5; ++i) Play("Fx0");
  Play("Nothing", 0.5f);
  PlayMusic("TuneA");
  PlayMusic("NoTune");
  StopMusic();
  SetEffectsVolume(0.3f);
  SetMusicVolume(0.6f);
  MuteEffects(true);
  MuteMusic(true);
  EXPECT_EQ(PlayingEffects(), 0);
  EXPECT_EQ(PlayingCopies("Fx0"), 0);
  EXPECT_EQ(Music(), "");
  EXPECT_FLOAT_EQ(MusicVolume(), 0.6f);
  EXPECT_TRUE(EffectsMuted());
  EXPECT_EQ(ErrorCount(), errors);
  EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
}  // namespace engine::audio
