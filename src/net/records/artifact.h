// One artifact of the museum as the server keeps it, and the answer that lists them all.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "net/records/answer_data.h"

namespace game::account {

struct Artifact {
  /// "W" and a weapon number, or "F" and a buff number; with `level` it selects a row of `static_artifact_data`.
  std::optional<std::string> id;
  /// 0 while locked; 10 is the highest.
  int level = 0;
  /// What the current goal counts: a `TargetType` of the mission table.
  int targetType = 0;
  int target = 0;
  int progress = 0;
  /// 1 while it is in the battle loadout.
  int status = 0;
  FIELDS(id, level, targetType, target, progress, status)
};

struct ArtifactBody {
  std::optional<std::vector<Artifact>> artifact;
  FIELDS(artifact)
};

using ArtifactData = AnswerData<ArtifactBody>;

}  // namespace game::account
