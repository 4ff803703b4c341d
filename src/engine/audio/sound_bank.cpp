#include "engine/audio/sound_bank.h"

#include <SDL_mixer.h>

#include <exception>

#include "engine/core/error.h"
#include "engine/core/resources.h"

namespace engine::audio {

void SoundBank::Free::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

SoundBank::~SoundBank() { Clear(); }

SoundBank::Read SoundBank::Load(const std::string& name) {
  // The content is mounted read-only and the conversion to the mixer's format reads only its settings, so this runs
  // on any thread.
  Read read;
  std::string bytes;
  try {
    bytes = resources::Read("sound", name);
  } catch (const std::exception& error) {
    read.error = error.what();
    return read;
  }
  read.chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  if (!read.chunk) read.error = Mix_GetError();
  return read;
}

Mix_Chunk* SoundBank::Find(std::string_view name) {
  if (const auto known = sounds.find(name); known != sounds.end()) return known->second.get();
  Read read;
  if (const auto ahead = reading.find(name); ahead != reading.end()) {
    read = ahead->second.get();
    reading.erase(ahead);
  } else {
    read = Load(std::string(name));
  }
  // Listed even when it failed, so that a sound that fails is reported only this once.
  Chunk& sound = sounds[std::string(name)];
  sound = std::move(read.chunk);
  if (!sound) Fail("the sound \"{}\" cannot be read: {}", name, read.error);
  return sound.get();
}

void SoundBank::Prefetch(std::string_view name) {
  if (sounds.contains(name) || reading.contains(name)) return;
  reading.emplace(std::string(name), std::async(std::launch::async, [name = std::string(name)] { return Load(name); }));
}

Mix_Chunk* SoundBank::Loaded(std::string_view name) const {
  const auto known = sounds.find(name);
  return known == sounds.end() ? nullptr : known->second.get();
}

void SoundBank::Clear() {
  // Each future's destructor waits for its read; the chunk it made is freed with it.
  reading.clear();
  sounds.clear();
}

}  // namespace engine::audio
