// The value components of hazards to the hero: poison pools, delayed hits, pickles, rockets and traps.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace game {

/// A poison pool. Times in seconds; only `dmg` is read.
struct PoisonTag {
  float keepTime = 0.f;
  float curTime = 0.f;
  int dmg = 0;

  FIELDS(keepTime, curTime, dmg)
};

/// A one-time area hit on the hero after a delay, in seconds.
struct OneTimeDmgTag {
  float range = 0.f;
  int dmg = 0;
  float delayTime = 0.f;
  float curTime = 0.f;

  FIELDS(range, dmg, delayTime, curTime)
};

/// A thrown pickle and its landing blast.
struct PickleTag {
  float passTime = 0.f;
  engine::Vec3 targetPos{};
  int dmg = 0;
  int state = 0;

  FIELDS(passTime, targetPos, dmg, state)
};

/// A rocket flying to a point.
struct RocketTag {
  engine::Vec3 targetPos{};
  int dmg = 0;

  FIELDS(targetPos, dmg)
};

/// A trap entity; ids 1 to 4 make it slide along the field.
struct TrapTag {
  int TrapID = 0;
  float keepTime = 0.f;

  FIELDS(TrapID, keepTime)
};

}  // namespace game
