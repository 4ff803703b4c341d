// The occupation choice on the battle's own panel: the first pick sets the hero's class, grants its weapon and fills
// the card pools once more; a later opening offers only the other classes, and a pick adds to the wheel's pool.
#include <gtest/gtest.h>

#include "../heroes/hero_fixture.h"
#include "battle/ui/card_pool_data.h"
#include "battle/ui/occupation_item.h"
#include "battle/ui/occupation_panel.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/button.h"
#include "lvup_ids.h"

namespace game::testing {
namespace {

class OccupationPanelTest : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    hero = &MakeHero(5);
    PlayerData::NowUseTreasure = {{.CharId = "W001"}, {.CharId = "F006"}};
    CardPoolData::ClearList();
    CardPoolData::InitList();
    GlabolData::GameTimeScale = 1.f;
    panel = &engine::Instantiate("Battle/OccupationPanel").Require<OccupationPanel>();
  }
  void TearDown() override {
    CardPoolData::ClearList();
    PlayerData::NowUseTreasure.clear();
    HeroTest::TearDown();
  }

  /// Shows the panel as the battle would; the hub's opening animation stands in by showing its body.
  void Open() {
    panel->SetActive(true);
    panel->object().Child(0).SetActive(true);
    engine::game_time::SetScale(0.f);
    Frames(1);
  }
  /// The choices on screen, by the weapon each grants.
  std::vector<std::string> Offered() const {
    std::vector<std::string> shown;
    for (const auto& item : panel->Items) {
      if (item->object().ActiveSelf()) shown.push_back(item->ItemId);
    }
    return shown;
  }
  void Pick(int place) { panel->Items.at(static_cast<std::size_t>(place))->btn_Select->Click(); }

  HeroBase* hero = nullptr;
  OccupationPanel* panel = nullptr;
};

TEST_F(OccupationPanelTest, TheFirstPickSetsTheClassGrantsItsWeaponAndFillsThePoolsOnceMore) {
  const std::vector<std::string> candidates = Ids(CardPoolData::LvupList);
  const std::vector<std::string> wheel = Ids(CardPoolData::RewardList);
  Open();
  EXPECT_EQ(Offered(), (std::vector<std::string>{"W002", "W008", "W011"}));
  Pick(1);
  EXPECT_EQ(hero->occupationType, 2);
  EXPECT_EQ(Ids(HeroManager::Instance->HeroOccupationWeapons), std::vector<std::string>{"W008:1"});
  std::vector<std::string> twice = candidates;
  twice.insert(twice.end(), candidates.begin(), candidates.end());
  EXPECT_EQ(Ids(CardPoolData::LvupList), twice);
  twice = wheel;
  twice.insert(twice.end(), wheel.begin(), wheel.end());
  EXPECT_EQ(Ids(CardPoolData::RewardList), twice);
  EXPECT_TRUE(panel->isSelect);
  for (const auto& item : panel->Items) EXPECT_FALSE(item->btn_Select->interactable);
  EXPECT_FALSE(panel->object().ActiveSelf());
  EXPECT_EQ(engine::game_time::Scale(), GlabolData::GameTimeScale) << "closing resumes the battle";
}

TEST_F(OccupationPanelTest, ALaterOpeningOffersOnlyTheOtherClassesAndAPickJoinsTheWheel) {
  Open();
  Pick(1);
  struct Case {
    int levels;
    std::vector<std::string> offered;
  };
  // At battle level 1 every class is offered; above it the chosen one is not.
  for (const Case& test : {Case{1, {"W002", "W008", "W011"}}, Case{2, {"W002", "W011"}}}) {
    while (hero->CurLv() < test.levels) hero->AddExp(hero->NextLvExp());
    Open();
    EXPECT_EQ(Offered(), test.offered) << "at level " << test.levels;
    for (const auto& item : panel->Items) EXPECT_TRUE(item->btn_Select->interactable);
    if (test.levels == 1) panel->ClosePanel();
  }
  const std::size_t wheel = CardPoolData::RewardList.size();
  Pick(0);
  EXPECT_EQ(hero->occupationType, 2) << "the class stays the first one chosen";
  EXPECT_EQ(Ids(HeroManager::Instance->HeroOccupationWeapons), (std::vector<std::string>{"W008:1", "W002:1"}));
  ASSERT_EQ(CardPoolData::RewardList.size(), wheel + 1);
  EXPECT_EQ(Ids({CardPoolData::RewardList.back()}), std::vector<std::string>{"W002:1"});
  EXPECT_FALSE(panel->object().ActiveSelf());
}

}  // namespace
}  // namespace game::testing
