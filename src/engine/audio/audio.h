// The game's sound: effects on a pool of mixer channels, one looping music track, and their volumes. Nothing here
// belongs to a scene object, so a sound plays to its end whatever becomes of the one that started it. Without a sound
// device every call is accepted and does nothing: the game plays silently. Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace engine::audio {

/// Effects that can sound at once; when all are busy, the one started longest ago gives way.
constexpr int kEffectChannels = 24;
/// Copies of one effect that may sound at once. More, as when a crowd dies in one frame, are skipped, so that they
/// never stack into a roar.
constexpr int kCopiesOfOneEffect = 3;
/// One music track fades out over this while the next fades in, in milliseconds.
constexpr int kMusicFadeMs = 500;

/// Opens the mixer at 44,100 Hz stereo. Without a device it logs one warning and returns false, and the game plays
/// silently; so it does before `Open` and after `Close`.
bool Open();
/// Stops every sound and frees them.
void Close();
/// True while sound is heard: opened, with a device.
bool IsOpen();

/// Starts a compiled effect, "Sfx/ButtonPress", at `volume` 0..1 of the effects volume. An unknown name is an
/// engine error the first time and silence after.
void Play(std::string_view name, float volume = 1.f);

/// Loops a compiled music track, "Music/Lobby", fading over from the one before; the track that already plays goes
/// on undisturbed.
void PlayMusic(std::string_view name);
/// Reads a compiled sound ahead, on a worker thread, so that playing it later does not stall a frame; nothing without
/// a device.
void Prefetch(std::string_view name);
/// Fades the music out. Effects go on.
void StopMusic();
/// The track that plays, or empty.
const std::string& Music();

// Volumes are 0..1 and apply at once, also to what plays. Muting keeps the volume for when it is undone. Effects
// started while muted are skipped; muted music goes on silently, so that it is in its place when heard again.
void SetEffectsVolume(float volume);
float EffectsVolume();
void SetMusicVolume(float volume);
float MusicVolume();
void MuteEffects(bool muted);
bool EffectsMuted();
void MuteMusic(bool muted);

/// Effects sounding now, and copies of one effect among them.
int PlayingEffects();
int PlayingCopies(std::string_view name);

}  // namespace engine::audio
