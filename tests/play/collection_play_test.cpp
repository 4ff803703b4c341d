// The collection's three views in the veteran's lobby, drawn and touched through the whole game: every hero in the
// list, the worn gear in its slots, the talent tree with every talent owned. Pictures are kept for a person to look
// at when HORDEFALL_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cstdlib>

#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "lobby/collection/equip_view.h"
#include "lobby/collection/lobby_pictures.h"
#include "lobby/collection/role_view.h"
#include "lobby/collection/talent_view.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "net/account/account_manager.h"

namespace {

/// Server ids of the veteran's items: a hero, a necklace and a cuirass.
constexpr int kHero = 9;
constexpr int kNecklace = 16;
constexpr int kCuirass = 19;
constexpr int kWorn = 2;

TEST(CollectionPlayTest, TheVeteransHeroesGearAndTalentsShowInTheirViews) {
  engine::TakeErrors();
  for (const auto& [name, done] : game::PlayerData::NoviceGuide) game::PlayerData::NoviceGuide[name] = 0;
  std::string error;
  auto driver = drive::Driver::Open({.account = "veteran"}, error);
  ASSERT_TRUE(driver) << error;
  ASSERT_TRUE(driver->Run("until Lobby 60").ok);
  EXPECT_NE(game::PlayerData::NowUseRoleItemId, 0) << "the hero list shows the hero in use";
  engine::Object* canvas = engine::scenes::Find("Canvas");
  ASSERT_NE(canvas, nullptr);

  game::testing::MakeLobbyPictures();
  // The views stand over the lobby's own, as they will once its tabs open them.
  ASSERT_TRUE(game::LobbyUIController::Instance);
  game::LobbyUIController& lobby = *game::LobbyUIController::Instance;
  auto& equipTab = engine::Instantiate("Lobby/EquipTab", canvas).Require<game::EquipView>();
  lobby.EquipView = &equipTab;
  auto& heroList = engine::Instantiate("Lobby/HeroList", canvas).Require<game::RoleView>();
  auto& talents = engine::Instantiate("Lobby/TalentTree", canvas).Require<game::TalentView>();
  // The veteran wears nothing yet: put another hero into use and a piece on two slots, on the server and here, as
  // the detail panels do.
  auto& account = game::AccountManager::Instance();
  account.ChangeCharacter(kHero, {});
  account.UpdateGearStatus(kNecklace, kWorn, {});
  account.UpdateGearStatus(kCuirass, kWorn, {});
  ASSERT_TRUE(driver->Run("wait 0.5").ok);
  game::PlayerData& player = *game::GameData::PlayerData;
  for (int id : {kHero, kNecklace, kCuirass}) player.GetBackpackItem(id)->Status = kWorn;
  game::PlayerData::NowUseRoleItemId = kHero;
  game::PlayerData::NowUseRoleCharId = player.GetBackpackItem(kHero)->NameId;
  heroList.AddRoleItem();
  equipTab.AddEquipItem();

  const char* keep = std::getenv("HORDEFALL_SHOTS");
  const auto look = [&](engine::Behaviour& view, const char* name) {
    view.SetActive(true);
    driver->Seconds(1.f);
    if (keep) {
      EXPECT_TRUE(driver->Run(fmt::format("shot {}/{}.png", keep, name)).ok);
    }
    for (const auto& text : view.object().GetAllInChildren<engine::ui::Text>()) {
      if (!text->GetText().empty()) {
        EXPECT_GT(text->LineCount(), 0) << text->GetText();
      }
    }
    view.SetActive(false);
  };
  look(equipTab, "EquipTab");
  EXPECT_FALSE(heroList.InBackRoles.empty()) << "the veteran owns every hero";
  look(heroList, "HeroList");
  look(talents, "TalentTree");
  EXPECT_FALSE(game::GameData::PlayerData->AllTalents.empty());
  driver.reset();
  EXPECT_TRUE(engine::TakeErrors().empty());
}

}  // namespace
