// The server notice over a running battle: closing it gives the battle back its pace, unless one of the battle's own
// pauses holds behind it (a pausing panel, the revive dialog, the result), which the notice must not lift.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../battle/director/battle_scene_director.h"
#include "battle/director/game_manager.h"
#include "battle/ui/ui_manager.h"
#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "foundation/services/interface/ui_const.h"
#include "foundation/state/glabol_data.h"
#include "net/http/server_tip_panel.h"

namespace game {
namespace {

/// One of the battle's own pauses, or none: a panel shown behind the notice, or the battle's end.
struct Hold {
  const char* name;
  std::function<engine::Object*()> panel;
  bool over;
};

TEST(ServerNoticePlayTest, ClosingTheNoticeResumesTheBattleOnlyWhenNothingElseHoldsIt) {
  engine::TakeErrors();
  std::string error;
  auto driver = drive::Driver::Open({}, error);
  ASSERT_TRUE(driver) << error;
  LoadBattleScene();
  ASSERT_TRUE(driver->Run("wait 2").ok);
  UIManager& ui = *UIManager::Instance;

  const Hold holds[] = {
      {"nothing", [] { return nullptr; }, false},
      {"the pause screen", [&ui] { return ui.pausePanelGO.Get(); }, false},
      {"the revive dialog", [&ui] { return ui.chancePanelGO.Get(); }, false},
      {"the result", [] { return nullptr; }, true},
  };
  for (const Hold& hold : holds) {
    SCOPED_TRACE(hold.name);
    engine::Object* panel = hold.panel();
    if (panel) panel->SetActive(true);
    if (hold.over) GameManager::GameStateProxy = GameState::Over;
    const bool stays = panel || hold.over;

    int retried = 0;
    UIConst::ShowServerTip("Connection to the server timed out", ServerTipPanel::kExitCloses,
                           engine::Action::Unowned([&retried] { ++retried; }));
    auto* notice = engine::scenes::FindBehaviour<ServerTipPanel>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(engine::game_time::Scale(), 0.f);
    notice->object().GetChild("Body/btn_Retry").Require<engine::ui::Button>().Click();
    EXPECT_EQ(retried, 1);
    EXPECT_EQ(engine::game_time::Scale(), stays ? 0.f : GlabolData::GameTimeScale);
    notice->object().Destroy();

    if (panel) panel->SetActive(false);
    if (hold.over) GameManager::GameStateProxy = GameState::Playing;
    engine::game_time::SetScale(GlabolData::GameTimeScale);
  }
  driver.reset();
  EXPECT_EQ(engine::ErrorCount(), 0);
}

}  // namespace
}  // namespace game
