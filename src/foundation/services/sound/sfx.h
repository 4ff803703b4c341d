// The sound-table ids and music indices the game names. Each id is a row of `static_sfx_table`.
#pragma once

namespace game {

namespace Sfx {
/// Coins and gems flying to their counters in the lobby.
inline constexpr int kCoinFly = 9;
inline constexpr int kGemFly = 10;
inline constexpr int kButtonPress = 32;
inline constexpr int kButtonBack = 33;
/// Every gathered gem: locked out for a moment, as gems come in bursts.
inline constexpr int kExpGain = 11;
inline constexpr int kHeroHurt = 13;
inline constexpr int kHeal = 15;
/// The hero touches a magnet.
inline constexpr int kMagnetPickup = 18;
inline constexpr int kVictory = 19;
inline constexpr int kBossWarning = 20;
/// A boss's single shot.
inline constexpr int kBossShot = 22;
/// The hero's health reaches 0.
inline constexpr int kHeroDown = 24;
inline constexpr int kMonsterPop = 27;
inline constexpr int kRewardReveal = 45;
/// A newly opened lobby feature is announced.
inline constexpr int kUnlockNotice = 49;
inline constexpr int kLevelUp = 51;
/// An altar rises on the field.
inline constexpr int kAltarAppear = 52;
/// The hero reaches a field chest.
inline constexpr int kChestPickup = 53;
/// A gold coin reaches the hero.
inline constexpr int kCoinPickup = 66;
/// A boss digs into the ground or bursts out of it.
inline constexpr int kBossBurrow = 67;
/// A boss's strike or landing on the ground.
inline constexpr int kBossSlam = 68;
inline constexpr int kBossTornado = 69;
inline constexpr int kBossLeap = 70;
/// A boss sends a flying blade.
inline constexpr int kBladeThrow = 71;
inline constexpr int kEggBurst = 72;
inline constexpr int kLightBallBurst = 73;
/// A boss calls its balls of light.
inline constexpr int kLightBallCall = 74;
}  // namespace Sfx

/// Indices into `SoundManager::bgmClips`.
namespace Bgm {
inline constexpr int kBattle = 0;
inline constexpr int kBoss = 1;
inline constexpr int kLobby = 2;
inline constexpr int kWheel = 3;
}  // namespace Bgm

}  // namespace game
