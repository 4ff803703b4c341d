// A bare sound service: it loops the music clip it holds and ignores effects. Nothing in the game uses it; the
// game's sound is `SoundManager`.
#pragma once

#include <string>

#include "engine/core/fields.h"
#include "foundation/framework/vosk_singleton.h"

namespace game {

class VoskSound : public VoskSingleton<VoskSound> {
 public:
  /// The music clip its source holds.
  std::string clip;
  bool loop = false;
  FIELDS(clip, loop)

  void PlaySoundFX(int id, float volScale) {
    static_cast<void>(id);
    static_cast<void>(volScale);
  }
  /// Plays the held clip, whatever the id.
  void PlaySoundBGM(int id);

 protected:
  void Setup() override;
};

}  // namespace game
