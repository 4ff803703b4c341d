// The collection's views from their templates on a new account of the real local server: the hero list writes the
// totals of the card it has just refilled, a hero or piece the server gives joins its list at once, a talent bought
// through the gateway costs its coins on both sides, and the talent tutorial never strands the player behind its mask.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/services/guide/guide_manager.h"
#include "foundation/services/guide/guide_mask.h"
#include "foundation/tables/Template/static_dna_data.h"
#include "lobby/collection/equip_view.h"
#include "lobby/collection/lobby_pictures.h"
#include "lobby/collection/role_view.h"
#include "lobby/collection/talent_item.h"
#include "lobby/collection/talent_view.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "server/live_server_fixture.h"

namespace game {
namespace {

// Drives the collection's views with button presses and simulated time, then compares the client's
// static state with what the views show and what the server reports. The fixture logs in before it
// builds the player's data, and fills the hero and equipment lists last, so each test starts from
// a new account's items. The talent tests open their own view and go through the same two presses:
// the first talent, then the unlock button in its bubble. Much of the state checked here is
// static, so what one step leaves behind is seen by the next.
class CollectionViewsTest : public server::testing::LiveServerTest {
 protected:
  void SetUp() override {
    LiveServerTest::SetUp();
    ASSERT_TRUE(Taken([](AccountManager& a, engine::Action d) { a.Init(d); }));
    GameData::PlayerData->InitPlayerData();

    testing::MakeLobbyPictures();

    engine::Object& lobbyObject = engine::Object::Create("Lobby");
    lobby = &lobbyObject.Add<LobbyUIController>();
    lobby->EventSystem = engine::scenes::Find("EventSystem");
    equipTab = &engine::Instantiate("Lobby/EquipTab", canvas).Require<EquipView>();
    lobby->EquipView = equipTab;
    heroList = &engine::Instantiate("Lobby/HeroList", canvas).Require<RoleView>();
    heroList->AddRoleItem();
    equipTab->AddEquipItem();
  }
  void TearDown() override {
    // Self is static and would outlast the mask that the tutorial test makes, so it is cleared
    // before the scene goes.
    GuideMask::Self = nullptr;
    LiveServerTest::TearDown();
  }

  TalentView& OpenTalents() {
    auto& view = engine::Instantiate("Lobby/TalentTree", canvas).Require<TalentView>();
    view.SetActive(true);
    Frames(1);
    return view;
  }
  // The rows are kept with the first talent's row at the end, hence back().
  static TalentItem& FirstRow() { return *GameData::PlayerData->AllTalents.back(); }
  static engine::ui::Button& Unlock(TalentView& view) {
    return view.object().GetChild("trans_unLockInfo/Bubble/Price/button_unLock").Require<engine::ui::Button>();
  }
  /// Presses the first talent and lets its bubble pop in.
  void PressFirstTalent(TalentView& view) {
    FirstRow().Button(1).Click();
    Seconds(0.5f);
    // A failed ASSERT leaves only this helper; the calling test still goes on to its next line.
    ASSERT_TRUE(view.object().GetChild("trans_unLockInfo").ActiveSelf()) << "the first talent is offered";
  }

  // The scene owns these objects; the fixture only points at them and sets them anew for each
  // test.
  LobbyUIController* lobby = nullptr;
  EquipView* equipTab = nullptr;
  RoleView* heroList = nullptr;
};

TEST_F(CollectionViewsTest, TheHeroListWritesTheTotalsOfTheCardItHasJustRefilled) {
  ASSERT_TRUE(PlayerData::NowUseRoleItem);
  const int before = PlayerData::NowUseRoleItem->Dph;
  // The server raised the hero in use; the list shows it next.
  GameData::PlayerData->GetBackpackItem(PlayerData::NowUseRoleItemId)->Level += 4;
  // Showing the list is the only step between the raised level and the checks, so both the refill
  // and the new totals must come from it.
  heroList->SetActive(true);
  Frames(1);

  const RoleItem& hero = *PlayerData::NowUseRoleItem;
  EXPECT_GT(hero.Dph, before);
  const auto shown = [&](const char* name) {
    return heroList->object().FindDescendant(name)->Require<engine::ui::Text>().GetText();
  };
  EXPECT_EQ(shown("text_atk"), std::to_string(hero.Dph));
  EXPECT_EQ(shown("text_hp"), std::to_string(hero.HP));
  EXPECT_EQ(shown("text_level"), "Lv." + std::to_string(hero.Level));
  int worn = 0;
  // Empty slots are skipped, and pieces of another value type add nothing to the attack total.
  for (const auto& slot : equipTab->ServiceDecks) {
    if (slot->BindEquip && slot->BindEquip->ValueType == EquipItem::kAttack) worn += slot->BindEquip->Value;
  }
  // Totals taken before the refill would fall short by the hero's gain: with Dph going from 100 to
  // 120, ATK would be 20 too low.
  EXPECT_EQ(PlayerData::ATK, hero.Dph + worn + PlayerData::AttackAdd) << "the totals start from the refilled card";
}

TEST_F(CollectionViewsTest, AHeroAndAPieceTheServerGivesJoinTheirListsAtOnce) {
  heroList->object().SetParent(&lobby->object());
  Frames(1);
  const auto listed = [](const auto& items, int id) {
    return std::ranges::any_of(items, [id](const auto& item) { return item->ItemId == id; });
  };
  constexpr int kHero = 900001, kPiece = 900002;
  // The record's id becomes the ItemId looked up below, while its itemId names the kind of hero or
  // piece.
  Account().UpdataBackpack(
      std::vector<account::Backpack>{
          {.id = kHero, .itemId = "C002", .type = 1, .subtype = 1, .quality = 10, .lv = 1, .status = 1},
          {.id = kPiece, .itemId = "G201", .type = 2, .subtype = 2, .quality = 10, .lv = 1, .status = 1}},
      false);
  // No frame runs between the update and these checks, so the lists must be filled within the call
  // itself.
  EXPECT_TRUE(listed(heroList->InBackRoles, kHero));
  EXPECT_TRUE(listed(GameData::PlayerData->AllRoleItemDatas, kHero));
  EXPECT_TRUE(listed(equipTab->InBackEquips, kPiece));
  EXPECT_TRUE(listed(GameData::PlayerData->AllEquipItemDatas, kPiece)) << "the merge screens count it too";
}

TEST_F(CollectionViewsTest, ATalentBoughtThroughTheServerCostsItsCoinsOnBothSides) {
  // Marks the tutorial as done before the view opens, so the purchase is tested apart from it.
  PlayerData::NoviceGuide["guide_talent"] = 1;
  TalentView& view = OpenTalents();
  const int coins = PlayerData::Coin;
  const int price = Template::static_dna_data::Tables[TalentView::kFirstKey].Gold;
  // With fewer coins the press would take the refusal path that the tutorial test covers.
  ASSERT_GE(coins, price) << "a new account can buy its first talent";
  PressFirstTalent(view);
  Unlock(view).Click();
  Settle();
  Seconds(1.2f);

  // Progress holds the row's EvolveId, not its table key; for the first talent that is the 1
  // expected after the new login.
  EXPECT_EQ(TalentView::Progress().general, Template::static_dna_data::Tables[TalentView::kFirstKey].EvolveId);
  EXPECT_EQ(PlayerData::Coin, coins - price);
  // Despite the field's name, 1 here marks the talent as bought.
  EXPECT_EQ(FirstRow().talent1isLock, 1);
  EXPECT_EQ(PlayerData::AttackAdd, Template::static_dna_data::Tables[TalentView::kFirstKey].AttackAdd);
  EXPECT_TRUE(FirstRow().IsOffered(2)) << "the next talent on the path is offered";
  // The server's books agree: a fresh login reports the same coins and talent.
  ASSERT_TRUE(Taken([](AccountManager& a, engine::Action d) { a.Init(d); }));
  EXPECT_EQ(Account().LoginData->body->wallet->curGold, PlayerData::Coin);
  EXPECT_EQ(TalentView::Progress().general, 1);
}

TEST_F(CollectionViewsTest, TheTutorialMaskClosesAndTheTalentComesBackWhenTheUnlockCannotGoOn) {
  engine::Instantiate("UI/GuideMask", canvas).Require<GuideMask>().Init();
  engine::Object& guides = engine::Object::Create("GuideManager");
  // The object is inactive while the manager is added, so the guides are in place before it first
  // becomes active.
  guides.SetActive(false);
  auto& manager = guides.Add<GuideManager>();
  manager.AllGuides = {{.Name = "guide_talent",
                        .GuideDatas = {{.index = 1, .targetTraPath = TalentView::kFirstTalentName},
                                       {.index = 2, .targetTraPath = "button_unLock"}}}};
  guides.SetActive(true);
  platform::preferences::SetInt("guide_talent", 1);

  struct Case {
    const char* name;
    std::function<void(TalentView&)> stop;
  };
  // Each case stops the unlock after the first talent was pressed, when the guide's second step,
  // the unlock button, is still open.
  const Case cases[] = {
      {"too few coins",
       [](TalentView& view) {
         PlayerData::Coin = 0;
         Unlock(view).Click();
       }},
      {"a request given up",
       [this](TalentView& view) {
         // Nothing listens there: the notice opens, and the player closes it.
         const testing_http::LoopbackServer gone([](const testing_http::RawRequest&) { return std::nullopt; });
         Connect("http://127.0.0.1:" + std::to_string(gone.Port()), 300);
         Unlock(view).Click();
         Settle();
         ASSERT_NE(Notice(), nullptr);
         Press(*Notice(), "btn_Exit");
         Settle();
         Connect(local->BaseUrl());
       }},
  };
  const int coins = PlayerData::Coin;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Coins and preference are set again each round, because the first case leaves the player with
    // no coins.
    PlayerData::Coin = coins;
    platform::preferences::SetInt("guide_talent", 1);
    TalentView& view = OpenTalents();
    ASSERT_TRUE(GuideMask::Self->IsActive()) << "the tutorial points at the first talent";
    PressFirstTalent(view);
    EXPECT_FALSE(FirstRow().Button(1).interactable) << "held while the tutorial waits";
    test.stop(view);
    Frames(2);
    EXPECT_FALSE(GuideMask::Self->IsActive());
    EXPECT_TRUE(FirstRow().Button(1).interactable);
    EXPECT_TRUE(lobby->EventSystem->ActiveSelf());
    // The entry stays 0, so a tutorial that was cut short is not recorded as done.
    EXPECT_EQ(PlayerData::NoviceGuide["guide_talent"], 0);
    // The old view is removed, with a frame to take effect, before the next round opens another on
    // the same canvas.
    view.object().Destroy();
    Frames(1);
  }
}

}  // namespace
}  // namespace game
