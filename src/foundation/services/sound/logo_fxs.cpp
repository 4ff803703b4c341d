/*
 * Hands the clip straight to the engine, without reading SoundManager's kSoundSetting.
 */
#include "foundation/services/sound/logo_fxs.h"

#include "engine/audio/audio.h"
#include "engine/scene/behaviour_type.h"

namespace game {

REGISTER_BEHAVIOUR(LogoFxs);

void LogoFxs::Play() { engine::audio::Play(kLogoClip); }

}  // namespace game
