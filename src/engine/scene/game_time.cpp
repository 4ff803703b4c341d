/*
 * Keeps the clocks in file-level variables, which BeginFrame advances by one fixed frame and the
 * getters only read.
 */
#include "engine/scene/game_time.h"

#include <algorithm>

namespace engine::game_time {
namespace {

float scale = 1.f;
float delta = 0.f;
float realDelta = 0.f;
double now = 0.;
double realNow = 0.;
std::int64_t frames = 0;

}  // namespace

float Delta() { return delta; }
float RealDelta() { return realDelta; }
double Now() { return now; }
double RealNow() { return realNow; }
std::int64_t FrameCount() { return frames; }
float Scale() { return scale; }
void SetScale(float value) { scale = std::max(value, 0.f); }

void BeginFrame() {
  ++frames;
  realDelta = kFrameSeconds;
  // At scale 0.5 a frame adds 1/120 s to game time but still 1/60 s to real time.
  delta = kFrameSeconds * scale;
  realNow += realDelta;
  now += delta;
}

void Reset() {
  scale = 1.f;
  delta = realDelta = 0.f;
  now = realNow = 0.;
  frames = 0;
}

}  // namespace engine::game_time
