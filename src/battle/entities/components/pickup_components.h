// The value components of what the hero collects and of the small effects around it: gems, items, damage numbers.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/ecs/entity.h"

namespace game {

/// One experience gem.
struct ExpTag {
  /// Still bursting out of its monster towards `AppearPos`, and not attractable meanwhile.
  bool AppearAni = false;
  engine::Vec3 AppearPos{};
  /// Being collected.
  bool isAni = false;
  /// Collection phase: 0 a hop to `targetPos`, 1 pulled to the hero, 2 taken.
  int part = 0;
  engine::Vec3 targetPos{};
  int ExpValue = 0;
  /// Distance from the hero at which collection starts, before the magnet bonus.
  float checkDist = 0.f;
  /// Template of the flash left when it is taken.
  engine::ecs::Entity expFxEntity;
  float plusDist = 0.f;

  FIELDS(AppearAni, AppearPos, isAni, part, targetPos, ExpValue, checkDist, expFxEntity, plusDist)
};

/// A field pickup.
struct ItemTag {
  static constexpr int kMagnet = 1;
  static constexpr int kMeat = 2;
  static constexpr int kTreasure = 3;

  int Kind = 0;
  /// What it gives: the prizes of a treasure.
  int Value = 0;

  FIELDS(Kind, Value)
};

/// A damage number: its phase of rise and fade and the seconds it has been in it.
struct TextTag {
  int part = 0;
  float recTime = 0.f;

  FIELDS(part, recTime)
};

/// A critical-hit mark, as a damage number.
struct CritTag {
  int part = 0;
  float recTime = 0.f;

  FIELDS(part, recTime)
};

/// With kind 1 a weapon gains its reach when its animation reaches its third frame.
struct AniFinishComponent {
  int kind = 0;

  FIELDS(kind)
};

/// An effect that stays on a live entity and goes with it.
struct FollowTargetTag {
  engine::ecs::Entity TargetEntity;

  FIELDS(TargetEntity)
};

}  // namespace game
