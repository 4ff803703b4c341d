// The compiled sounds that the mixer has loaded, by name: each is read the first time it is played and kept. A long
// one (a music track) can be read ahead on a worker thread, so that starting it later does not stall a frame.
#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace engine::audio {

class SoundBank {
 public:
  SoundBank() = default;
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;
  ~SoundBank();

  /// Loads the sound on first use, or takes the one read ahead (waiting for it if it is not ready yet). An unknown
  /// or unreadable one is an engine error the first time and absent (null) after that, so that a missing sound is
  /// reported once and never stops the game.
  Mix_Chunk* Find(std::string_view name);
  /// Starts reading the sound on a worker thread, unless it is loaded or being read already.
  void Prefetch(std::string_view name);
  /// Only what is already loaded; null otherwise.
  Mix_Chunk* Loaded(std::string_view name) const;
  /// Frees every sound, after the ones being read ahead are in. The mixer must not be playing them.
  void Clear();

 private:
  struct Free {
    void operator()(Mix_Chunk* chunk) const;
  };
  using Chunk = std::unique_ptr<Mix_Chunk, Free>;
  /// A sound read from the content, or why it could not be.
  struct Read {
    Chunk chunk;
    std::string error;
  };
  static Read Load(const std::string& name);

  std::map<std::string, Chunk, std::less<>> sounds;
  std::map<std::string, std::future<Read>, std::less<>> reading;
};

}  // namespace engine::audio
