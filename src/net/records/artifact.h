// One artifact of the museum as the server keeps it, the answers that list them all, and the answer to upgrading one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "net/records/answer_data.h"

namespace game::account {

/// The values of `Artifact::status`: whether it goes into battle.
inline constexpr int kArtifactOutOfLoadout = 0;
inline constexpr int kArtifactInLoadout = 1;

struct Artifact {
  /// "W" and a weapon number, or "F" and a buff number; with `level` it selects a row of `static_artifact_data`.
  std::optional<std::string> id;
  /// 0 while locked; 10 is the highest.
  int level = 0;
  /// What the current goal counts: a `TargetType` of the mission table.
  int targetType = 0;
  int target = 0;
  int progress = 0;
  /// `kArtifactInLoadout` or `kArtifactOutOfLoadout`.
  int status = 0;
  FIELDS(id, level, targetType, target, progress, status)
};

struct ArtifactBody {
  std::optional<std::vector<Artifact>> artifact;
  FIELDS(artifact)
};

using ArtifactData = AnswerData<ArtifactBody>;

/// Every artifact after a battle's progress; it replaces the kept list whole.
using UpdateArtifactProgressBody = ArtifactBody;
using UpdateArtifactProgressData = AnswerData<UpdateArtifactProgressBody>;

struct UpgradeArtifactBody {
  /// The one artifact just unlocked or upgraded.
  std::optional<Artifact> artifact;
  FIELDS(artifact)
};

using UpgradeArtifactData = AnswerData<UpgradeArtifactBody>;

}  // namespace game::account
