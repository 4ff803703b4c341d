#include "net/http/server_tip_panel.h"

#include <SDL_events.h>

#include "battle/ui/ui_manager.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/services/interface/ui_const.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/tables/Template/static_language_list.h"
#include "lobby/shell/loading_panel.h"
#include "lobby/shell/lobby_ui_controller.h"

namespace game {

REGISTER_BEHAVIOUR(ServerTipPanel);

namespace {

/// The input switch, found also while it is off.
engine::Object* InputSwitch() {
  for (const auto& object : engine::scenes::AllObjects(true)) {
    if (object && object->Name() == "EventSystem") return object.Get();
  }
  return nullptr;
}

void SetLabel(engine::Object* label, const std::string& text) {
  if (label) label->Require<engine::ui::Text>().SetText(text);
}

}  // namespace

std::string ServerTipPanel::Localised(int id, const char* english) {
  const auto* row = Template::static_language_list::Tables.Find(id);
  if (!row) return english;
  return MultilingualManager::LID == 1 ? row->Zh : row->En;
}

void ServerTipPanel::OnCreate() {
  btn_Exit->onClick.Add(this, [this] {
    if (exitType == kExitCloses) {
      const engine::Action gaveUp = closed;
      SetActive(false);
      gaveUp();
    } else {
      // As if the window were closed: the game ends after this frame.
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
  });
  btn_Retry->onClick.Add(this, [this] {
    // In the lobby its busy overlay, spinner and all, blocks input until the retry is answered.
    LoadingPanel::Open(true);
    const engine::Action again = retry;
    SetActive(false);
    again();
  });
}

void ServerTipPanel::OpenPanel(const std::string& tips, int exitTypeValue, engine::Action actionRetry,
                               engine::Action closedAction) {
  exitType = exitTypeValue;
  retry = std::move(actionRetry);
  closed = std::move(closedAction);
  SetActive(true);
  // The kit panel's card pops in; its dimmer stands still behind it.
  UIConst::PopupAni(object().GetChild("Body").transform(), {this, [] {
                                                              if (engine::Object* input = InputSwitch())
                                                                input->SetActive(true);
                                                            }});
  text_tip->SetText(tips);
  SetLabel(object().FindChild("Body/Header/Title"), Localised(kTitleText, "Notice"));
  SetLabel(btn_Retry->object().FindChild("Label"), Localised(kRetryText, "Retry"));
  // The exit button says what it does.
  SetLabel(btn_Exit->object().FindChild("Label"),
           exitType == kExitCloses ? Localised(kCloseText, "Close") : Localised(kQuitText, "Quit"));
  engine::game_time::SetScale(0.f);
}

void ServerTipPanel::Update() {
  if (LobbyUIController::Instance && LobbyUIController::Instance->EventSystem) {
    LobbyUIController::Instance->EventSystem->SetActive(true);
  }
}

void ServerTipPanel::OnHide() {
  if (engine::scenes::Current().Name() != "Game") {
    engine::game_time::SetScale(1.f);
  } else if (UIManager::Instance) {
    // The battle stays still while one of its own pauses holds: a pausing panel, the revive dialog or its result.
    UIManager::Instance->ResumeWhenFree();
  }
}

}  // namespace game
