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
/// A boss arrives: the sting under its name banner. (The result screens' victory is its own id.)
inline constexpr int kVictory = 19;
/// A red line flashes where a boss is about to charge.
inline constexpr int kBossWarning = 20;
/// A boss's single shot.
inline constexpr int kBossShot = 22;
/// The hero's health reaches 0.
inline constexpr int kHeroDown = 24;
inline constexpr int kRewardReveal = 45;
/// A box bursts open in the lobby.
inline constexpr int kBoxOpen = 48;
/// A newly opened lobby feature is announced.
inline constexpr int kUnlockNotice = 49;
/// The prize wheel starts to spin.
inline constexpr int kWheelSpin = 51;
/// An altar rises on the field.
inline constexpr int kAltarAppear = 52;
/// The hero reaches a field chest.
inline constexpr int kChestPickup = 53;
/// A gold coin reaches the hero.
inline constexpr int kCoinPickup = 66;
/// A boss lands or smashes the ground.
inline constexpr int kBossSlam = 67;
/// A boss's beams light up.
inline constexpr int kBossLaser = 68;
/// A boss's shield breaks, or goes up.
inline constexpr int kShieldBreak = 69;
inline constexpr int kShieldUp = 70;
/// A boss flies into a rage.
inline constexpr int kBossRage = 71;
/// A stone of the field crumbles.
inline constexpr int kStoneBreak = 72;
/// A boss digs into the ground or bursts out of it.
inline constexpr int kBossBurrow = 73;
inline constexpr int kBossTornado = 74;
inline constexpr int kBossLeap = 75;
/// A boss sends a flying blade.
inline constexpr int kBladeThrow = 76;
inline constexpr int kEggBurst = 77;
inline constexpr int kLightBallBurst = 78;
/// A boss calls its balls of light.
inline constexpr int kLightBallCall = 79;
}  // namespace Sfx

/// Indices into `SoundManager::bgmClips`.
namespace Bgm {
inline constexpr int kBattle = 0;
inline constexpr int kBoss = 1;
inline constexpr int kLobby = 2;
inline constexpr int kWheel = 3;
/// The first of the battle tracks after `kBattle`, which follow it in a row.
inline constexpr int kBattleWoods = 4;
inline constexpr int kBattleVariants = 4;
}  // namespace Bgm

}  // namespace game
