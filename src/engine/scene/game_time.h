// The game's clocks: game time, which the time scale slows or stops, and real time, which it never touches.
#pragma once

#include <cstdint>

namespace engine::game_time {

/// One frame of the loop, in real seconds.
inline constexpr float kFrameSeconds = 1.f / 60.f;

/// This frame's game seconds: the frame times the time scale.
float Delta();
/// This frame's real seconds.
float RealDelta();
/// Game seconds since start-up.
double Now();
/// Real seconds since start-up.
double RealNow();
std::int64_t FrameCount();

float Scale();
/// 0 pauses the game: everything but the fixed step still runs, with a delta of 0.
void SetScale(float scale);

/// Called by the loop at the start of every frame.
void BeginFrame();
/// Back to the start, for a test.
void Reset();

}  // namespace engine::game_time
