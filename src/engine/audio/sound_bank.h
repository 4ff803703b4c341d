// The compiled sounds that the mixer has loaded, by name: each is read the first time it is played and kept.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace engine::audio {

class SoundBank {
 public:
  /// Loads the sound on first use. An unknown or unreadable one is an engine error the first time and absent
  /// (null) after that, so that a missing sound is reported once and never stops the game.
  Mix_Chunk* Find(std::string_view name);
  /// Only what is already loaded; null otherwise.
  Mix_Chunk* Loaded(std::string_view name) const;
  /// Frees every sound. The mixer must not be playing them.
  void Clear();

 private:
  struct Free {
    void operator()(Mix_Chunk* chunk) const;
  };

  std::map<std::string, std::unique_ptr<Mix_Chunk, Free>, std::less<>> sounds;
};

}  // namespace engine::audio
