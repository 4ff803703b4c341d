// The artifact museum: goals counted from the battles' reports ("type,kills|" per tracked artifact), unlocks and
// upgrades once a goal is met, and the loadout's swaps.
#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "server/account_call.h"
#include "server/answer_codes.h"
#include "server/answer_json.h"
#include "server/refusal.h"
#include "server/starting_account.h"

namespace server {
namespace {

using nlohmann::json;

constexpr std::size_t kMaxProgressText = 4096;
constexpr std::size_t kMaxArtifactId = 16;
constexpr int kHighestLevel = 10;

// Lists the locked artifacts and those not in use too.
std::string ArtifactList(const AccountState& state) {
  json list = json::array();
  for (const Artifact& artifact : state.artifacts) list.push_back(ToJson(artifact));
  return json{{"artifact", std::move(list)}}.dump();
}

// Returns a reference into the state, so callers change the account's own artifact through it. An
// unknown id ends in a refusal.
Artifact& Find(AccountState& state, std::string_view id) {
  for (Artifact& artifact : state.artifacts) {
    if (artifact.id == id) return artifact;
  }
  Refuse(kForeign, "there is no artifact {}", id);
}

std::string ArtifactData(Ledger& ledger) { return ArtifactList(ledger.State()); }

std::string UpdateProgress(Ledger& ledger) {
  AccountState& state = ledger.State();
  // A missing field counts as empty text and just returns the list unchanged.
  const std::string text =
      ledger.Form().Has("artifactProgress") ? ledger.Form().Text("artifactProgress", kMaxProgressText) : "";
  for (const std::string& group : engine::Split(text, '|')) {
    const std::vector<std::string> parts = engine::Split(group, ',');
    // A group without exactly two parts, such as an empty one, is skipped, but two parts that are
    // not valid numbers refuse the whole request.
    if (parts.size() != 2) continue;
    const std::optional<int> type = engine::TryParseInt(parts[0]);
    const std::optional<int> kills = engine::TryParseInt(parts[1]);
    if (!type || !kills || *kills < 0 || *kills > 1'000'000)
      Refuse(kBadInput, "the progress \"{}\" is malformed", group);
    // Only the artifacts in use progress, as the battle tracked only them.
    for (Artifact& artifact : state.artifacts) {
      if (artifact.status == 1 && artifact.targetType == *type && artifact.level < kHighestLevel) {
        // The cap keeps the sum within int: at most 1,000,000,000 plus 1,000,000 is added up
        // before it is cut. 999,999,990 with 25 kills gives 1,000,000,000.
        artifact.progress = std::min(artifact.progress + *kills, 1'000'000'000);
      }
    }
  }
  return ArtifactList(state);
}

std::string UpgradeArtifact(Ledger& ledger) {
  AccountState& state = ledger.State();
  Artifact& artifact = Find(state, ledger.Form().Text("id", kMaxArtifactId));
  // Tested before the goal, so a finished artifact reports the limit whatever its progress.
  if (artifact.level >= kHighestLevel) Refuse(kLimitReached, "the artifact is at its highest level");
  if (artifact.progress < artifact.target) Refuse(kNotReached, "the artifact's goal is not met");
  // Unlocking takes this same path, as the step from level 0 to 1.
  ++artifact.level;
  // Runs after the increment, so the goal is set on the artifact at its new level.
  SetArtifactGoal(artifact);
  return json{{"artifact", ToJson(artifact)}}.dump();
}

std::string UpdateStatus(Ledger& ledger) {
  AccountState& state = ledger.State();
  Artifact& leaving = Find(state, ledger.Form().Text("removeId", kMaxArtifactId));
  Artifact& entering = Find(state, ledger.Form().Text("setId", kMaxArtifactId));
  if (entering.level == 0) Refuse(kNotReached, "a locked artifact cannot be used");
  // A repeat of a swap already made is accepted and changes nothing.
  if (entering.status == 1 && leaving.status == 0) return "{}";
  // Reached only if the swap is not already in place. The same id sent twice passes even when that
  // artifact is not in use.
  if (leaving.status != 1 && &leaving != &entering) Refuse(kForeign, "the artifact {} is not in use", *leaving.id);
  // The first character of the id stands for the kind.
  if (leaving.id->front() != entering.id->front()) Refuse(kForeign, "artifacts swap only with their own kind");
  // Cleared before the other is set: when both ids name one artifact, it ends in use, and the
  // reverse order would leave it out.
  leaving.status = 0;
  entering.status = 1;
  return "{}";
}

}  // namespace

// Route and login keep their defaults, so these answer under "/game/" and need a logged-in caller.
REGISTER_ENDPOINTS({.name = "getArtifactData", .handler = OnAccount(&ArtifactData)},
                   {.name = "updateArtifactProgress", .handler = OnAccount(&UpdateProgress)},
                   {.name = "upgradeArtifact", .handler = OnAccount(&UpgradeArtifact)},
                   {.name = "updateArtifactStatus", .handler = OnAccount(&UpdateStatus)});

}  // namespace server
