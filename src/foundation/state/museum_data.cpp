/*
 * Counts kills by museum id during a battle and turns them into the progress text.
 * `InitMuseumData` has to run first: it resets both maps, and `AddMuseumExp` counts only ids
 * entered there. `GetExp` then combines the account's list, the owned levels and the counts, using
 * one index into both `weaponNames` and `mIntsuseumIDs`.
 */
#include "foundation/state/museum_data.h"

#include <fmt/core.h>

#include "foundation/logging/game_debug.h"
#include "foundation/tables/Template/static_artifact_data.h"
#include "foundation/tables/Template/static_mission_data.h"
#include "foundation/tables/tab_get.h"
#include "net/account/account_manager.h"

namespace game {
namespace {

using Artifacts = std::vector<account::Artifact>;

/// The account's artifacts, or null when the answer or its list is absent.
const Artifacts* OwnedArtifacts() {
  const auto& answer = AccountManager::Instance().ArtifactData;
  if (!answer || !answer->body || !answer->body->artifact) return nullptr;
  // Points into the answer the account manager keeps, so use it at once and do not store it.
  return &*answer->body->artifact;
}

}  // namespace

void MuseumData::InitMuseumData() {
  MuseumWeaponExp.clear();
  MuseumWeaponLv.clear();
  // Done before the list is checked, so kills are counted even when no artifact list has come.
  for (int id : mIntsuseumIDs) MuseumWeaponExp[id] = 0;
  const Artifacts* artifacts = OwnedArtifacts();
  if (!artifacts) {
    GameDebug::LogShowy("进来了", LogKind::MainThread);
    return;
  }
  for (const account::Artifact& artifact : *artifacts) {
    for (std::size_t i = 0; i < weaponNames.size(); ++i) {
      // `try_emplace` keeps the first level if the account lists an artifact twice.
      if (artifact.id == weaponNames[i]) MuseumWeaponLv.try_emplace(mIntsuseumIDs[i], artifact.level);
    }
  }
}

void MuseumData::AddMuseumExp(int museumID) {
  if (museumID == 0) return;
  // A lookup rather than `[]`, which would add untracked ids to the map.
  if (auto tracked = MuseumWeaponExp.find(museumID); tracked != MuseumWeaponExp.end()) ++tracked->second;
}

bool MuseumData::IsEquipt(int museumID) { return MuseumWeaponLv.contains(museumID); }

std::optional<std::string> MuseumData::GetExp() {
  std::optional<std::string> text;
  // An account whose list has not come counts as owning nothing.
  const Artifacts* artifacts = OwnedArtifacts();
  for (const account::Artifact& artifact : artifacts ? *artifacts : Artifacts{}) {
    // The top level has to be skipped here: it has no next level, so `key + 1` below would not be
    // one of this artifact's rows.
    if (artifact.status != account::kArtifactInLoadout || artifact.level == kTopLevel || !artifact.id) continue;
    for (std::size_t i = 0; i < weaponNames.size(); ++i) {
      if (*artifact.id != weaponNames[i] || !IsEquipt(mIntsuseumIDs[i])) continue;
      // Levels of one artifact have consecutive keys, so the next key is the next level.
      const int key = TabGet::Get_static_artifact_data_ORDERID(*artifact.id, artifact.level);
      const auto& next = Template::static_artifact_data::Tables[key + 1];
      const auto& mission =
          Template::static_mission_data::Tables[TabGet::Get_static_mission_data_ORDERID(next.MissionId)];
      // The first match creates the text, which is why it stays absent without one. Target type 7
      // with 12 kills appends "7,12|".
      text = text.value_or("") + fmt::format("{},{}|", mission.TargetType, MuseumWeaponExp[mIntsuseumIDs[i]]);
    }
  }
  GameDebug::LogShowy("temp : " + text.value_or(""), LogKind::MainThread);
  return text;
}

std::string MuseumData::MappingWeaponName(int museumID, bool isRWeapon) {
  const int number = isRWeapon ? museumID : museumID - 100;
  return fmt::format("{}{}{}", isRWeapon ? "W" : "F", number <= 9 ? "00" : "0", number);
}

}  // namespace game
