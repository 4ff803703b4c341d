/*
 * Checks how PlayerData adds up the hero's health and attack, and which skills go on to the
 * battle. LobbyTest builds a small lobby with a hero and five equipment slots; a test dresses it
 * through Wear, calls UpdataAttributeData and reads the static totals and
 * GlabolData::WeaponSkillList. The tests on plain StateTest cover the same sum without a lobby,
 * and the clearing of mission lists. The totals are rebuilt on each call, not added to.
 */
#include <gtest/gtest.h>

#include "foundation/state/state_fixture.h"
#include "foundation/tables/Template/static_dna_data.h"
#include "foundation/tables/Template/static_gearskill_data.h"
#include "lobby/collection/equip_item.h"
#include "lobby/collection/equip_view.h"
#include "lobby/collection/role_item.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shop_tasks/mission_item.h"

namespace game {
namespace {

using testing::StateTest;

/// A lobby with a hero card in use and the equipment view's slots.
class LobbyTest : public testing::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    using Skill = Template::static_gearskill_data;
    // Skills 2001 and 2002 have type 1 and raise attack by 15 % and health by 10 %. They are used
    // up in the totals, while 2003 and 2010, of other types, are passed on to the battle.
    Template::static_gearskill_data::Tables.Add(2001,
                                                Skill{.OrderId = 2001, .SkillType = 1, .ExtraType1 = 1, .Param1 = 15});
    Template::static_gearskill_data::Tables.Add(2002,
                                                Skill{.OrderId = 2002, .SkillType = 1, .ExtraType1 = 2, .Param1 = 10});
    Template::static_gearskill_data::Tables.Add(2003, Skill{.OrderId = 2003, .SkillType = 2});
    Template::static_gearskill_data::Tables.Add(2010, Skill{.OrderId = 2010, .SkillType = 3});
    auto& root = engine::Object::Create("Lobby");
    auto& lobby = root.Add<LobbyUIController>();
    lobby.EquipView = &engine::Object::Create("EquipView", &root).Add<EquipView>();
    // The decks must exist before Wear is called, since it indexes them directly with a slot from
    // 0 to 4.
    for (int slot = 0; slot < 5; ++slot) {
      lobby.EquipView->ServiceDecks.emplace_back(&engine::Object::Create("Deck", &root).Add<ServiceDeck>());
    }
    hero = &engine::Object::Create("Hero", &root).Add<RoleItem>();
    // Round base values let a percentage be read straight from the result: 15 % is 150.
    hero->HP = 1000;
    hero->Dph = 1000;
    PlayerData::SetNowUseRoleItem(hero);
  }
  // Puts a new piece straight into a slot. Value type 1 adds to attack and 2 to health. The totals
  // do not change until UpdataAttributeData runs.
  EquipItem& Wear(int slot, EquipType type, int valueType, int value, std::vector<int> skills) {
    auto& piece = engine::Object::Create("Piece").Add<EquipItem>();
    piece.EquipType = type;
    piece.ValueType = valueType;
    piece.Value = value;
    piece.weaponSkills = std::move(skills);
    LobbyUIController::Instance->EquipView->ServiceDecks[slot]->BindEquip = &piece;
    return piece;
  }

  // Belongs to the scene through its object, so the fixture does not delete it.
  RoleItem* hero = nullptr;
};

TEST_F(LobbyTest, PercentSkillsAreSharesOfThePreBonusTotalsAndStayInTheLobby) {
  hero->weaponSkills = {2001, 2003};
  Wear(1, EquipType::Necklace, 2, 500, {2001, 2002});
  PlayerData::UpdataAttributeData();
  // Two 15 % attack skills of 1000 add 150 each; 10 % of 1500 health adds 150.
  EXPECT_EQ(PlayerData::ATK, 1300);
  // The necklace's 500 joins the base before the share is taken: 1000 plus 500, plus 10 % of 1500,
  // is 1650. Attack skills are summed and not compounded, or 1000 would reach 1322 instead of
  // 1300.
  EXPECT_EQ(PlayerData::HP, 1650);
  EXPECT_EQ(GlabolData::WeaponSkillList, std::vector<int>{2003});
  // A second call must give the same total, so the bonus is not applied to a result that already
  // holds it.
  PlayerData::UpdataAttributeData();
  EXPECT_EQ(PlayerData::ATK, 1300);
}

TEST_F(LobbyTest, TheWeaponSlotGivesItsSkillsButNotItsValue) {
  Wear(0, EquipType::Weapon, 1, 999, {2010});
  Wear(2, EquipType::Gloves, 1, 40, {2003});
  PlayerData::UpdataAttributeData();
  EXPECT_EQ(PlayerData::ATK, 1040);
  // Skill 2003 comes first although it sits in slot 2 and the weapon in slot 0, so the list does
  // not follow the slot order.
  EXPECT_EQ(GlabolData::WeaponSkillList, (std::vector<int>{2003, 2010}));
}

TEST_F(LobbyTest, ATrialHeroReplacesTheHeroInUse) {
  hero->weaponSkills = {2003};
  auto& trial = engine::Object::Create("Trial").Add<RoleItem>();
  trial.HP = 50;
  trial.Dph = 60;
  trial.weaponSkills = {2010};
  // Set beside the hero in use, which stays in place. The trial hero wins for health, attack and
  // skills alike, so 2003 drops out of the list.
  PlayerData::TryRoleItem = &trial;
  PlayerData::UpdataAttributeData();
  EXPECT_EQ(PlayerData::HP, 50);
  EXPECT_EQ(PlayerData::ATK, 60);
  EXPECT_EQ(GlabolData::WeaponSkillList, std::vector<int>{2010});
}

TEST_F(LobbyTest, TalentsAddTheirFirstColumnAndCoreTalentsTheirSkill) {
  using Dna = Template::static_dna_data;
  // Rows 1 and 2 fill two columns each, and just the first filled one counts: attack 10 without
  // health 50, block 3 without heal 4.
  Template::static_dna_data::Tables.Add(1, Dna{.OrderId = 1, .EvolveId = 1, .AttackAdd = 10, .HpAdd = 50});
  Template::static_dna_data::Tables.Add(2, Dna{.OrderId = 2, .EvolveId = 2, .BlockAdd = 3, .HealAdd = 4});
  Template::static_dna_data::Tables.Add(3, Dna{.OrderId = 3, .EvolveId = 3, .HpAdd = 70});
  // Core rows repeat the talent numbers 1 and 2, so they are told apart from the general ones by
  // Core and not by EvolveId.
  Template::static_dna_data::Tables.Add(241, Dna{.OrderId = 241, .EvolveId = 1, .Core = 1, .CoreBuff = 2010});
  Template::static_dna_data::Tables.Add(242, Dna{.OrderId = 242, .EvolveId = 2, .Core = 1, .CoreBuff = 2003});
  account::LoginGameData gameData;
  // The account stores how far each line has come. General level 2 takes in talents 1 and 2 but
  // not 3, whose 70 health would show in HpAdd.
  gameData.talent = account::Talent{.general = 2, .core = 2};
  // The login data must be in place before InitTalentData, which takes the talent levels from it.
  AccountManager::Instance().LoginData = account::LoginData{.body = account::LoginBody{.gameData = gameData}};
  PlayerData::InitTalentData();
  EXPECT_EQ(PlayerData::AttackAdd, 10);
  EXPECT_EQ(PlayerData::HpAdd, 0);
  EXPECT_EQ(PlayerData::BlockAdd, 3);
  EXPECT_EQ(PlayerData::HealAdd, 0);
  PlayerData::UpdataAttributeData();
  EXPECT_EQ(PlayerData::ATK, 1010);
  EXPECT_EQ(GlabolData::WeaponSkillList, (std::vector<int>{2003, 2010}));
}

TEST_F(StateTest, WithoutALobbyTheTotalsKeepTheirBaseAndTakeNoSkills) {
  PlayerData::HpAdd = 5;
  GlabolData::WeaponSkillList = {1};
  PlayerData::UpdataAttributeData();
  // The base health is 260, and the 5 from HpAdd still counts without a lobby. The old skill list
  // is emptied, so nothing from an earlier lobby reaches the battle.
  EXPECT_EQ(PlayerData::HP, 265);
  EXPECT_EQ(PlayerData::ATK, 120);
  EXPECT_TRUE(GlabolData::WeaponSkillList.empty());
}

TEST(PlayerDataTest, CountersShowInThousandsAndCapAt9999Plus) {
  // Up to 9999 the number is shown as it is, and from 10000 in thousands with one decimal. 10250
  // is exactly 10.25 thousand and must round up to 10.3k. 9999999 still rounds to 10000.0k, and
  // the cap starts one higher.
  const std::vector<std::pair<int, std::string>> cases{
      {-5, "-5"},       {0, "0"},         {9999, "9999"},        {10000, "10.0k"},
      {12345, "12.3k"}, {10250, "10.3k"}, {9999999, "10000.0k"}, {10000000, "9999+"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(PlayerData::GetValueShowText(value), text) << value;
}

TEST_F(StateTest, ClearingMissionsDropsTheRowsThatWentWithTheLobby) {
  PlayerData& player = *GameData::PlayerData;
  auto& kept = engine::Object::Create("Kept").Add<MissionItem>();
  auto& gone = engine::Object::Create("Gone").Add<MissionItem>();
  player.AllTask = {&kept, &gone};
  player.AllDaily = {&kept};
  PlayerData::DomeDaily = {&kept};
  // The row is destroyed while AllTask still refers to it, as happens when the lobby closes.
  gone.object().Destroy();
  // The daily lists are emptied outright, but AllTask loses just the destroyed row and keeps the
  // one that is still alive.
  player.Clear();
  EXPECT_TRUE(player.AllDaily.empty());
  EXPECT_TRUE(player.SortDaily[1]->empty());
  ASSERT_EQ(player.AllTask.size(), 1u);
  EXPECT_EQ(player.AllTask[0].Get(), &kept);
}

}  // namespace
}  // namespace game
