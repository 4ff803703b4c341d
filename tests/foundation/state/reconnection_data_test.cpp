/*
 * Checks the snapshot that lets an interrupted battle resume: its values under preference keys,
 * the decision to resume, and the text that holds weapons and buffs. The StateTest cases use
 * in-memory preferences that the fixture opens anew, while the weapon cases only turn lists into
 * text and back. GlabolData::CurMapKind is shared global state, so a test that asks
 * ChooseReconnect sets it first.
 */
#include "foundation/state/reconnection_data.h"

#include <gtest/gtest.h>

#include "foundation/state/state_fixture.h"

namespace game {
namespace {

using testing::StateTest;

TEST_F(StateTest, OnlyAStoryBattleResumesItsSnapshot) {
  ReconnectionData::SetValue(ReconnectEnum::ReConnect, 1);
  // ReConnect stays 1 for all three kinds, so the map kind alone makes the difference.
  const std::vector<std::pair<int, bool>> kinds{{1, true}, {2, false}, {3, false}};
  for (const auto& [kind, resumes] : kinds) {
    GlabolData::CurMapKind = kind;
    EXPECT_EQ(ReconnectionData::ChooseReconnect(), resumes) << kind;
  }
  // StateTest::SetUp does not assign CurMapKind, and the loop leaves it at 3, so it is put back
  // for the tests that follow.
  GlabolData::CurMapKind = 1;
}

TEST_F(StateTest, CancellingKeepsTheStaleValuesUnderTheirNames) {
  // A value that was never set reads as 0 or as empty text, not as an error.
  EXPECT_EQ(ReconnectionData::GetValue(ReconnectEnum::ReCurHp), 0);
  EXPECT_EQ(ReconnectionData::GetValueString(ReconnectEnum::ReRWeapons), "");
  ReconnectionData::SetValue(ReconnectEnum::ReConnect, 1);
  ReconnectionData::SetValue(ReconnectEnum::ReConnectTimes, 3);
  ReconnectionData::SetValue(ReconnectEnum::ReWavingIndex, 2);
  ReconnectionData::SetValueString(ReconnectEnum::ReRWeapons, "J003-4-15230:");
  // Only ReConnect and ReConnectTimes go back to 0. The wave index and the weapons text outlive
  // the cancel, so a reader must check ReConnect before it relies on them.
  ReconnectionData::CancleReconnect();
  EXPECT_EQ(platform::preferences::GetInt("ReConnect", -1), 0);
  EXPECT_EQ(platform::preferences::GetInt("ReConnectTimes", -1), 0);
  EXPECT_EQ(platform::preferences::GetInt("ReWavingIndex"), 2);
  EXPECT_EQ(platform::preferences::GetString("ReRWeapons"), "J003-4-15230:");
}

TEST_F(StateTest, ASaveMarksTheSnapshotAndPutsEachValueUnderItsOwnKey) {
  GlabolData::CurMapKind = 1;
  // Every value differs, so that two keys swapped show.
  ReconnectionData::Save({.ReLevel = 2,
                          .ReMapKind = 1,
                          .ReConnectTimes = 3,
                          .ReTime = 12,
                          .ReCurWave = 13,
                          .ReEnemyDeadCount = 14,
                          .ReHeroLevel = 4,
                          .ReCurHp = 6,
                          .ReCurExp = 7,
                          .ReNextExp = 8,
                          .ReMonsterLevel = 5,
                          .ReCurEnergy = 9,
                          .ReIsInBossFight = 10,
                          .ReKillBossTimes = 15,
                          .ReBossIndex = 11,
                          .ReRWeapons = "J001-1-0:",
                          .ReWavingIndex = 18});
  // No SetValue comes before this, so Save itself must have set the resume mark.
  EXPECT_TRUE(ReconnectionData::ChooseReconnect());
  using enum ReconnectEnum;
  // Each number saved above equals the enum value of its key: ReCurHp is saved as 6 and must read
  // back as 6. A value stored under another key fails with the key's name in the message.
  for (const ReconnectEnum key :
       {ReLevel, ReHeroLevel, ReMonsterLevel, ReCurHp, ReCurExp, ReNextExp, ReCurEnergy, ReIsInBossFight, ReBossIndex,
        ReTime, ReCurWave, ReEnemyDeadCount, ReKillBossTimes, ReWavingIndex}) {
    EXPECT_EQ(ReconnectionData::GetValue(key), static_cast<int>(key)) << ReconnectionData::KeyOf(key);
  }
  EXPECT_EQ(ReconnectionData::GetValue(ReMapKind), 1);
  EXPECT_EQ(ReconnectionData::GetValue(ReConnectTimes), 3);
  EXPECT_EQ(ReconnectionData::GetValueString(ReRWeapons), "J001-1-0:");
  // Never written.
  EXPECT_FALSE(platform::preferences::Has("ReIsWaving"));
}

TEST(ReconnectionWeaponsTest, WeaponsGoFirstAndBuffsResumeWithoutDamage) {
  // Each entry is written as id-level-damage and closed by a colon, weapons before buffs.
  const std::string text = ReconnectionData::WeaponsText({{"J003", 4, 15230}, {"W002", 2, 3100}}, {{"F004", 1, 77}});
  EXPECT_EQ(text, "J003-4-15230:W002-2-3100:F004-1-77:");
  std::vector<LvupItem> weapons, buffs;
  // The first letter of the id picks the list: J and W go to the weapons, F to the buffs.
  ReconnectionData::ReadWeapons(text, weapons, buffs);
  ASSERT_EQ(weapons.size(), 2u);
  EXPECT_EQ(weapons[1].WeaponID, "W002");
  EXPECT_EQ(weapons[1].Lv, 2);
  EXPECT_EQ(weapons[1].TotalDmg, 3100);
  ASSERT_EQ(buffs.size(), 1u);
  // The text holds 77 for F004, but reading drops a buff's damage.
  EXPECT_EQ(buffs[0].TotalDmg, 0);
}

TEST(ReconnectionWeaponsTest, BrokenPiecesAreSkipped) {
  // A weapon needs all three parts, so "W001-2:" is dropped, while the buff "F004-1:" does without
  // damage. Numbers must parse to their end, an unknown first letter is skipped, and the last
  // colon may be missing. A bad piece does not cost its neighbours: "W001-2-5:F0-z:" still gives
  // one.
  const std::vector<std::pair<std::string, int>> cases{
      {"", 0},         {":::", 0},     {"W001-x-5:", 0},  {"W001-2:", 0},        {"X001-1-1:", 0},
      {"W001-2-5", 1}, {"F004-1:", 1}, {"W001-2-5x:", 0}, {"W001-2-5:F0-z:", 1}, {"J001-1-0:W002-3-9:", 2}};
  for (const auto& [text, count] : cases) {
    std::vector<LvupItem> weapons, buffs;
    ReconnectionData::ReadWeapons(text, weapons, buffs);
    EXPECT_EQ(static_cast<int>(weapons.size() + buffs.size()), count) << text;
  }
}

}  // namespace
}  // namespace game
