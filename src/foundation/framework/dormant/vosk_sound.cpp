/*
 * Sets the loop flag after the base has registered the instance; a music request with no clip held
 * does nothing.
 */
#include "foundation/framework/dormant/vosk_sound.h"

#include "engine/audio/audio.h"
#include "engine/scene/behaviour_type.h"

namespace game {

REGISTER_BEHAVIOUR(VoskSound);

void VoskSound::Setup() {
  VoskSingleton::Setup();
  loop = true;
}

void VoskSound::PlaySoundBGM(int id) {
  static_cast<void>(id);
  if (!clip.empty()) engine::audio::PlayMusic(clip);
}

}  // namespace game
