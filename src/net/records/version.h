// The version check's answer: the newest client the server offers, how strongly, and an optional gift for updating.
#pragma once

#include <optional>
#include <string>

#include "engine/core/fields.h"
#include "net/records/answer_data.h"
#include "net/records/reward.h"

namespace game::account {

/// `Version::versionType` values; any other shows no notice.
enum VersionType : int {
  kUpdateForced = 1,
  kUpdateOffered = 2,
};

struct Version {
  /// Any difference from the running version counts as an update.
  std::optional<std::string> newestVersion;
  int versionType = 0;
  /// A `LanguageId` of the language table; the notice shows its English text.
  std::optional<std::string> versionDesc;
  /// Only its `diamond` is shown; nothing of it is applied.
  std::optional<Reward> reward;
  FIELDS(newestVersion, versionType, versionDesc, reward)
};

struct VersionBody {
  std::optional<Version> version;
  FIELDS(version)
};

using VersionData = AnswerData<VersionBody>;

}  // namespace game::account
