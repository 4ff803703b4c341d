/*
 * Compiles small YAML sounds in a temporary content folder and checks the WAV data that comes out:
 * format, length, pitch, peak and how a music loop's end meets its start. A test writes its
 * sources, runs the stage and then decodes the resource from disk, so Sound needs a finished run
 * before it. Bad sources take the same path, but there the fault texts are compared. The last test
 * leaves the fixture aside and measures the sounds in the mounted resources.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/resources.h"
#include "tools/content/stage_fixture.h"
#include "tools/content/wav_reading.h"

namespace content {
namespace {

/// 16-bit full scale at so many dB below it.
int FullScaleAt(double db) { return static_cast<int>(std::lround(32767 * std::pow(10., db / 20.))); }

/// Where a channel crosses zero upwards, between two frames; a steady tone crosses once a cycle.
int RisingCrossings(const DecodedWav& wav, long fromFrame, long toFrame) {
  int crossings = 0;
  for (long frame = fromFrame; frame + 1 < toFrame; ++frame) {
    // Samples of the channels are interleaved, so frame * channels is the first channel. Testing
    // below zero and then at or above it counts a crossing once even when a sample is exactly 0.
    // The last frame read is toFrame - 1, so toFrame may equal the frame count.
    crossings += wav.samples[frame * wav.channels] < 0 && wav.samples[(frame + 1) * wav.channels] >= 0;
  }
  return crossings;
}

class SoundsStage : public StageFixture {
 protected:
  DecodedWav Sound(std::string_view name) const { return DecodeWav(Output("sound", name)); }
};

TEST_F(SoundsStage, WritesAnEffectAsMonoPcmAtItsPitchAndPeak) {
  // The second voice is quiet, an octave higher, and starts inside the window where crossings are
  // counted below. It must neither add crossings nor lengthen the sound past the first voice.
  Write("sounds/Sfx/Tone.yaml",
        "peak: -6\n"
        "voices:\n"
        "  - {wave: sine, pitch: A4, length: 0.5, envelope: {attack: 0.01, release: 0.1}}\n"
        "  - {wave: sine, pitch: A5, start: 0.2, gain: 0.1, length: 0.05}\n");
  // An assertion rather than an expectation, because without a clean compile there may be no
  // output to read below.
  ASSERT_EQ(Run("sounds", CompileSounds), std::vector<std::string>{});
  EXPECT_EQ(Manifest("sounds"), "sound\tSfx/Tone\tsound/Sfx/Tone.bin\n");

  const DecodedWav wav = Sound("Sfx/Tone");
  ASSERT_TRUE(wav.valid);
  EXPECT_EQ(wav.channels, 1);
  EXPECT_EQ(wav.rate, 44100);
  EXPECT_EQ(wav.bits, 16);
  // Held for 0.5 s and released over 0.1 s.
  EXPECT_EQ(wav.Frames(), 26460);
  // -6 dB is 32767 * 10^(-6/20), about 16422. One unit of slack allows for rounding to whole
  // samples.
  EXPECT_NEAR(wav.Peak(), FullScaleAt(-6), 1);
  // 440 cycles a second, over the 0.3 s from 0.1 s to 0.4 s.
  EXPECT_NEAR(RisingCrossings(wav, 4410, 17640), 132, 1);
  // 50 is about 0.3 % of the peak: the envelope must bring the sound up from rest and back to it,
  // or the ends would click.
  EXPECT_LT(std::abs(wav.samples.front()), 50);
  EXPECT_LT(std::abs(wav.samples.back()), 50);
}

// Both bars add up to four beats: 2 + 1 + 1 in the first, and 1 + 1 + 1 + 1 in the second, where
// the final C3 has no length and counts as one beat.
TEST_F(SoundsStage, WritesMusicAsAStereoLoopWhoseEndRunsIntoItsStart) {
  // The last note is held up to the loop's end and its release and echoes ring on into the start; the instrument is
  // panned hard left.
  Write("sounds/Music/Loop.yaml",
        "tempo: 120\n"
        "echo: {delay: 0.3, feedback: 0.4, mix: 0.4}\n"
        "instruments:\n"
        "  organ:\n"
        "    pan: -1\n"
        "    voices: [{wave: triangle, lowpass: 800, envelope: {attack: 0.05, release: 0.4}}]\n"
        "patterns:\n"
        "  tune:\n"
        "    instrument: organ\n"
        "    bars: [\"C3:2 G2:1 -:1\", \"-:1 E3:1 -:1 C3\"]\n"
        "loop:\n"
        "  - [tune]\n");
  ASSERT_EQ(Run("sounds", CompileSounds), std::vector<std::string>{});

  const DecodedWav wav = Sound("Music/Loop");
  ASSERT_TRUE(wav.valid);
  EXPECT_EQ(wav.channels, 2);
  EXPECT_EQ(wav.rate, 44100);
  // Two bars of four beats at two beats a second.
  EXPECT_EQ(wav.Frames(), 4 * 44100);
  // The source sets no peak, so this checks the level that music gets by default: -3 dB, about
  // 23197.
  EXPECT_NEAR(wav.Peak(), FullScaleAt(-3), 1);
  int loudestRight = 0;
  for (long frame = 0; frame < wav.Frames(); ++frame) {
    // In stereo the left sample is at 2 * frame and the right one after it. With the instrument
    // panned hard left the right side must be exactly 0, echoes included.
    loudestRight = std::max(loudestRight, std::abs(wav.samples[2 * frame + 1]));
  }
  EXPECT_EQ(loudestRight, 0);
  // A note cut at the end would jump by thousands; a steady C3 moves by about 200 a sample.
  EXPECT_LT(wav.SeamStep(), 300);
  // The fixed limit above suits this one note; comparing the seam with the steps around it ties
  // the limit to the sound itself.
  EXPECT_LE(wav.SeamStep(), wav.LargestStepNearEnds(441));
}

TEST_F(SoundsStage, RefusesEachFaultWithItsFileAndLine) {
  const std::string tone = "voices:\n  - {wave: sine, pitch: C5}\n";
  const std::string music =
      "tempo: 100\n"
      "instruments:\n"
      "  keys:\n"
      "    voices: [{wave: sine}]\n";
  // Some expected faults are worked out from the source. A voice that starts at 9.9 s and lasts 1
  // s ends at 10.95 s, because 0.05 s of release is added when none is given. Sixteen beats at
  // tempo 30 take 32 s, so three such sections make 96 s. Two bars do not divide a section of
  // three.
  const struct {
    std::string text;
    std::string fault;
  } cases[] = {
      {tone + "volume: 2\n", "x.yaml:3: volume: unknown key of a sound effect; it takes voices, peak, echo"},
      {"voices:\n  - wave: sine\n    pitch: C5\n    wobble: 1\n", "x.yaml:4: wobble: unknown key of a voice"},
      {"voices:\n  - {wave: sine, pitch: C5, envelope: {attack: 0.1, hold: 1}}\n",
       "x.yaml:2: hold: unknown key of an envelope"},
      {"voices:\n  - {wave: sine}\n", "x.yaml:2: a tone voice needs a pitch"},
      {"voices:\n  - {wave: hum, pitch: C5}\n", "x.yaml:2: wave: \"hum\" is no wave"},
      {"voices:\n  - {pitch: H4}\n", "x.yaml:2: pitch: \"H4\" is no note"},
      {"voices:\n  - {pitch: C#}\n", "x.yaml:2: pitch: \"C#\" is no note"},
      {"voices:\n  - {pitch: C5, length: -0.5}\n", "x.yaml:2: length: -0.5 is negative"},
      {"voices:\n  - {pitch: C5, gain: 0}\n", "x.yaml:1: the sound is silent"},
      {"voices:\n  - {pitch: C5, length: 2}\n  - {pitch: C5, start: 9.9, length: 1}\n",
       "x.yaml:3: this voice ends after 10.95 s; an effect lasts at most 10 s"},
      {"voices: []\n", "x.yaml:1: voices: an effect needs at least one voice"},
      {music + "patterns:\n  a:\n    instrument: keys\n    bars:\n      - C4 D4 E4 F4\n      - C4 H4:3\n",
       "x.yaml:10: \"H4\" is no note"},
      {music + "patterns:\n  a:\n    instrument: keys\n    bars:\n      - C4:-1 D4:5\n",
       "x.yaml:9: C4:-1: the length is negative"},
      {music + "patterns:\n  a:\n    instrument: keys\n    bars:\n      - C4:two D4\n",
       "x.yaml:9: C4:two: \"two\" is no length in beats"},
      {music + "patterns:\n  a:\n    instrument: keys\n    bars:\n      - C4 D4 E4\n",
       "x.yaml:9: the bar holds 3 beats, not 4"},
      {music + "patterns:\n  a:\n    instrument: keys\n    bars:\n      - \" \"\n", "x.yaml:9: an empty bar"},
      {music + "patterns:\n  a:\n    instrument: keys\n    bars: []\n",
       "x.yaml:8: bars: the pattern is empty: give it at least one bar"},
      {music + "patterns:\n  a:\n    instrument: keys\n    bars: [x:4]\n",
       "x.yaml:8: a hit, x, needs an instrument whose voices all have a pitch"},
      {music + "patterns:\n  a: {instrument: flute, bars: [C4:4]}\n",
       "x.yaml:6: instrument: there is no instrument \"flute\""},
      {music + "patterns:\n  a: {instrument: keys, bars: [C4:4]}\nloop:\n  - [a, b]\n",
       "x.yaml:8: there is no pattern \"b\""},
      {music + "patterns:\n  a: {instrument: keys, bars: [C4:4, C4:4, C4:4]}\n  b: {instrument: keys, bars: [C4:4, "
               "C4:4]}\nloop:\n  - [a, b]\n",
       "x.yaml:9: its 2 bars do not repeat evenly through the section's 3"},
      {music + "patterns:\n  a: {instrument: keys, bars: [C4:4]}\nloop: []\n", "x.yaml:7: loop: the loop is empty"},
      {"tempo: 30\nbeats: 16\ninstruments:\n  k: {voices: [{}]}\npatterns:\n  a: {instrument: k, bars: [C4:16]}\n"
       "loop: [[a], [a], [a]]\n",
       "x.yaml:7: loop: the loop lasts 96.0 s; music lasts at most 90 s"},
  };
  for (const auto& [text, fault] : cases) {
    // Starts the case from an empty folder, so that the check for a missing output folder below
    // cannot be upset by an earlier case.
    std::filesystem::remove_all(root);
    Write("sounds/x.yaml", text);
    const std::vector<std::string> faults = Run("sounds", CompileSounds);
    // Exactly one fault is wanted, so a mistake must not set off follow-up faults. The assertion
    // also guards faults[0], and it ends the whole test at the first case that misses.
    ASSERT_EQ(faults.size(), 1u) << fault;
    // Comparing the beginning lets a case leave out the tail of a long message, such as the list
    // of keys a voice takes.
    EXPECT_TRUE(faults[0].starts_with("content/sounds/" + fault)) << faults[0];
    // A refused source must not leave a half-made resource behind.
    EXPECT_FALSE(std::filesystem::exists(root / "output" / "sound")) << fault;
  }
}

// Both sources use noise, where any randomness that differs between runs would show up as
// different bytes.
TEST_F(SoundsStage, WritesTheSameBytesOnEveryRun) {
  Write("sounds/Hiss.yaml", "voices:\n  - {wave: noise, lowpass: {from: 500, to: 4000}, length: 0.2}\n");
  // With step 0.5 the eight hits fill 8 * 0.5 = 4 beats, a full bar.
  Write("sounds/Beat.yaml",
        "tempo: 140\n"
        "instruments:\n"
        "  hat: {voices: [{wave: noise, highpass: 6000, envelope: {decay: 0.03, sustain: 0}}]}\n"
        "patterns:\n"
        "  hats: {instrument: hat, step: 0.5, bars: [x x x x x x x x]}\n"
        "loop: [[hats]]\n");
  ASSERT_EQ(Run("sounds", CompileSounds), std::vector<std::string>{});
  const std::string hiss = Output("sound", "Hiss");
  const std::string beat = Output("sound", "Beat");
  // Removes the results but keeps the sources, so the second run has to write both files again
  // instead of leaving the old ones to be compared with themselves.
  std::filesystem::remove_all(root / "output");
  ASSERT_EQ(Run("sounds", CompileSounds), std::vector<std::string>{});
  EXPECT_EQ(Output("sound", "Hiss"), hiss);
  EXPECT_EQ(Output("sound", "Beat"), beat);
  // Two silent files would be equal as well, so the noise must be heard.
  EXPECT_GT(DecodeWav(hiss).Peak(), 0);
}

// The sounds that the build compiled from content/sounds: each must sit below full scale, start and end at rest, and
// each music loop must meet its start without a click.
TEST(StarterSounds, SitBelowFullScaleStartAndEndAtRestAndLoopWithoutAClick) {
  ASSERT_TRUE(engine::resources::Mount());
  const std::vector<std::string> names = engine::resources::Names("sound");
  // These names must be present; the loop after this one measures whatever sounds are there,
  // listed or not.
  for (const char* name : {"Sfx/ButtonPress", "Sfx/ButtonBack", "Sfx/RewardCoin", "Sfx/GemPickup", "Sfx/HeroHurt",
                           "Sfx/MonsterPop", "Sfx/CardPick", "Sfx/ChestOpen", "Sfx/BossWarning", "Sfx/Victory",
                           "Sfx/Defeat", "Music/Lobby", "Music/Battle"}) {
    EXPECT_TRUE(std::ranges::count(names, name)) << name;
  }
  for (const std::string& name : names) {
    const DecodedWav wav = DecodeWav(engine::resources::Read("sound", name));
    ASSERT_TRUE(wav.valid) << name;
    // The peak must lie between about 8231 (-12 dB) and 29204 (-1 dB), which keeps sounds from
    // clipping and from being far quieter than the others.
    EXPECT_LE(wav.Peak(), FullScaleAt(-1)) << name;
    EXPECT_GE(wav.Peak(), FullScaleAt(-12)) << name;
    // The name's prefix picks the rules. Music is held to a smooth seam and not to silent ends,
    // since its end runs into its start; an effect plays once and has to begin and end near zero.
    if (name.starts_with("Music/")) {
      EXPECT_EQ(wav.channels, 2) << name;
      // Frames are counted per channel, so frames divided by the rate is the length: 20 to 90 s.
      EXPECT_GE(wav.Frames(), 20 * wav.rate) << name;
      EXPECT_LE(wav.Frames(), 90 * wav.rate) << name;
      EXPECT_LE(wav.SeamStep(), wav.LargestStepNearEnds(441)) << name;
    } else {
      EXPECT_EQ(wav.channels, 1) << name;
      EXPECT_LE(std::abs(wav.samples.front()), 64) << name;
      EXPECT_LE(std::abs(wav.samples.back()), 64) << name;
    }
  }
}

}  // namespace
}  // namespace content
