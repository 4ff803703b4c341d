/*
 * Fills a fresh account's state, either as a new player's or as the veteran's. Both paths set the
 * clocks, credit funds through the ledger, add heroes, and then build the artifact list, raise
 * some of it and apply the perks. Artifacts must be listed before they can be raised, and each
 * one's goal is worked out from its level through the artifact and mission tables. Much of the
 * work appends to lists, so each maker is meant to run once on an empty state.
 */
#include "server/starting_account.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "engine/core/wall_clock.h"
#include "server/server_tables.h"

namespace server {
namespace {

namespace clock = engine::wall_clock;

constexpr const char* kFirstHero = "C001";
/// The hero table keeps row 13 free: no battle can field it, so no account owns it.
constexpr const char* kFillerHero = "C013";
constexpr int kMonthCardDays = 30;
// Caps the goal lookup: an artifact at this level keeps the goal of the level's own row.
constexpr int kHighestArtifactLevel = 10;

struct Funds {
  int gold, diamond, energy, gene, resurrection, whiteKeys, blackKeys, blueprints, bottles;
};
// Coins for the first talents (600 each) and upgrades; the guides' draws take one key of each chest.
constexpr Funds kStartingFunds{.gold = 5000,
                               .diamond = 200,
                               .energy = 30,
                               .gene = 1,
                               .resurrection = 1,
                               .whiteKeys = 1,
                               .blackKeys = 1,
                               .blueprints = 20,
                               .bottles = 20};
/// Copies the veteran holds beyond one of each, for a ready merge.
constexpr int kVeteranCopies = 2;
constexpr Funds kVeteranFunds{.gold = 2'000'000,
                              .diamond = 100'000,
                              .energy = 50,
                              .gene = 100,
                              .resurrection = 50,
                              .whiteKeys = 100,
                              .blackKeys = 100,
                              .blueprints = 5000,
                              .bottles = 5000};

// The veteran's noviceGuide is filled with these names, which marks the tutorials as done.
const char* const kGuides[] = {"guide_control",   "guide_character", "guide_talent",    "guide_3pick1",
                               "guide_1stdefeat", "guide_patrol",    "guide_shop",      "guide_goldchallenge",
                               "guide_1st5pick1", "guide_2nd5pick1", "guide_equipment", "guide_artifact"};

// Currencies go through Credit and backpack goods through ChangeStock, so both kinds of account
// receive their funds the same way.
void GiveFunds(Ledger& ledger, const Funds& funds) {
  ledger.Credit(Currency::gold, funds.gold, "starting funds");
  ledger.Credit(Currency::diamond, funds.diamond, "starting funds");
  ledger.Credit(Currency::energy, funds.energy, "starting funds");
  ledger.Credit(Currency::gene, funds.gene, "starting funds");
  ledger.Credit(Currency::resurrection, funds.resurrection, "starting funds");
  ledger.Credit(Currency::whiteSheepKey, funds.whiteKeys, "starting funds");
  ledger.Credit(Currency::blackSheepKey, funds.blackKeys, "starting funds");
  // Blueprints are stocked per slot, for slots 2 to 6, and each slot gets the full amount: 20 in
  // the funds means 100 in all.
  for (int slot = 2; slot <= 6; ++slot)
    ledger.ChangeStock(kBackpackBlueprint, slot, funds.blueprints, nullptr, "start");
  ledger.ChangeStock(kBackpackExpBottle, 0, funds.bottles, nullptr, "starting funds");
}

void GivePerks(AccountState& state, const PaidPerks& perks, std::int64_t now) {
  // The cards end at the start of a day, counted 30 days on from now, and not at the hour the
  // account was made.
  const std::int64_t end = clock::StartOfDay(now, kMonthCardDays);
  if (perks.monthCardLitter) state.litterEndMs = end;
  if (perks.monthCardPro) state.proEndMs = end;
  // These fields are overwritten even when the perk is off, while the card and gift fields are
  // left untouched in that case.
  state.fundTrack2 = perks.fundTrack2;
  state.fundTrack3 = perks.fundTrack3;
  if (perks.firstGift) state.firstRecharge = 1;
  state.dealDays = perks.dealDays;
}

void GiveArtifacts(AccountState& state) {
  for (const auto& row : Tables().artifactData) {
    // The table has a row per artifact and level; taking level 1 alone lists each artifact once.
    // Default artifacts start at level 1 with status 1, the others at 0 for both.
    if (row.Level != 1) continue;
    Artifact artifact{.id = row.Id, .level = row.Default ? 1 : 0, .status = row.Default ? 1 : 0};
    SetArtifactGoal(artifact);
    state.artifacts.push_back(artifact);
  }
}

/// An artifact an account starts with raised: its level and whether the goal of its next level is met.
struct RaisedArtifact {
  // The view points at string literals in the constant lists below, which live as long as the
  // program.
  std::string_view id;
  int level;
  bool goalMet;
};

/// A new account can unlock one weapon artifact at once: the artifact tutorial walks through that unlock.
constexpr RaisedArtifact kNewArtifacts[] = {{"W003", 0, true}};
/// The veteran has raised a spread of artifacts, with some ready to unlock or raise.
constexpr RaisedArtifact kVeteranArtifacts[] = {{"W003", 0, true}, {"W004", 4, true},  {"W007", 6, false},
                                                {"W010", 3, true}, {"W011", 1, false}, {"F005", 2, false},
                                                {"F006", 0, true}, {"F008", 1, true}};

// Changes only artifacts already in the state, so GiveArtifacts must come first; an id that is not
// there is passed over.
void RaiseArtifacts(AccountState& state, std::span<const RaisedArtifact> raised) {
  for (const RaisedArtifact& wanted : raised) {
    for (Artifact& artifact : state.artifacts) {
      if (artifact.id != wanted.id) continue;
      // Never lowers a level: a wanted 0 leaves a default artifact at 1.
      artifact.level = std::max(artifact.level, wanted.level);
      // The target depends on the level, so it is renewed after the level changes and before the
      // progress is measured against it.
      SetArtifactGoal(artifact);
      // An unmet goal is left half done, rounded down: a target of 5 gives a progress of 2.
      artifact.progress = wanted.goalMet ? artifact.target : artifact.target / 2;
    }
  }
}

}  // namespace

LevelData BlankLevel(int level) { return {.level = level, .gameResult = 0, .survivalTime = 0, .box = "[0,0,0]"}; }

void SetArtifactGoal(Artifact& artifact) {
  const tpl::static_artifact_data* goal = nullptr;
  for (const auto& row : Tables().artifactData) {
    if (row.Id != artifact.id) continue;
    // The goal is the row one level up: level 0 looks for row 1, level 4 for row 5, and level 10
    // stays at row 10.
    if (row.Level == std::min(artifact.level + 1, kHighestArtifactLevel)) goal = &row;
  }
  // Without a matching row the artifact keeps the target it had.
  if (!goal) return;
  for (const auto& mission : Tables().missionData) {
    if (mission.TaskId != goal->MissionId) continue;
    artifact.targetType = mission.TargetType;
    // The target column is text; one that is not a number gives 0. Progress is left to the caller.
    artifact.target = Number(mission.Target);
  }
}

void MakeStartingAccount(Ledger& ledger, const PaidPerks& perks) {
  AccountState& state = ledger.State();
  state.createdMs = ledger.Now();
  state.energyTimer = ledger.Now();
  state.patrolStart = ledger.Now();
  // A new player has one open level, not yet played.
  state.levelData = {BlankLevel(1)};
  GiveFunds(ledger, kStartingFunds);
  // AddOwned gives back the entry it added, so the hero can be put into use in the same step.
  ledger.AddOwned(kBackpackHero, kFirstHero, 10, nullptr).status = kBackpackInUse;
  GiveArtifacts(state);
  RaiseArtifacts(state, kNewArtifacts);
  GivePerks(state, perks, ledger.Now());
}

void MakeVeteranAccount(Ledger& ledger) {
  AccountState& state = ledger.State();
  state.createdMs = ledger.Now();
  state.energyTimer = ledger.Now();
  // The patrol is dated eight hours back, so the veteran has patrol time behind it from the first
  // login.
  state.patrolStart = ledger.Now() - 8 * clock::kHourMs;
  state.lv = 20;
  state.lvRewarded = 20;
  state.level = Tables().levelInfo.Count();
  state.levelInt = 50;
  state.registerPending = 0;
  // Every level but the last is recorded with result 1 and a time of 600. With three levels, 1 and
  // 2 are filled in and 3 stays blank, as the one to play next.
  for (int level = 1; level <= state.level; ++level) {
    const bool last = level == state.level;
    state.levelData.push_back({.level = level,
                               .gameResult = last ? 0 : 1,
                               .survivalTime = last ? 0 : 600,
                               .box = last ? "[0,0,0]" : "[2,2,1]"});
  }
  for (const auto& row : Tables().levelData) {
    // Rows of type 2 go to the gold levels with result 1, all others to the elite levels with
    // result 0.
    auto& levels = row.Type == 2 ? state.goldLevels : state.eliteLevels;
    levels.push_back({.level = row.LevelId, .gameResult = row.Type == 2 ? 1 : 0, .box = "[0,0,0]"});
  }
  GiveFunds(ledger, kVeteranFunds);
  for (const auto& hero : Tables().characterAttribute) {
    if (hero.CharacterId != kFillerHero) ledger.AddOwned(kBackpackHero, hero.CharacterId, 20, nullptr);
  }
  // The first hero goes into battle; the stocks the funds gave stand before it.
  const auto firstHero = std::ranges::find(state.backpack, kBackpackHero, &Backpack::type);
  // Looks for the first entry of the hero type, since the front of the backpack holds the
  // blueprints and bottles.
  if (firstHero != state.backpack.end()) firstHero->status = kBackpackInUse;
  for (const auto& gear : Tables().gearData) ledger.AddOwned(kBackpackEquipment, gear.WeaponId, 20, nullptr);
  // Two more copies of the second hero and of the first piece, so that one merge of each is ready.
  const std::string heroCopy = std::next(Tables().characterAttribute.begin())->CharacterId;
  // The copies are taken by table order, not by a fixed id, so the hero table needs at least two
  // rows and the gear table at least one.
  const std::string pieceCopy = Tables().gearData.begin()->WeaponId;
  // These come on top of the one of each given above, which makes three.
  for (int copy = 0; copy < kVeteranCopies; ++copy) {
    ledger.AddOwned(kBackpackHero, heroCopy, 20, nullptr);
    ledger.AddOwned(kBackpackEquipment, pieceCopy, 20, nullptr);
  }
  for (const auto& row : Tables().systemUnlock) state.systemUnlock.push_back(row.SystemId);
  for (const char* guide : kGuides) state.noviceGuide.emplace_back(guide);
  GiveArtifacts(state);
  RaiseArtifacts(state, kVeteranArtifacts);
  state.noviceSignIn = 1;
  state.novice7Task = 1;
  state.noviceSignInStart = ledger.Now();
  state.novice7Start = ledger.Now();
  // The veteran's perks are fixed here and do not follow the server's settings.
  GivePerks(state,
            {.monthCardLitter = true,
             .monthCardPro = true,
             .fundTrack2 = true,
             .fundTrack3 = true,
             .firstGift = true,
             .dealDays = 7},
            ledger.Now());
}

}  // namespace server
