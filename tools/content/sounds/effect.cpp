// Sound effects: voices layered at their start offsets into one mono sound.
#include <fmt/core.h>

#include <algorithm>

#include "content/sounds/echo.h"
#include "content/sounds/sound_source.h"
#include "content/sounds/source_reading.h"
#include "content/sounds/synth.h"

namespace content::sounds {
namespace {

using engine::Node;

/// Seconds of the fade that closes every effect, so that a cut echo tail never clicks.
constexpr double kClosingFade = 0.005;

// A voice with the strike that sets it going. Its end counts seconds from the start of the effect,
// so it includes the voice's start offset but no echo.
struct Layer {
  Voice voice;
  Strike strike;
  double end = 0.;
};

std::vector<Layer> ReadLayers(const Node& voices, std::uint64_t seed) {
  if (voices.AsList().empty()) voices.Refuse("an effect needs at least one voice");
  std::vector<Layer> layers;
  for (const Node& item : voices.items) {
    Layer& layer = layers.emplace_back(Layer{.voice = ReadVoice(item, /*needsPitch=*/true)});
    // The layer is already in the list here, so the first one gets seed + 1, the second seed + 2,
    // and two noise voices differ. The strike's frequency stays 0, since each tone voice was made
    // to bring its own pitch.
    layer.strike = {.held = NaturalHold(layer.voice.envelope), .seed = seed + layers.size()};
    layer.end = layer.voice.start + VoiceSeconds(layer.voice, layer.strike);
    if (layer.end > kLongestEffect) {
      item.Refuse(
          fmt::format("this voice ends after {:.2f} s; an effect lasts at most {} s", layer.end, kLongestEffect));
    }
  }
  return layers;
}

void CloseWithFade(std::vector<float>& samples) {
  const long fade = std::min(SampleCount(kClosingFade), static_cast<long>(std::ssize(samples)));
  // Counts back from the end: i = 0 silences the last sample, and earlier ones keep more of their
  // level.
  for (long i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

}  // namespace

bool IsMusic(const Node& document) {
  return document.Find("tempo") || document.Find("instruments") || document.Find("patterns") || document.Find("loop");
}

double ReadPeak(const Node& document) { return Number(document, "peak", -3., -24., -1.); }

Rendering RenderEffect(const Node& document, std::uint64_t seed) {
  CheckKeys(document, {"voices", "peak", "echo"}, "a sound effect");
  const std::vector<Layer> layers = ReadLayers(document["voices"], seed);
  const Echo echo = document.Find("echo") ? ReadEcho(document["echo"]) : Echo{};
  // The maximum needs at least one layer, which ReadLayers ensures. A last voice ending at 1 s
  // with an echo of delay 0.25 and feedback 0.5 gives 10 repeats, so 1 + 2.5 = 3.5 s.
  const double seconds = std::ranges::max(layers, {}, &Layer::end).end + EchoTail(echo);
  // Each layer alone already fits the limit, so only an echo can get here, and the key exists to
  // be refused.
  if (seconds > kLongestEffect) {
    document["echo"].Refuse(fmt::format("its repeats make the effect last {:.2f} s; an effect lasts at most {} s",
                                        seconds, kLongestEffect));
  }

  Rendering rendering{.channels = 1, .samples = std::vector<float>(SampleCount(seconds)), .peakDb = ReadPeak(document)};
  for (const Layer& layer : layers) {
    const std::vector<float> voice = RenderVoice(layer.voice, layer.strike);
    const long start = SampleCount(layer.voice.start);
    // Offset and length are rounded apart from the total, so a voice may reach a sample past the
    // end: 10.5 and 10.5 samples round to 11 + 11 = 22, their sum to 21.
    for (long i = 0; i < std::ssize(voice) && start + i < std::ssize(rendering.samples); ++i) {
      rendering.samples[start + i] += voice[i];
    }
  }
  AddEcho(echo, 1, /*looped=*/false, rendering.samples);
  // Has to follow the echo, whose repeats would otherwise sound on into the last sample.
  CloseWithFade(rendering.samples);
  return rendering;
}

}  // namespace content::sounds
