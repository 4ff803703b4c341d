// The sounds stage: each content/sounds/**/*.yaml becomes the sound resource of its path, "Sfx/ButtonPress", as a
// 16-bit PCM WAV. content/sounds/README.md describes the sources.
#include <fmt/core.h>

#include "content/sounds/sound_source.h"
#include "content/sounds/synth.h"
#include "content/sounds/wav.h"
#include "content/stage.h"
#include "content/yaml.h"

namespace content {
namespace {

/// FNV-1a: each sound's noise comes from its own name, so that renaming one never changes another.
std::uint64_t NameSeed(std::string_view name) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
  return hash;
}

void CompileSound(Stage& stage, const std::string& source) {
  const engine::Node document = ReadYaml(stage, source);
  const std::string name = ResourceName(source);
  const sounds::Rendering rendering = sounds::IsMusic(document) ? sounds::RenderMusic(document, NameSeed(name))
                                                                : sounds::RenderEffect(document, NameSeed(name));
  const std::vector<std::int16_t> pcm = sounds::Normalise(rendering.samples, rendering.peakDb);
  if (std::ranges::all_of(pcm, [](std::int16_t sample) { return sample == 0; })) document.Refuse("the sound is silent");
  stage.Emit("sound", name, sounds::EncodeWav(pcm, rendering.channels, sounds::kSampleRate));
}

}  // namespace

void CompileSounds(Stage& stage) {
  for (const std::string& source : stage.Sources("sounds", ".yaml")) stage.Try([&] { CompileSound(stage, source); });
}

}  // namespace content
