// The veteran's collection through the whole game, by taps: a piece is put on, upgraded one level and then as far as
// the coins go, reset to level 1 and merged with two copies of itself, and the first talent is unlocked. Every change
// shows in the totals the next battle starts with, survives a restart, and leaves the game and its server agreeing on
// coins, gems and items. The collection's screens are looked at in both languages, and the merge screens' slot row
// at several frame sizes.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <regex>
#include <type_traits>

#include "battle/entities/battle_world.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"
#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "foundation/state/props_data.h"
#include "foundation/tables/Template/static_dna_data.h"
#include "foundation/tables/Template/static_gear_paper.h"
#include "lobby/collection/ani_synthetic_view.h"
#include "lobby/collection/collection_links.h"
#include "lobby/collection/demotion_panel.h"
#include "lobby/collection/equip_info_panel.h"
#include "lobby/collection/equip_item.h"
#include "lobby/collection/equip_synthetic_view.h"
#include "lobby/collection/equip_view.h"
#include "lobby/collection/role_item.h"
#include "lobby/collection/role_map_item.h"
#include "lobby/collection/role_map_view.h"
#include "lobby/collection/role_view.h"
#include "lobby/collection/talent_view.h"
#include "lobby/shell/down_btns.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "net/account/account_manager.h"

namespace {

using game::GameData;
using game::PlayerData;

// Name id shared by the copies that PieceIds() collects. The merge test needs exactly three of
// them: one main and two materials.
constexpr const char* kPiece = "G201";
// The value an entry's Status must hold once the piece has been put on.
constexpr int kWorn = 2;

/// An owned entry as the client and the server both tell it.
struct Owned {
  int id = 0;
  std::string name;
  int level = 0;
  int quality = 0;
  int status = 0;
  // Compares all five fields, so comparing two Items() lists also checks length and order: the
  // same entries in another order count as a difference.
  bool operator==(const Owned&) const = default;
};

class CollectionActionsPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Errors left by earlier tests in the process are taken out first, because TearDown expects
    // the count to be zero.
    engine::TakeErrors();
    // Writing through the key while looping is sound because the key already exists, so nothing is
    // inserted. TearDown repeats this, as the guides are static and outlive the driver.
    for (const auto& [guide, done] : PlayerData::NoviceGuide) PlayerData::NoviceGuide[guide] = 0;
    // The process id keeps test runs going on side by side out of each other's data. Within one
    // test the path stays the same, which is what turns a second Open() into a restart instead of
    // a new account.
    folder = std::filesystem::temp_directory_path() / fmt::format("hordefall-collection-{}", ::getpid());
    std::filesystem::remove_all(folder);
    Open();
  }
  void TearDown() override {
    // The game closes before its static state is reset and its folder deleted, so nothing still
    // running can write to either.
    driver.reset();
    PlayerData::Coin = PlayerData::Gem = PlayerData::Energy = 0;
    PlayerData::AttackAdd = PlayerData::HpAdd = PlayerData::BlockAdd = PlayerData::HealAdd = 0;
    PlayerData::LockLevelCount = PlayerData::NowSelectLevel = 1;
    engine::game_time::SetScale(1.f);
    game::battle_world::Reset();
    for (const auto& [guide, done] : PlayerData::NoviceGuide) PlayerData::NoviceGuide[guide] = 0;
    std::filesystem::remove_all(folder);
    // Checked last, so that errors raised while the driver shuts down count against the test too.
    EXPECT_EQ(engine::ErrorCount(), 0);
  }
  /// A launch: the game's state is static, so the talent sums a new process starts without are dropped first.
  void Open(int width = 540, int height = 960) {
    PlayerData::AttackAdd = PlayerData::HpAdd = PlayerData::BlockAdd = PlayerData::HealAdd = 0;
    std::string error;
    // The data folder is the same at each call and only the frame size may differ, so whatever an
    // earlier launch of this test had its server store is found again.
    driver = drive::Driver::Open(
        {.dataFolder = folder.string(), .width = width, .height = height, .account = "veteran"}, error);
    ASSERT_TRUE(driver) << error;
    Run("until Lobby 60\nwait 3");
    Run("dismiss");
  }
  void Run(std::string_view script) {
    // A failing script is reported with the driver's own error text, but the test goes on. The
    // callback drops the output of the single lines.
    std::string error;
    EXPECT_TRUE(driver->RunScript(
        script, [](const std::string&) {}, error))
        << error;
  }
  // The second after the tap gives the panels and the server's answer time to arrive before the
  // caller checks anything. Checks on a state that passes sooner call Run() with a shorter wait
  // instead.
  void Tap(const std::string& path) { Run(fmt::format("tap {}\nwait 1", path)); }
  /// Taps the grid card of that item: the cells of a grid share a name, so the one wanted gets its own first.
  template <class Card>
  void TapCard(const std::string& grid, int itemId) {
    engine::Object* content = engine::scenes::Find(grid + "/content");
    ASSERT_NE(content, nullptr) << grid;
    for (int i = 0; i < content->ChildCount(); ++i) {
      engine::Object& cell = content->Child(i);
      const auto* card = cell.Get<Card>();
      // Cells without this card type and cells that are switched off are passed over, the latter
      // even when their ItemId matches, since a tap needs a cell that is shown.
      if (!card || card->ItemId != itemId || !cell.ActiveSelf()) continue;
      cell.SetName("Wanted");
      // The two cards spell their buttons differently.
      Tap(grid + (std::is_same_v<Card, game::RoleItem> ? "/content/Wanted/btn_click" : "/content/Wanted/Btn_click"));
      // The shared name is put back at once. A second cell left as "Wanted" would make the next
      // TapCard path ambiguous, and the hero panel step in the layout test finds its card by the
      // name cell(Clone).
      cell.SetName("cell(Clone)");
      return;
    }
    ADD_FAILURE() << "no card of item " << itemId << " in " << grid;
  }
  /// Taps the reward pop-up away: a press skips its pop-in, the next closes it.
  void CloseRewards() {
    engine::Object& rewards = game::LobbyUIController::Instance->object().GetChild("RewardOnLobbyPanel");
    // Presses stop as soon as the pop-up is gone, and three are the limit. If no pop-up is open
    // the loop does nothing and the check below passes, so this helper doesn't prove that a reward
    // was shown.
    for (int press = 0; press < 3 && rewards.ActiveSelf(); ++press)
      Run("tap Canvas/Lobby/RewardOnLobbyPanel/Btn_close\nwait 0.5");
    EXPECT_FALSE(rewards.ActiveSelf());
  }
  // Ids come in backpack order. Callers take the first as the piece to work on and the others as
  // its copies.
  static std::vector<int> PieceIds() {
    std::vector<int> ids;
    for (const auto& entry : GameData::PlayerData->backpackItemDatas) {
      if (entry->NameId == kPiece) ids.push_back(entry->ItemId);
    }
    return ids;
  }
  static std::vector<Owned> Items() {
    std::vector<Owned> items;
    for (const auto& entry : GameData::PlayerData->backpackItemDatas) {
      items.push_back(
          {entry->ItemId, entry->NameId, entry->Level, static_cast<int>(entry->QualityType), entry->Status});
    }
    return items;
  }
  /// Coins, gems and energy agree between the game and the server's books.
  void ExpectWalletsAgree(const char* after) {
    const nlohmann::json state = nlohmann::json::parse(driver->State());
    // Whole JSON objects are compared, so a currency present on one side only fails as well as a
    // differing amount.
    EXPECT_EQ(state["wallet"], state["server_wallet"]) << after;
  }
  static game::EquipInfoPanel& Panel() {
    return game::LobbyUIController::Instance->object().GetChild("EquipInfoPanel").Require<game::EquipInfoPanel>();
  }
  // Looked up through the lobby at each call instead of being kept, because a restart builds a new
  // lobby and a stored reference would point into the old one.
  static game::ServiceDeck& Necklace() { return *game::LobbyUIController::Instance->EquipView->ServiceDecks.front(); }
  static constexpr const char* kPanel = "Canvas/Lobby/EquipInfoPanel/Body";
  static constexpr const char* kNecklaceCard = "Canvas/Lobby/Views/EquipView/Stage/Necklace/ObjEquip/Btn_click";

  std::filesystem::path folder;
  std::unique_ptr<drive::Driver> driver;
};

// The attack total is followed as a chain: worn is at least the start plus the piece, each upgrade
// raises it, the reset must land exactly on worn again, and the merge must exceed worn. The merged
// total is then expected unchanged after the restart and as the hero's damage in battle. The steps
// depend on each other and can't be reordered.
TEST_F(CollectionActionsPlayTest, APieceIsWornUpgradedResetAndMergedAndTheNextBattleTakesItsValues) {
  const std::vector<int> copies = PieceIds();
  ASSERT_EQ(copies.size(), 3u) << "the veteran holds three copies of its first piece";
  const int main = copies[0];
  Tap("DownBtns/Row/Equip/btn");
  ASSERT_FALSE(Necklace().BindEquip) << "the veteran wears nothing yet";
  const int attackBefore = PlayerData::ATK;

  // Put on.
  TapCard<game::EquipItem>("Canvas/Lobby/Views/EquipView/Grid", main);
  ASSERT_TRUE(Panel().object().ActiveSelf());
  // A grid that refills the pressed card with another piece changes nothing in the open panel.
  for (const auto& card : GameData::PlayerData->AllEquips) {
    // The open panel was filled from this card. Handing the card the id of another copy shows
    // whether the panel kept its own: the use button below must still put on main, not copies[1].
    if (card && card->ItemId == main) card->InitData(copies[1], kPiece, false, 1, 20, false);
  }
  Tap(fmt::format("{}/tran_useRoot/btn_use", kPanel));
  ASSERT_TRUE(Necklace().BindEquip);
  EXPECT_EQ(Necklace().BindEquip->ItemId, main);
  EXPECT_EQ(GameData::PlayerData->GetBackpackItem(main)->Status, kWorn);
  // The value at level 1 and the starting quality. It is kept to be compared with the merged
  // piece, which is at level 1 again after the reset.
  const int pieceAttack = Necklace().BindEquip->Value;
  // The piece's own share of the attack bonus comes on top.
  EXPECT_GE(PlayerData::ATK, attackBefore + pieceAttack);
  const int worn = PlayerData::ATK;

  // One level, then as far as the server grants.
  Tap(kNecklaceCard);
  // Both stocks are read before the tap, so the differences below are the price of this one step.
  const int coins = PlayerData::Coin;
  const int blueprints = PlayerData::PropsData->GetDrawingsNumber(2);
  Tap(fmt::format("{}/tran_useRoot/btn_upgrade", kPanel));
  EXPECT_EQ(Necklace().BindEquip->level, 2);
  // The table row is that of the level being left: going from level 1 to 2 costs the Gold and
  // Amount of row 1.
  EXPECT_EQ(PlayerData::Coin, coins - game::Template::static_gear_paper::Tables[1].Gold);
  EXPECT_EQ(PlayerData::PropsData->GetDrawingsNumber(2),
            blueprints - game::Template::static_gear_paper::Tables[1].Amount);
  const int upgraded = PlayerData::ATK;
  EXPECT_GT(upgraded, worn);
  Tap(fmt::format("{}/tran_useRoot/btn_OCUpgrade", kPanel));
  // The veteran's coins and blueprints must reach to the top level, since the test asks for
  // Maxlevel and not just for some gain.
  EXPECT_EQ(Necklace().BindEquip->level, Necklace().BindEquip->Maxlevel);
  EXPECT_GT(PlayerData::ATK, upgraded);
  ExpectWalletsAgree("the upgrades");

  // Reset: the reset button shows once the panel opens again.
  Tap(fmt::format("{}/Close", kPanel));
  Tap(kNecklaceCard);
  const int coinsBeforeReset = PlayerData::Coin;
  Tap(fmt::format("{}/tran_useRoot/btn_res", kPanel));
  auto& reset = game::LobbyUIController::Instance->object().GetChild("DemotionPanel").Require<game::DemotionPanel>();
  // Read before the reset is confirmed, so that the amount the panel promises can be held against
  // the coins that really arrive.
  const int refund = reset.coinNumber;
  EXPECT_GT(refund, 0);
  Tap("Canvas/Lobby/DemotionPanel/Body/btn_down");
  EXPECT_EQ(Necklace().BindEquip->level, 1);
  EXPECT_EQ(PlayerData::Coin, coinsBeforeReset + refund);
  // Equality, not just a drop: a bonus left over from the upgrades, or the piece's share taken off
  // twice, would show here.
  EXPECT_EQ(PlayerData::ATK, worn);
  CloseRewards();
  ExpectWalletsAgree("the reset");

  // Merge the worn piece with its two copies.
  Tap("Canvas/Lobby/Views/EquipView/Bar/btn_synthetic");
  const std::string grid = "Canvas/Lobby/Views/EquipSyntheticView/Grid";
  // The order of taps matters. The first card becomes the main piece, which keeps its id and stays
  // worn, and the next two are the materials that get used up.
  TapCard<game::EquipItem>(grid, main);
  TapCard<game::EquipItem>(grid, copies[1]);
  TapCard<game::EquipItem>(grid, copies[2]);
  // Run() with half a second replaces Tap(), whose full second could step past the moment in which
  // input is switched off.
  Run("tap Canvas/Lobby/Views/EquipSyntheticView/Buttons/btn_comp\nwait 0.5");
  // Until the result shows, the lobby takes no tap, so that no second merge starts from the old choice.
  EXPECT_FALSE(game::LobbyUIController::Instance->EventSystem->ActiveSelf()) << "input waits for the result";
  Run("wait 2");
  CloseRewards();
  EXPECT_EQ(PieceIds(), std::vector<int>{main}) << "the copies are used up";
  EXPECT_EQ(GameData::PlayerData->GetBackpackItem(main)->QualityType, game::QualityType::Excellent);
  EXPECT_EQ(Necklace().BindEquip->QualityType, game::QualityType::Excellent);
  EXPECT_GT(Necklace().BindEquip->Value, pieceAttack);
  const int mergedAttack = PlayerData::ATK;
  EXPECT_GT(mergedAttack, worn) << "the merge reaches the totals";
  ExpectWalletsAgree("the merge");

  // A restart finds it all on the server.
  const std::vector<Owned> before = Items();
  const int health = PlayerData::HP;
  driver.reset();
  Open();
  EXPECT_EQ(Items(), before);
  EXPECT_EQ(PlayerData::ATK, mergedAttack) << "the totals a fresh lobby counts";
  EXPECT_EQ(PlayerData::HP, health);
  ExpectWalletsAgree("the restart");

  // The next battle's hero starts with those totals.
  Run(fmt::format("battle 1 1 {}", PlayerData::NowUseRoleItem->OrderId));
  ASSERT_TRUE(game::HeroManager::Instance && game::HeroManager::Instance->HeroBaseProxy);
  EXPECT_EQ(game::HeroManager::Instance->HeroBaseProxy->Dmg(), mergedAttack);
  EXPECT_EQ(game::HeroManager::Instance->HeroBaseProxy->MaxHp(), health);
}

TEST_F(CollectionActionsPlayTest, ATalentUnlockedByTapsCostsItsCoinsAndTheNextBattleTakesItsAttack) {
  const game::Template::static_dna_data& first = game::Template::static_dna_data::Tables[game::TalentView::kFirstKey];
  // Without this the attack checks below would hold even if the unlock changed nothing.
  ASSERT_GT(first.AttackAdd, 0) << "the first talent raises the attack";
  const int coins = PlayerData::Coin;
  const int attack = PlayerData::ATK;
  const int health = PlayerData::HP;
  Tap("DownBtns/Row/Talent/btn");
  Tap(game::TalentView::kFirstTalentName);
  Tap("button_unLock");
  Run("wait 1");
  EXPECT_EQ(PlayerData::Coin, coins - first.Gold);
  EXPECT_EQ(PlayerData::ATK, attack + first.AttackAdd);
  // Health must stay as it was, so a talent bonus added to the wrong total is noticed.
  EXPECT_EQ(PlayerData::HP, health);
  ExpectWalletsAgree("the talent");

  driver.reset();
  Open();
  // Open() sets the static sum to zero before launching, so a value found here was loaded from the
  // server and isn't a leftover of the first launch.
  EXPECT_EQ(PlayerData::AttackAdd, first.AttackAdd) << "the server keeps the talent";
  EXPECT_EQ(PlayerData::ATK, attack + first.AttackAdd);
  ExpectWalletsAgree("the restart");

  Run(fmt::format("battle 1 1 {}", PlayerData::NowUseRoleItem->OrderId));
  ASSERT_TRUE(game::HeroManager::Instance && game::HeroManager::Instance->HeroBaseProxy);
  EXPECT_EQ(game::HeroManager::Instance->HeroBaseProxy->Dmg(), attack + first.AttackAdd);
}

TEST_F(CollectionActionsPlayTest, AMergeResultWithNothingInItLeadsBackToTheMergeThatAskedForIt) {
  Tap("DownBtns/Row/Equip/btn");
  Tap("Canvas/Lobby/Views/EquipView/Bar/btn_synthetic");
  // The server merged nothing: the client's test counted a worn piece, which the server keeps.
  game::AccountManager::Instance().ComplexData.emplace().body.emplace().complex.emplace();
  game::CollectionLinks::Open("AniSyn");
  auto& result = *game::CollectionLinks::Find<game::AniSyntheticView>();
  // Called after the view is opened. The caption is checked straight away, before any wait,
  // because two seconds later it must have given way to the result.
  result.SetItemType(game::AniSyntheticView::kEquipment);
  engine::Object& merging = result.object().GetChild("Caption");
  EXPECT_TRUE(merging.ActiveSelf()) << "the merge plays under its caption";
  Run("wait 2");
  EXPECT_FALSE(merging.ActiveSelf()) << "the result takes the caption's place";
  CloseRewards();
  EXPECT_TRUE(game::CollectionLinks::Shown("EquipSyn"));
}

TEST_F(CollectionActionsPlayTest, TheHeroListLeadsBackToTheTabItWasOpenedFromAndTheEquipDotHearsTheAtlas) {
  using game::ViewType;
  auto& lobby = *game::LobbyUIController::Instance;
  auto& unlocked = *game::AccountManager::Instance().LoginData->body->gameData->systemUnlock;
  // Removes every 10 from the list. The count of exactly 1 further down then proves that the visit
  // from the menu added the entry, and added it once.
  std::erase(unlocked, 10);
  // From the home tab's menu the way back is home, and the hero list is open on this client from then on.
  Tap("Canvas/Lobby/Views/LobbyView/BtnLiftBG/Btn_MoreBtn");
  Tap("Canvas/Lobby/Views/LobbyView/moreBtnsPanel/Btn_GoRole");
  ASSERT_EQ(lobby.ShownView(), ViewType::Role);
  Tap("Canvas/Lobby/Views/RoleView/Top/btn_Exit");
  EXPECT_EQ(lobby.ShownView(), ViewType::Battle);
  EXPECT_EQ(std::ranges::count(unlocked, 10), 1);
  // From the Equip tab it is the Equip tab.
  Tap("DownBtns/Row/Equip/btn");
  Tap("Canvas/Lobby/Views/EquipView/Stage/btn_changeRole");
  ASSERT_EQ(lobby.ShownView(), ViewType::Role);
  Tap("Canvas/Lobby/Views/RoleView/Top/btn_Exit");
  EXPECT_EQ(lobby.ShownView(), ViewType::Equip);

  // A collection reward waiting in the atlas, and nothing else to do, lights the Equip tab and the hero button.
  for (auto& cell : lobby.EquipView->ServiceDecks) cell->ObjEquip->IsCandUp = false;
  auto* atlas = game::CollectionLinks::Find<game::RoleMapView>();
  ASSERT_TRUE(atlas && !atlas->AllMapItems.empty());
  engine::Object& tabDot = *lobby.DownBtns->equipBtn->object().Child(0).FindChild("redDot");
  // Sets all atlas entries to claimed and then gives the first one the status under test, so the
  // two calls below differ in a single entry.
  const auto equipDot = [&](int atlasStatus) {
    for (auto& item : atlas->AllMapItems) item->Status = game::RoleMapItem::kClaimed;
    atlas->AllMapItems.front()->Status = atlasStatus;
    game::CollectionLinks::RefreshEquipDot();
    return tabDot.ActiveSelf();
  };
  // Pieces, heroes and coins go from the client's memory only, leaving nothing to upgrade or merge
  // that could light the dot. The test ends soon after, so the lost agreement with the server does
  // no harm.
  game::GameData::PlayerData->backpackItemDatas.clear();
  game::GameData::PlayerData->AllRoleItemDatas.clear();
  game::GameData::PlayerData->AllEquipItemDatas.clear();
  game::GameData::PlayerData->AllEquips.clear();
  PlayerData::Coin = 0;
  // The dark case comes first: it shows that nothing else lights the dot, so the lit case after it
  // can only come from the waiting reward.
  EXPECT_FALSE(equipDot(game::RoleMapItem::kClaimed));
  EXPECT_TRUE(equipDot(game::RoleMapItem::kRewardWaiting));
}

TEST_F(CollectionActionsPlayTest, AHeroPutIntoUseLightsTheStageUntilTheListIsShownAgainAndStaysInUse) {
  Tap("DownBtns/Row/Equip/btn");
  Tap("Canvas/Lobby/Views/EquipView/Stage/btn_changeRole");
  auto* heroes = game::CollectionLinks::Find<game::RoleView>();
  ASSERT_TRUE(heroes && !heroes->InBackRoles.empty());
  engine::Object& glow = heroes->object().GetChild("Stage/Well/Glow");
  EXPECT_FALSE(glow.ActiveSelf());
  const int chosen = heroes->InBackRoles.front()->ItemId;
  // Picking the hero already in use would let the check on the chosen id pass without any change.
  ASSERT_NE(chosen, PlayerData::NowUseRoleItemId);
  TapCard<game::RoleItem>("Canvas/Lobby/Views/RoleView/Grid", chosen);
  Tap("Canvas/Lobby/RoleInfoPanel/Body/tran_useRoot/btn_use");
  EXPECT_EQ(PlayerData::NowUseRoleItemId, chosen);
  EXPECT_TRUE(glow.ActiveSelf()) << "the stage lights up for the new hero";
  Tap("Canvas/Lobby/Views/RoleView/Top/btn_Exit");
  Tap("Canvas/Lobby/Views/EquipView/Stage/btn_changeRole");
  EXPECT_FALSE(glow.ActiveSelf()) << "until the list is shown again";

  // The new launch reads the choice from the server, as the tap on btn_use was the only thing that
  // set it.
  driver.reset();
  Open();
  EXPECT_EQ(PlayerData::NowUseRoleItemId, chosen) << "the server keeps the choice";
}

TEST_F(CollectionActionsPlayTest, TheDetailPanelsAndMergeScreensLayOutTheirTextsInBothLanguages) {
  const char* keep = std::getenv("HORDEFALL_SHOTS");
  bool chinese = false;
  // Checks the screen now shown, and also takes its picture if a folder is named. The flag chinese
  // is captured by reference, so each call sees the language of the current round.
  const auto look = [&](const std::string& name) {
    if (keep) Run(fmt::format("shot {}/{}.png", keep, name));
    engine::Object& lobby = game::LobbyUIController::Instance->object();
    // The tab bar and the top bar belong to the lobby's shell, which has its own tests.
    const engine::Object* shell[] = {lobby.FindChild("DownBtns"), lobby.FindChild("TopInfos")};
    // A word of three letters or more, outside the colour tags of mesh text.
    static const std::regex word("[A-Za-z]{3,}");
    static const std::regex tag("<[^>]*>");
    for (const auto& text : lobby.GetAllInChildren<engine::ui::Text>()) {
      if (text->GetText().empty()) continue;
      // A text that isn't empty but has no lines was never laid out, for example because its box
      // or font gave it no room.
      EXPECT_GT(text->LineCount(), 0) << name << ": " << text->GetText();
      const bool ours =
          std::ranges::none_of(shell, [&](const engine::Object* bar) { return bar && text->object().IsChildOf(*bar); });
      // Tags go first, or their own names would count as English: "<color=red>12</color>" becomes
      // "12" and passes, though "color" alone would match. Short labels of one or two letters pass
      // as well.
      if (chinese && ours && std::regex_search(std::regex_replace(text->GetText(), tag, ""), word)) {
        ADD_FAILURE() << name << " shows English: " << text->object().Name() << " \"" << text->GetText() << "\"";
      }
    }
  };
  const int main = PieceIds().front();
  // Both rounds walk the same path and end on the Battle tab, where the second one starts. Each
  // upgrades the piece by one level and never confirms a reset, so the Chinese round works on a
  // piece one level higher.
  for (const auto language : {game::LanguageKind::ENGLLISH, game::LanguageKind::CHINESE}) {
    // The switch only chooses the language. The refresh after it brings the views that are already
    // built up to date.
    game::MultilingualManager::Instance().SwitchLanguage(language);
    game::MultilingualManager::RefreshView();
    chinese = language == game::LanguageKind::CHINESE;
    const std::string suffix = chinese ? "-zh" : "-en";
    Tap("DownBtns/Row/Equip/btn");
    TapCard<game::EquipItem>("Canvas/Lobby/Views/EquipView/Grid", main);
    Tap(fmt::format("{}/tran_useRoot/btn_upgrade", kPanel));
    look("equip-panel" + suffix);
    Tap(fmt::format("{}/Close", kPanel));
    // The panel is closed and opened again because the reset button shows only on an opening after
    // the upgrade.
    TapCard<game::EquipItem>("Canvas/Lobby/Views/EquipView/Grid", main);
    Tap(fmt::format("{}/tran_useRoot/btn_res", kPanel));
    look("reset" + suffix);
    // Leaves by Close, not btn_down, so the piece keeps its level and no reward pop-up covers the
    // next screens.
    Tap("Canvas/Lobby/DemotionPanel/Body/Close");
    Tap(fmt::format("{}/Close", kPanel));
    look("gear" + suffix);
    Tap("Canvas/Lobby/Views/EquipView/Stage/btn_changeRole");
    look("heroes" + suffix);
    Tap("Canvas/Lobby/Views/RoleView/Buttons/btn_roles");
    look("atlas" + suffix);
    Tap("Canvas/Lobby/Views/RoleMapView/Top/btn_exit");
    // Any hero card will do here, so the shared cell name is used as it stands.
    Run("tap Canvas/Lobby/Views/RoleView/Grid/content/cell(Clone)/btn_click\nwait 1");
    look("hero-panel" + suffix);
    Tap("Canvas/Lobby/RoleInfoPanel/Body/Close");
    Tap("Canvas/Lobby/Views/RoleView/Buttons/btn_synthetic");
    look("hero-merge" + suffix);
    Tap("Canvas/Lobby/Views/RoleSyntheticView/Top/btn_exit");
    Tap("Canvas/Lobby/Views/RoleView/Top/btn_Exit");
    Tap("DownBtns/Row/Equip/btn");
    Tap("Canvas/Lobby/Views/EquipView/Bar/btn_synthetic");
    TapCard<game::EquipItem>("Canvas/Lobby/Views/EquipSyntheticView/Grid", main);
    look("equip-merge" + suffix);
    Tap("Canvas/Lobby/Views/EquipSyntheticView/Buttons/btn_filtrate");
    look("equip-merge-filter" + suffix);
    Tap("Canvas/Lobby/Views/EquipSyntheticView/trans_btnRoot/Necklace");
    Tap("Canvas/Lobby/Views/EquipSyntheticView/Top/btn_exit");
    Tap("DownBtns/Row/Talent/btn");
    look("talents" + suffix);
    Tap("Canvas/Lobby/Views/TalentView/button_mainTalent");
    look("core-talents" + suffix);
    Tap("Canvas/Lobby/Views/MainTalentView/Top/btn_Close");
    Tap("DownBtns/Row/Base/btn");
    look("base" + suffix);
    Tap("Canvas/Lobby/Views/BaseView/btn_Museum");
    look("loadout" + suffix);
    Tap("Canvas/Lobby/Views/LayoutTreasureView/Top/btn_Collection");
    look("museum" + suffix);
    Tap("Canvas/Lobby/Views/MuseumView/Top/btn_Exit");
    Tap("Canvas/Lobby/Views/LayoutTreasureView/Top/btn_Exit");
    Tap("DownBtns/Row/Battle/btn");
  }
}

TEST_F(CollectionActionsPlayTest, TheMergeSlotRowComesToRestCentredOnTheStageAtEveryFrameSize) {
  // On screen, how far the middle of the shown slot cards stands from the middle of the stage.
  const auto offCentre = [] {
    const std::string view = "Canvas/Lobby/Views/EquipSyntheticView/Stage";
    engine::Object* stage = engine::scenes::Find(view);
    engine::Object* row = engine::scenes::Find(view + "/trans_Select");
    // Throws because an ASSERT can't be used in a function that returns a value. GoogleTest
    // reports the exception as a failure of the test.
    if (!stage || !row) throw std::runtime_error("no slot row");
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (const auto& child : row->Children()) {
      // Only shown cards count. Hidden slots and other children of the row would widen the span
      // and shift its middle.
      if (!child->ActiveSelf() || !child->Get<game::EquipItem>()) continue;
      engine::Vec2 corners[4];
      child->transform().WorldCorners(corners);
      for (const engine::Vec2& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
      }
    }
    engine::Vec2 frame[4];
    stage->transform().WorldCorners(frame);
    // Negative means too far left. With cards spanning 100 to 400 and a stage from 0 to 540 the
    // result is 250 - 270 = -20. Corners 0 and 2 are opposite ones, so their mean is the stage's
    // middle.
    return (left + right) / 2.f - (frame[0].x + frame[2].x) / 2.f;
  };
  struct Frame {
    int width, height;
  };
  // Three different shapes, 9:16, 9:20 and 3:4, so that a row placed by fixed offsets can't pass
  // by chance on one of them.
  for (const Frame size : {Frame{540, 960}, Frame{720, 1600}, Frame{900, 1200}}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
    // The running game is closed before the next one opens on the same data folder. This holds for
    // the first size too, which starts the game SetUp opened over again.
    driver.reset();
    Open(size.width, size.height);
    // A superior main takes two materials; an excellent one, one.
    const int twoMaterials = PieceIds().front();
    int oneMaterial = 0;
    for (const auto& entry : GameData::PlayerData->backpackItemDatas) {
      if (entry->BackpackItemType != game::BackpackItemType::Equip || entry->NameId == kPiece) continue;
      // Changed in the client's memory only, before the merge screen is opened. No merge is
      // started in this test, so the server never has to accept the altered quality. Pieces named
      // kPiece are skipped so that the two-material case keeps its own.
      entry->QualityType = game::QualityType::Excellent;
      oneMaterial = entry->ItemId;
      break;
    }
    ASSERT_NE(oneMaterial, 0);
    // The two mains show different numbers of slot cards, so the row has to centre itself anew for
    // each.
    for (const int main : {twoMaterials, oneMaterial}) {
      SCOPED_TRACE(main);
      Tap("DownBtns/Row/Equip/btn");
      Tap("Canvas/Lobby/Views/EquipView/Bar/btn_synthetic");
      TapCard<game::EquipItem>("Canvas/Lobby/Views/EquipSyntheticView/Grid", main);
      // One unit of tolerance allows for rounding in the layout.
      EXPECT_NEAR(offCentre(), 0.f, 1.f);
      // Leaving the screen ends this choice, so the next main is tapped on a newly opened one and
      // isn't taken as a material.
      Tap("Canvas/Lobby/Views/EquipSyntheticView/Top/btn_exit");
    }
  }
}

}  // namespace
