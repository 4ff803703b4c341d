#include "engine/audio/sound_bank.h"

#include <SDL_mixer.h>

#include "engine/core/error.h"
#include "engine/core/resources.h"

namespace engine::audio {

void SoundBank::Free::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

Mix_Chunk* SoundBank::Find(std::string_view name) {
  if (const auto known = sounds.find(name); known != sounds.end()) return known->second.get();
  // Listed before loading, so that a sound that fails is reported only this once.
  auto& sound = sounds[std::string(name)];
  const std::string bytes = resources::Read("sound", name);
  sound.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  if (!sound) Fail("the sound \"{}\" cannot be read: {}", name, Mix_GetError());
  return sound.get();
}

Mix_Chunk* SoundBank::Loaded(std::string_view name) const {
  const auto known = sounds.find(name);
  return known == sounds.end() ? nullptr : known->second.get();
}

void SoundBank::Clear() { sounds.clear(); }

}  // namespace engine::audio
