#include "foundation/services/sound/sound_manager.h"

#include <map>

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/scene/behaviour_type.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/state/glabol_data.h"
#include "foundation/tables/Template/static_sfx_table.h"
#include "platform/preferences/preferences.h"

namespace game {

REGISTER_BEHAVIOUR(SoundManager);

namespace {

namespace preferences = platform::preferences;

/// The effects locked out after each start, with the manager whose timer frees them. A mark counts only while that
/// manager lives, so a manager destroyed inside the lock-out takes its marks along instead of silencing the effect
/// for good.
std::map<int, engine::Liveness>& SinglePass() {
  // Besides gems and coins: a surviving monster's blood (14), the aimed rifle (27) and a weapon hit (40), whose
  // names live with the battle's sounds, above this layer.
  static std::map<int, engine::Liveness> marks{
      {Sfx::kExpGain, {}}, {14, {}}, {27, {}}, {40, {}}, {Sfx::kCoinPickup, {}}};
  return marks;
}

}  // namespace

bool SoundManager::IsLockedOut(int seIndex) {
  const auto mark = SinglePass().find(seIndex);
  return mark != SinglePass().end() && mark->second.IsAlive();
}

void SoundManager::OnCreate() { Instance = this; }

void SoundManager::PlaySE(int seIndex) {
  if (preferences::GetInt(kSoundSetting, 1) == 0) return;
  if (const auto mark = SinglePass().find(seIndex); mark != SinglePass().end()) {
    if (mark->second.IsAlive()) return;
    mark->second = Life();
    CallAfter("LockOut", kLockOutSeconds, [this, seIndex] { ClearMark(seIndex); });
  }
  // An id without a row plays nothing.
  const auto* row = Template::static_sfx_table::Tables.Find(seIndex);
  if (!row) return;
  ++effectsStarted;
  engine::audio::Play(row->SfxId);
}

void SoundManager::ClearMark(int seIndex) { SinglePass()[seIndex] = {}; }

void SoundManager::PlayBGM(int bgmIndex) {
  if (preferences::GetInt(kMusicSetting, 1) == 0) {
    clip.clear();
    engine::audio::StopMusic();
    return;
  }
  clip = engine::At(bgmClips, bgmIndex);
  engine::audio::PlayMusic(clip);
}

void SoundManager::SetCurLvBgm() {
  int index = Bgm::kBattle;
  if (GlabolData::CurMapID != 1) {
    // The plain battle track weighs as much as each variant.
    const int r = engine::rng::Stream().Int(0, 1 + Bgm::kBattleVariants);
    index = r == 0 ? Bgm::kBattle : Bgm::kBattleWoods + r - 1;
  }
  curLvFightID = index;
  PlayBGM(index);
  if (preferences::GetInt(kMusicSetting, 1) == 0) return;
  for (const int later : {Bgm::kBoss, Bgm::kWheel}) engine::audio::Prefetch(engine::At(bgmClips, later));
}

}  // namespace game
