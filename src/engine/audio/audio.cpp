#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/audio/sound_bank.h"
#include "engine/core/log.h"

namespace engine::audio {
namespace {

constexpr int kFrequency = 44100;
/// Samples a buffer of the device; small enough that an effect starts within about 23 ms.
constexpr int kBufferSamples = 1024;
/// The track that plays and the one that fades out beside it.
constexpr int kMusicChannels = 2;
constexpr int kFirstEffect = kMusicChannels;

struct Mixer {
  bool open = false;
  SoundBank sounds;

  float effectsVolume = 1.f;
  float musicVolume = 1.f;
  bool effectsMuted = false;
  bool musicMuted = false;

  /// Of each effect channel: the volume its effect was started at, and when it started, counted in plays, which
  /// tells the oldest even of effects started in the same millisecond.
  std::array<float, kEffectChannels> playVolumes{};
  std::array<std::uint64_t, kEffectChannels> startedAt{};
  std::uint64_t plays = 0;

  /// The channel of the track that plays; the other one may still be fading out. What each holds, by name.
  int musicChannel = 0;
  std::array<std::string, kMusicChannels> musicOnChannel;
  /// Empty once stopped, while its channel fades out.
  std::string music;
};

Mixer& State() {
  static Mixer mixer;
  return mixer;
}

int Level(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

int EffectLevel(float playVolume) {
  const Mixer& mixer = State();
  return mixer.effectsMuted ? 0 : Level(playVolume * mixer.effectsVolume);
}

void ApplyEffectsVolume() {
  Mixer& mixer = State();
  if (!mixer.open) return;
  for (int i = 0; i < kEffectChannels; ++i) Mix_Volume(kFirstEffect + i, EffectLevel(mixer.playVolumes[i]));
}

/// Music is levelled on its sounds, since fading takes over the volume of its channels.
void ApplyMusicVolume() {
  Mixer& mixer = State();
  if (!mixer.open) return;
  const int level = mixer.musicMuted ? 0 : Level(mixer.musicVolume);
  for (const std::string& name : mixer.musicOnChannel) {
    if (Mix_Chunk* chunk = mixer.sounds.Loaded(name)) Mix_VolumeChunk(chunk, level);
  }
}

bool Sounds(int channel, const Mix_Chunk* chunk) { return Mix_Playing(channel) && Mix_GetChunk(channel) == chunk; }

int Copies(const Mix_Chunk* chunk) {
  int copies = 0;
  for (int channel = kFirstEffect; channel < kFirstEffect + kEffectChannels; ++channel) {
    copies += Sounds(channel, chunk);
  }
  return copies;
}

/// A free effect channel, or else the one whose effect started longest ago.
int EffectChannel() {
  const Mixer& mixer = State();
  int oldest = kFirstEffect;
  for (int i = 0; i < kEffectChannels; ++i) {
    if (!Mix_Playing(kFirstEffect + i)) return kFirstEffect + i;
    if (mixer.startedAt[i] < mixer.startedAt[oldest - kFirstEffect]) oldest = kFirstEffect + i;
  }
  return oldest;
}

}  // namespace

bool Open() {
  Mixer& mixer = State();
  if (mixer.open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogWarning(fmt::format("there is no sound device, so the game plays silently: {}", SDL_GetError()));
    return false;
  }
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
    LogWarning(fmt::format("the sound device cannot be opened, so the game plays silently: {}", Mix_GetError()));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kMusicChannels + kEffectChannels);
  mixer.open = true;
  ApplyEffectsVolume();
  return true;
}

void Close() {
  Mixer& mixer = State();
  if (!mixer.open) return;
  Mix_HaltChannel(-1);
  mixer.sounds.Clear();
  mixer.musicOnChannel = {};
  mixer.music.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  mixer.open = false;
}

bool IsOpen() { return State().open; }

void Play(std::string_view name, float volume) {
  Mixer& mixer = State();
  if (!mixer.open) return;
  Mix_Chunk* chunk = mixer.sounds.Find(name);
  if (!chunk || mixer.effectsMuted || Copies(chunk) >= kCopiesOfOneEffect) return;
  const int channel = EffectChannel();
  mixer.playVolumes[channel - kFirstEffect] = std::clamp(volume, 0.f, 1.f);
  mixer.startedAt[channel - kFirstEffect] = ++mixer.plays;
  Mix_Volume(channel, EffectLevel(volume));
  Mix_PlayChannel(channel, chunk, 0);
}

void PlayMusic(std::string_view name) {
  Mixer& mixer = State();
  if (!mixer.open || name == mixer.music) return;
  Mix_Chunk* chunk = mixer.sounds.Find(name);
  if (!chunk) return;
  if (Mix_Playing(mixer.musicChannel)) Mix_FadeOutChannel(mixer.musicChannel, kMusicFadeMs);
  mixer.musicChannel = (mixer.musicChannel + 1) % kMusicChannels;
  mixer.musicOnChannel[mixer.musicChannel] = name;
  ApplyMusicVolume();
  // A fade in rises to the channel's volume, so that stays full; the level is the sound's.
  Mix_Volume(mixer.musicChannel, MIX_MAX_VOLUME);
  Mix_FadeInChannel(mixer.musicChannel, chunk, -1, kMusicFadeMs);
  mixer.music = name;
}

void Prefetch(std::string_view name) {
  Mixer& mixer = State();
  if (mixer.open) mixer.sounds.Prefetch(name);
}

void StopMusic() {
  Mixer& mixer = State();
  if (!mixer.open || mixer.music.empty()) return;
  Mix_FadeOutChannel(mixer.musicChannel, kMusicFadeMs);
  mixer.music.clear();
}

const std::string& Music() { return State().music; }

void SetEffectsVolume(float volume) {
  State().effectsVolume = std::clamp(volume, 0.f, 1.f);
  ApplyEffectsVolume();
}

float EffectsVolume() { return State().effectsVolume; }

void SetMusicVolume(float volume) {
  State().musicVolume = std::clamp(volume, 0.f, 1.f);
  ApplyMusicVolume();
}

float MusicVolume() { return State().musicVolume; }

void MuteEffects(bool muted) {
  State().effectsMuted = muted;
  ApplyEffectsVolume();
}

bool EffectsMuted() { return State().effectsMuted; }

void MuteMusic(bool muted) {
  State().musicMuted = muted;
  ApplyMusicVolume();
}

int PlayingEffects() {
  if (!State().open) return 0;
  int playing = 0;
  for (int channel = kFirstEffect; channel < kFirstEffect + kEffectChannels; ++channel) playing += Mix_Playing(channel);
  return playing;
}

int PlayingCopies(std::string_view name) {
  const Mixer& mixer = State();
  const Mix_Chunk* chunk = mixer.open ? mixer.sounds.Loaded(name) : nullptr;
  return chunk ? Copies(chunk) : 0;
}

}  // namespace engine::audio
