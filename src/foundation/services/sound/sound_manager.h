// Plays the game's effects by their sound-table id and its music by index, obeying the player's sound and music
// switches. A few effects that fire in bursts are locked out for a tenth of a second after each start. Each scene
// with sound carries one; the last one created serves.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace game {

class SoundManager : public engine::Behaviour {
 public:
  /// The last one created.
  static inline engine::Ref<SoundManager> Instance;

  /// Music tracks by index: 0 and 4 to 7 battle, 1 boss fight, 2 lobby, 3 reward wheel.
  std::vector<std::string> bgmClips{"Music/Battle",      "Music/Boss",        "Music/Lobby",       "Music/Wheel",
                                    "Music/BattleWoods", "Music/BattleSands", "Music/BattleFrost", "Music/BattleEmber"};
  FIELDS(bgmClips)

  /// Device preferences, 1 (on) when absent.
  static constexpr const char* kSoundSetting = "soundSetting";
  static constexpr const char* kMusicSetting = "musicSetting";
  /// Game seconds an effect of `singlePass` stays locked after it starts; a paused battle holds it locked.
  static constexpr float kLockOutSeconds = 0.1f;

  void PlaySE(int seIndex);
  void PlayBGM(int bgmIndex);
  /// Chooses the battle music once a battle starts: level 1 always index 0, others 0 or 4 to 7 alike. The boss's and
  /// the wheel's tracks are read ahead then, so that the frame a boss arrives does not wait for its music.
  void SetCurLvBgm();
  /// Back to the battle music chosen at the start.
  void PlayFightBGM() { PlayBGM(curLvFightID); }

  int CurLvFightID() const { return curLvFightID; }
  /// The music track the source holds: empty while music is off.
  const std::string& Clip() const { return clip; }
  /// Effects started by this manager, for the checks of tests.
  int EffectsStarted() const { return effectsStarted; }
  /// Whether that effect would be dropped now.
  static bool IsLockedOut(int seIndex);

 private:
  void OnCreate() override;
  void ClearMark(int seIndex);

  int curLvFightID = 0;
  std::string clip;
  int effectsStarted = 0;
};

}  // namespace game
