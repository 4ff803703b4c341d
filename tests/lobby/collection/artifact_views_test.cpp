// The artifact hall, the hero atlas and the core talent overview from their templates, on a new account of the real
// local server: an artifact unlocked in the museum becomes a candidate of the loadout and swaps only into a place of
// its own kind, with client and server agreeing; a given-up unlock or swap gives its buttons back; a cell shows what
// its record allows; the atlas pays a hero once, keeps a refused claim waiting, sizes its skill texts by their lines
// and skips a missing skill; the overview's cards stay placeholders.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_character_attribute.h"
#include "foundation/tables/tab_get.h"
#include "lobby/collection/layout_treasure_view.h"
#include "lobby/collection/lobby_pictures.h"
#include "lobby/collection/main_talent_item_test.h"
#include "lobby/collection/main_talent_view.h"
#include "lobby/collection/merge_card.h"
#include "lobby/collection/museum_view.h"
#include "lobby/collection/role_map_item.h"
#include "lobby/collection/role_map_view.h"
#include "lobby/collection/treasure_item.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "server/live_server_fixture.h"

namespace game {
namespace {

using Cells = std::vector<engine::Ref<TreasureItem>>;

class ArtifactViewsTest : public server::testing::LiveServerTest {
 protected:
  void SetUp() override {
    LiveServerTest::SetUp();
    PlayerData::NowUseTreasure.clear();
    ASSERT_TRUE(Taken([](AccountManager& a, engine::Action d) { a.Init(d); }));
    // The lobby's loading fetched these before the lobby opened.
    ASSERT_TRUE(Taken([](AccountManager& a, engine::Action d) { a.GetArtifactData(d); }));
    ASSERT_TRUE(Taken([](AccountManager& a, engine::Action d) { a.GetCharacterMapData(d); }));
    GameData::PlayerData->InitPlayerData();
    testing::MakeLobbyPictures();
    lobby = &engine::Object::Create("Lobby").Add<LobbyUIController>();
    lobby->EventSystem = engine::scenes::Find("EventSystem");
    // The lobby has started (its start shows the home tab) before the views join its list.
    Frames(1);
    lobby->views.resize(static_cast<std::size_t>(ViewType::RoleMap) + 1);
    museum = &AddView<MuseumView>("Lobby/MuseumView", ViewType::Museum);
    loadout = &AddView<LayoutTreasureView>("Lobby/LayoutTreasureView", ViewType::LayoutTreasure);
  }
  void TearDown() override {
    PlayerData::NowUseTreasure.clear();
    LiveServerTest::TearDown();
  }

  template <class View>
  View& AddView(const char* path, ViewType type) {
    engine::Object& made = engine::Instantiate(path, canvas);
    lobby->views[static_cast<std::size_t>(type)] = &made;
    return made.Require<View>();
  }
  static TreasureItem& Cell(const Cells& cells, const std::string& id) {
    const auto found = std::ranges::find_if(cells, [&](const auto& cell) { return cell->charId == id; });
    if (found == cells.end()) throw std::runtime_error("no cell holds " + id);
    return **found;
  }
  static account::Artifact& Kept(const std::string& id) {
    for (auto& artifact : *Account().ArtifactData->body->artifact) {
      if (artifact.id == id) return artifact;
    }
    throw std::runtime_error("no artifact " + id);
  }
  /// The server's record, fetched anew.
  account::Artifact OnServer(const std::string& id) {
    EXPECT_TRUE(Taken([](AccountManager& a, engine::Action d) { a.GetArtifactData(d); }));
    return Kept(id);
  }
  static std::vector<std::string> InUse() {
    std::vector<std::string> ids;
    for (const Treasure& treasure : PlayerData::NowUseTreasure) ids.push_back(treasure.CharId);
    return ids;
  }
  static engine::ui::Button& Button(engine::Behaviour& view, const char* path) {
    return view.object().GetChild(path).Require<engine::ui::Button>();
  }

  LobbyUIController* lobby = nullptr;
  MuseumView* museum = nullptr;
  LayoutTreasureView* loadout = nullptr;
};

TEST_F(ArtifactViewsTest, AnArtifactUnlockedInTheMuseumSwapsOnlyIntoAPlaceOfItsOwnKind) {
  museum->SetActive(true);
  Seconds(0.5f);
  TreasureItem& fresh = Cell(museum->Weapons, "W003");
  ASSERT_EQ(fresh.canUnLock, 1) << "a new account can unlock one weapon artifact at once";
  EXPECT_EQ(fresh.object().Name(), TreasureItem::kUnlockableName);
  fresh.OnClickBtnSelect();
  Seconds(0.5f);
  ASSERT_EQ(museum->Selected(), &fresh);
  auto& unlock = Button(*museum, "Card/btn_UnLock");
  ASSERT_TRUE(unlock.object().ActiveSelf());
  unlock.Click();
  unlock.Click();  // pending: sends nothing more
  Seconds(0.5f);
  Settle();
  EXPECT_EQ(fresh.Level, 1);
  EXPECT_EQ(OnServer("W003").level, 1) << "one unlock, not two";

  museum->SetActive(false);
  loadout->SetActive(true);
  Seconds(0.5f);
  const std::vector<std::string> before = InUse();
  // With nothing picked, a press on an artifact in use does nothing.
  loadout->nowUseWeapon[0]->OnClickBtnSelect();
  Seconds(0.5f);
  Settle();
  EXPECT_EQ(InUse(), before);
  EXPECT_FALSE(loadout->IsSelect());
  EXPECT_EQ(Notice(), nullptr);
  TreasureItem& candidate = Cell(loadout->Weapons, "W003");
  ASSERT_EQ(candidate.object().Parent(), loadout->ContentObject());
  EXPECT_EQ(candidate.object().Name(), TreasureItem::kUsableName);
  {
    // The loadout sizes its grid as the museum does: the cells' heights shared among the columns, and the spacing of
    // the whole rows.
    engine::Object& grid = *loadout->ContentObject();
    const auto& layout = grid.Require<engine::ui::GridLayout>();
    const int cells = grid.ChildCount();
    const int columns = layout.ColumnCount();
    EXPECT_FLOAT_EQ(grid.transform().SizeDelta().y,
                    static_cast<float>(cells) * candidate.transform().Size().y / static_cast<float>(columns) +
                        layout.cellSpacing.y * static_cast<float>(cells / columns));
  }
  candidate.OnClickBtnSelect();
  Seconds(0.5f);
  ASSERT_EQ(loadout->Picked(), &candidate);

  // A weapon artifact pressed onto the buff in use: nothing is asked of the server and nothing moves.
  TreasureItem& buff = *loadout->nowUseBuff[0];
  ASSERT_EQ(buff.Type, TreasureItem::kBuff);
  buff.OnClickBtnSelect();
  Seconds(1.f);
  Settle();
  EXPECT_EQ(InUse(), before);
  EXPECT_FALSE(loadout->IsSelect());
  EXPECT_EQ(OnServer(buff.charId).status, 1);

  TreasureItem& leaving = *loadout->nowUseWeapon[1];
  const std::string leavingId = leaving.charId;
  leaving.OnClickBtnSelect();
  Seconds(0.3f);
  Settle();
  // The entering artifact flies into the pressed place, then the group goes back.
  Seconds(1.5f);
  std::vector<std::string> expected = before;
  *std::ranges::find(expected, leavingId) = "W003";
  EXPECT_EQ(InUse(), expected) << "the entering artifact takes the pressed place, the count unchanged";
  EXPECT_EQ(loadout->nowUseWeapon[1]->charId, "W003");
  // The flying cell follows the group's row of places (it is renamed as it is filled).
  const engine::Vec2 landed = WorldCentre(loadout->object().GetChild("useWeapon").Child(1).transform());
  const engine::Vec2 place = WorldCentre(loadout->nowUseWeapon[1]->transform());
  EXPECT_NEAR(landed.x, place.x, 1.f) << "the entering artifact flew onto the pressed place";
  EXPECT_NEAR(landed.y, place.y, 1.f);
  EXPECT_EQ(OnServer("W003").status, 1);
  EXPECT_EQ(OnServer(leavingId).status, 0);
  engine::Object& grid = *loadout->ContentObject();
  ASSERT_GT(grid.ChildCount(), 0);
  EXPECT_EQ(grid.Child(grid.ChildCount() - 1).Require<TreasureItem>().charId, leavingId)
      << "the artifact that left is at the grid's end";
  EXPECT_EQ(loadout->Picked(), nullptr);
}

TEST_F(ArtifactViewsTest, AGivenUpUnlockGivesBothButtonsBackAndLeavesTheCell) {
  // The cached record says the goal is met; the server knows better and refuses.
  account::Artifact& stale = Kept("W004");
  stale.progress = stale.target;
  museum->SetActive(true);
  Seconds(0.5f);
  TreasureItem& cell = Cell(museum->Weapons, "W004");
  cell.OnClickBtnSelect();
  Seconds(0.5f);
  auto& unlock = Button(*museum, "Card/btn_UnLock");
  auto& upgrade = Button(*museum, "Card/btn_Upgrade");
  unlock.Click();
  Seconds(0.5f);
  Settle();
  ASSERT_NE(Notice(), nullptr);
  EXPECT_FALSE(unlock.interactable);
  Press(*Notice(), "btn_Exit");
  Settle();
  EXPECT_TRUE(unlock.interactable);
  EXPECT_TRUE(upgrade.interactable);
  EXPECT_EQ(cell.Level, 0);
}

TEST_F(ArtifactViewsTest, ARefusedSwapFreesTheLoadoutAndCancelReturnsThePick) {
  // The cached list holds the tutorial's artifact unlocked; the server has it locked and refuses to use it.
  Kept("W003").level = 1;
  loadout->SetActive(true);
  Seconds(0.5f);
  const std::vector<std::string> before = InUse();
  TreasureItem& candidate = Cell(loadout->Weapons, "W003");
  candidate.OnClickBtnSelect();
  Seconds(0.5f);
  Button(*loadout, "SelectPanel/btn_Use").Click();
  Seconds(1.f);
  ASSERT_TRUE(Button(*loadout, "btn_Cancel").object().ActiveSelf());
  loadout->nowUseWeapon[0]->OnClickBtnSelect();
  Seconds(0.3f);
  Settle();
  ASSERT_NE(Notice(), nullptr);
  EXPECT_TRUE(loadout->IsSelect()) << "the in-use places wait for the answer";
  Press(*Notice(), "btn_Exit");
  Settle();
  EXPECT_FALSE(loadout->IsSelect()) << "given up, the in-use places take presses again";
  EXPECT_TRUE(loadout->nowUseWeapon[0]->object().GetChild("btn_Select").Require<engine::ui::Button>().interactable);
  ASSERT_TRUE(lobby->EventSystem);
  EXPECT_TRUE(lobby->EventSystem->ActiveSelf()) << "and the lobby takes taps again";
  EXPECT_EQ(InUse(), before);

  Button(*loadout, "btn_Cancel").Click();
  Seconds(0.5f);
  EXPECT_EQ(loadout->Picked(), nullptr);
  EXPECT_EQ(candidate.object().Parent(), loadout->ContentObject()) << "the pick is back in the grid";
  EXPECT_FALSE(Button(*loadout, "btn_Cancel").object().ActiveSelf());
}

TEST_F(ArtifactViewsTest, ACellShowsWhatItsRecordAllows) {
  struct Case {
    int level, progress, target;
    bool lock, unlockGlow, dot;
    const char* name;
    const char* nowEffect;
  };
  const Case cases[] = {
      {0, 10, 50, true, false, false, TreasureItem::kPlainName, "+0%"},
      {0, 50, 50, false, true, true, TreasureItem::kUnlockableName, "+0%"},
      {1, 5, 10, false, false, false, TreasureItem::kPlainName, "+2%"},
      {2, 10, 10, false, false, true, TreasureItem::kPlainName, "+6%"},
      {10, 99, 10, false, false, false, TreasureItem::kPlainName, "+110%"},
  };
  museum->SetActive(true);
  Seconds(0.5f);
  TreasureItem& cell = Cell(museum->Weapons, "W001");
  for (const Case& test : cases) {
    SCOPED_TRACE(test.level);
    const int row = test.level > 0 ? TabGet::Get_static_artifact_data_ORDERID("W001", test.level)
                                   : TabGet::Get_static_artifact_data_ORDERID("W001");
    cell.InitData(row, 1, TreasureItem::kWeapon, 0);
    const account::Artifact record{
        .id = "W001", .level = test.level, .target = test.target, .progress = test.progress, .status = 1};
    cell.RefreshView(&record);
    museum->Select(cell);
    const auto shown = [&](const char* path) { return museum->object().GetChild(path).ActiveSelf(); };
    EXPECT_EQ(cell.object().GetChild("obj_Lock").ActiveSelf(), test.lock);
    EXPECT_EQ(cell.object().GetChild("obj_UnLock").ActiveSelf(), test.unlockGlow);
    EXPECT_EQ(cell.object().GetChild("img_RedPonit").ActiveSelf(), test.dot);
    EXPECT_EQ(cell.object().Name(), test.name);
    EXPECT_EQ(shown("Card/obj_MaxLevel"), test.level == TreasureItem::kTopLevel);
    EXPECT_EQ(shown("Card/obj_NextLevel"), test.level != TreasureItem::kTopLevel);
    EXPECT_EQ(shown("Card/btn_Upgrade"), test.dot && test.level > 0);
    const std::string now =
        museum->object().GetChild("Card/Now/tex_NowLevelValue").Require<engine::ui::Text>().GetText();
    EXPECT_NE(now.find(test.nowEffect), std::string::npos) << now;
  }
}

TEST_F(ArtifactViewsTest, TheAtlasPaysAHeroOnceAndSkipsAMissingSkill) {
  using Template::static_character_attribute;
  // The first hero without a red skill, as a hero with four quality skills has.
  struct Restore {
    decltype(static_character_attribute::Tables) saved = static_character_attribute::Tables;
    ~Restore() { static_character_attribute::Tables.Replace(std::move(saved)); }
  } restore;
  const auto& saved = restore.saved;
  static_character_attribute::Tables.Clear();
  for (static_character_attribute row : saved) {
    if (row.OrderId == 1) row.RedSkill = 0;
    static_character_attribute::Tables.Add(row.OrderId, row);
  }
  auto& atlas = AddView<RoleMapView>("Lobby/RoleMapView", ViewType::RoleMap);
  atlas.InitMapRoleData();
  EXPECT_EQ(atlas.AllMapItems.size(), static_cast<std::size_t>(saved.Count() - 2)) << "keys 10 and 13 are left out";
  for (const auto& item : atlas.AllMapItems) {
    const bool top = saved[item->OrderId].Tier == RoleMapItem::kTopTier;
    EXPECT_EQ(item->object().Parent()->Name(), top ? "HeroS" : "HeroB") << item->CharId;
    EXPECT_EQ(item->object().GetChild("img_S").ActiveSelf(), top) << item->CharId;
  }
  ASSERT_TRUE(atlas.NowSelectItem);
  RoleMapItem& first = *atlas.NowSelectItem;
  ASSERT_EQ(first.Status, RoleMapItem::kRewardWaiting) << "the starting hero's reward waits";
  EXPECT_TRUE(atlas.IsHaveLockGet());

  atlas.SetActive(true);
  Seconds(0.5f);
  Settle();
  const auto& infos = atlas.TextInfos;
  EXPECT_FALSE(infos[4]->object().ActiveSelf()) << "no line for a skill of id 0";
  EXPECT_TRUE(infos[0]->object().ActiveSelf());
  // A quality skill of four lines: its text four lines of 32 high, its block 8 more, and the scrolled content the
  // head above them and every block shown.
  infos[0]->SetText("Line one\nLine two\nLine three\nLine four");
  atlas.FitSkillInfosView();
  EXPECT_FLOAT_EQ(infos[0]->transform().SizeDelta().y, 128.f);
  EXPECT_FLOAT_EQ(infos[0]->object().Parent()->Parent()->transform().SizeDelta().y, 136.f);
  float blocks = 0.f;
  for (const auto& text : infos) {
    if (text->object().ActiveSelf()) blocks += text->object().Parent()->Parent()->transform().SizeDelta().y;
  }
  EXPECT_FLOAT_EQ(atlas.object().GetChild("Skills/skillContent").transform().SizeDelta().y,
                  RoleMapView::kSkillHead + blocks);
  const auto counter = [&] {
    return atlas.object().GetChild("Top/Counter/text_proValue").Require<engine::ui::Text>().GetText();
  };
  EXPECT_EQ(counter(), fmt::format("1/{}", atlas.AllMapItems.size())) << "the server's statuses count";

  const int gems = PlayerData::Gem;
  for (int press = 0; press < 2; ++press) {
    first.OnClickBtnSelect();
    Seconds(0.5f);
    Settle();
  }
  EXPECT_EQ(first.Status, RoleMapItem::kClaimed);
  EXPECT_FALSE(atlas.IsHaveLockGet());
  EXPECT_EQ(PlayerData::Gem, gems + 50) << "paid once";
  ASSERT_TRUE(Taken([](AccountManager& a, engine::Action d) { a.Init(d); }));
  EXPECT_EQ(Account().LoginData->body->wallet->curDiamond, PlayerData::Gem);
  EXPECT_EQ(counter(), fmt::format("1/{}", atlas.AllMapItems.size())) << "a claimed hero still counts";

  // A claim the server refuses (the client took a hero it does not own for collected) leaves the reward waiting,
  // and a later press asks again.
  const auto third = std::ranges::find_if(atlas.AllMapItems, [](const auto& item) { return item->CharId == "C003"; });
  ASSERT_NE(third, atlas.AllMapItems.end());
  (*third)->SetUnLock(RoleMapItem::kRewardWaiting);
  for (int press = 0; press < 2; ++press) {
    SCOPED_TRACE(press);
    (*third)->OnClickBtnSelect();
    Seconds(0.5f);
    Settle();
    ASSERT_NE(Notice(), nullptr) << "the claim was sent";
    Press(*Notice(), "btn_Exit");
    Settle();
    EXPECT_EQ((*third)->Status, RoleMapItem::kRewardWaiting);
  }
  EXPECT_EQ(PlayerData::Gem, gems + 50);

  // A hero obtained while the lobby stands leaves its lock at once.
  Account().RoleObtained("C002");
  const auto second = std::ranges::find_if(atlas.AllMapItems, [](const auto& item) { return item->CharId == "C002"; });
  ASSERT_NE(second, atlas.AllMapItems.end());
  EXPECT_EQ((*second)->Status, RoleMapItem::kRewardWaiting);
  EXPECT_FALSE((*second)->object().GetChild("obj_Lock").ActiveSelf());
}

TEST_F(ArtifactViewsTest, TheCoreOverviewHoldsNineLockedPlaceholders) {
  auto& view = engine::Instantiate("Lobby/MainTalentView", canvas).Require<MainTalentView>();
  view.SetActive(true);
  Frames(1);
  engine::Object& grid = view.object().GetChild("Scroll/content");
  ASSERT_EQ(grid.ChildCount(), MainTalentView::kCards);
  const float cardHeight = view.object().GetChild("mainTalentItem").transform().SizeDelta().y;
  const float spacing = grid.Require<engine::ui::GridLayout>().cellSpacing.y;
  EXPECT_FLOAT_EQ(grid.transform().SizeDelta().y, 3 * (cardHeight + spacing));
  for (int i = 0; i < grid.ChildCount(); ++i) {
    auto& card = grid.Child(i).Require<MainTalentItemTest>();
    card.object().GetChild("btn_Select").Require<engine::ui::Button>().Click();
    EXPECT_EQ(card.object().GetChild("tex_Name").Require<engine::ui::Text>().GetText(), std::to_string(i + 1));
    EXPECT_EQ(card.isLock, 0);
    EXPECT_EQ(card.level, 0);
    EXPECT_EQ(std::ranges::count_if(card.img_StarBGs, [](const auto& star) { return star->object().ActiveSelf(); }), 3);
    EXPECT_EQ(std::ranges::count_if(card.img_Stars, [](const auto& star) { return star->object().ActiveSelf(); }), 0);
  }
}

}  // namespace
}  // namespace game
