// One step of a tutorial guide, and a guide: a named list of steps. Both are set in the scene.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace game {

struct GuideData {
  /// The step's number within its guide.
  int index = 0;
  /// Whether showing the step makes the next one due.
  bool CanSave = true;
  /// The object to point at, by the name or path that global find takes.
  std::string targetTraPath;
  /// Point at its child number `ChlidIndex` instead (the spellings are the game's own).
  bool IsGetChlid = false;
  int ChlidIndex = 0;
  bool OpenTip = false;
  /// A key of the language table.
  int TipLanguageID = 0;
  // Offsets from the target, in canvas units.
  engine::Vec2 tipClickOffset{};
  engine::Vec3 tipClickRotation{};
  float tipClickScale = 1.f;
  engine::Vec2 tipRootOffset{};
  engine::Vec2 MaskOffset{};
  FIELDS(index, CanSave, targetTraPath, IsGetChlid, ChlidIndex, OpenTip, TipLanguageID, tipClickOffset,
         tipClickRotation, tipClickScale, tipRootOffset, MaskOffset)
};

struct Guides {
  std::string Name;
  std::vector<GuideData> GuideDatas;
  FIELDS(Name, GuideDatas)
};

}  // namespace game
