/*
 * Checks the static battle settings and the museum's kill counts, which keep their values between
 * calls and so between tests. The first tests call GlabolData directly, without a fixture. The
 * attack speed test adds a HeroManager to the scene, because the level acts on its mana. The
 * museum tests fill the artifact and mission tables, give the account its artifacts, call
 * InitMuseumData to take them over, and then read the progress text.
 */
#include <gtest/gtest.h>

#include "battle/heroes/hero_manager.h"
#include "foundation/state/museum_data.h"
#include "foundation/state/state_fixture.h"
#include "foundation/tables/Template/static_artifact_data.h"
#include "foundation/tables/Template/static_mission_data.h"

namespace game {
namespace {

using testing::StateTest;

TEST(GlabolDataTest, WeaponNamesExistOnlyForNumberedWeapons) {
  // The ids sit at the edges of the valid ranges: 11 is named and 12 is not, 15 and 16 are, 17 is
  // not. From 101 to 109 the number restarts under another letter, so 109 gives J009.
  const std::vector<std::pair<int, std::string>> cases{{1, "W001"},   {11, "W011"},  {12, ""},  {14, ""},
                                                       {15, "W015"},  {16, "W016"},  {17, ""},  {100, ""},
                                                       {101, "J001"}, {109, "J009"}, {110, ""}, {0, ""}};
  for (const auto& [id, name] : cases) EXPECT_EQ(GlabolData::GetWeaponNameByWeaponId(id), name) << id;
}

TEST(GlabolDataTest, RefreshZeroesOnlyTheUpgradeLevels) {
  // Each value differs from what a reset would leave, so a field that is cleared by mistake shows
  // up. Map, difficulty and skill list were chosen before the battle and have to survive the
  // refresh.
  GlabolData::TESTHIGHDMG = 7;
  GlabolData::GlobalDifficulty = 0.8f;
  GlabolData::CurMapKind = 2;
  GlabolData::CurMapID = 9;
  GlabolData::WeaponSkillList = {2001};
  GlabolData::MoreAckSpdLv = 3;
  GlabolData::MoreDmgPer = 0.5f;
  GlabolData::InHexCheck = true;
  GlabolData::RefreshData();
  EXPECT_EQ(GlabolData::MoreAckSpdLv, 0);
  EXPECT_EQ(GlabolData::MoreDmgPer, 0.f);
  EXPECT_FALSE(GlabolData::InHexCheck);
  EXPECT_EQ(GlabolData::TESTHIGHDMG, 7);
  EXPECT_EQ(GlabolData::GlobalDifficulty, 0.8f);
  EXPECT_EQ(GlabolData::CurMapKind, 2);
  EXPECT_EQ(GlabolData::CurMapID, 9);
  EXPECT_EQ(GlabolData::WeaponSkillList, std::vector<int>{2001});
}

TEST_F(StateTest, AttackSpeedLevelsCompoundAndARepeatChangesNothing) {
  MuseumData::InitMuseumData();
  auto& heroes = engine::Object::Create("Heroes").Add<HeroManager>();
  heroes.SetTotalMana(1.f);
  // The level is static and may hold a value from another test, so it is set to zero before the
  // first step.
  GlabolData::MoreAckSpdLv = 0;
  GlabolData::BulletCDLevel(1);
  EXPECT_FLOAT_EQ(heroes.TotalMana(), 0.9f);
  GlabolData::BulletCDLevel(1);
  EXPECT_FLOAT_EQ(heroes.TotalMana(), 0.9f);
  // Level 2 takes its fifth off the value already reduced: 1.0 becomes 0.9, then 0.9 times 0.8
  // gives 0.72. Calling level 1 twice must not reduce the mana twice.
  GlabolData::BulletCDLevel(2);
  EXPECT_FLOAT_EQ(heroes.TotalMana(), 0.72f);
}

class MuseumTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // Two artifacts with ten levels each; each level's mission counts its own target type.
    int key = 0;
    for (const char* id : {"W002", "F004"}) {
      for (int level = 1; level <= 10; ++level) {
        ++key;
        // Keys run on across the artifacts: W002 has 1 to 10 and F004 has 11 to 20. The mission id
        // is 500 plus the key, and the target type equals the key, so a number in the progress
        // text names one artifact and level.
        Template::static_artifact_data::Tables.Add(key,
                                                   {.OrderId = key, .Id = id, .Level = level, .MissionId = 500 + key});
        Template::static_mission_data::Tables.Add(key, {.OrderId = key, .TaskId = 500 + key, .TargetType = key});
      }
    }
  }
  static void Own(std::vector<account::Artifact> artifacts) {
    // This replaces the whole artifact list. MuseumData sees the change after the next
    // InitMuseumData.
    AccountManager::Instance().ArtifactData =
        account::ArtifactData{.body = account::ArtifactBody{.artifact = artifacts}};
  }
};

TEST_F(MuseumTest, KillsCountOnlyForTrackedIds) {
  MuseumData::InitMuseumData();
  MuseumData::AddMuseumExp(0);
  MuseumData::AddMuseumExp(5);
  MuseumData::AddMuseumExp(204);
  // Looked up with contains, because the index operator would add the missing id and spoil the
  // size check that follows.
  EXPECT_FALSE(MuseumData::MuseumWeaponExp.contains(5));
  EXPECT_EQ(MuseumData::MuseumWeaponExp.size(), 19u);
  EXPECT_EQ(MuseumData::MuseumWeaponExp[204], 1);
}

TEST_F(MuseumTest, ProgressTextListsArtifactsInUseBelowTheTopLevel) {
  // Two of the four qualify. W003 is already at level 10, the top, and W001 has status 0.
  Own({{.id = "W002", .level = 2, .status = 1},
       {.id = "W003", .level = 10, .status = 1},
       {.id = "F004", .level = 1, .status = 1},
       {.id = "W001", .level = 4, .status = 0}});
  MuseumData::InitMuseumData();
  for (int i = 0; i < 12; ++i) MuseumData::AddMuseumExp(2);
  // The next level's mission: W002 level 3 is key 3, F004 level 2 is key 12.
  EXPECT_EQ(MuseumData::GetExp(), "3,12|12,0|");
  EXPECT_TRUE(MuseumData::IsEquipt(1));
}

TEST_F(MuseumTest, NoQualifyingArtifactGivesNoTextAtAll) {
  Own({{.id = "W002", .level = 10, .status = 1}, {.id = "F004", .level = 3, .status = 0}});
  MuseumData::InitMuseumData();
  // No text at all is nullopt, which a caller can tell apart from an empty string.
  EXPECT_EQ(MuseumData::GetExp(), std::nullopt);
  // An account whose artifact list never came owns none.
  AccountManager::Instance().ArtifactData.reset();
  MuseumData::InitMuseumData();
  EXPECT_TRUE(MuseumData::MuseumWeaponLv.empty());
  EXPECT_EQ(MuseumData::GetExp(), std::nullopt);
  // The other form of having nothing: the answer arrived, but with no artifacts in it.
  AccountManager::Instance().ArtifactData = account::ArtifactData{.body = account::ArtifactBody{}};
  EXPECT_EQ(MuseumData::GetExp(), std::nullopt);
}

}  // namespace
}  // namespace game
