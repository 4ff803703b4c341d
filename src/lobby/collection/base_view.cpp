/*
 * Refreshes the artifact data whenever the tab is shown and turns it into a red dot on the museum
 * button. The path is asynchronous: the request ends in `Loaded`, which lets the museum view fill
 * itself, and only then are the dot and the guide step set. The dot object itself holds the state:
 * hiding the tab reads it back and passes it to the tab bar.
 */
#include "lobby/collection/base_view.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "foundation/services/guide/guide_manager.h"
#include "foundation/state/player_data.h"
#include "lobby/collection/card_face.h"
#include "lobby/collection/collection_links.h"
#include "lobby/collection/lobby_view_of.h"
#include "lobby/collection/museum_view.h"
#include "lobby/shell/down_btns.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(BaseView);

void BaseView::OnCreate() {
  btn_Museum->onClick.Add(this, [this] { OnClickBtnMuseum(); });
}

void BaseView::OnShow() { AccountManager::Instance().GetArtifactData({this, &BaseView::Loaded}); }

void BaseView::Loaded() {
  // Null when the lobby has no such view; the dot then goes off and the guide step is still tried.
  MuseumView* museum = LobbyViewOf<MuseumView>(ViewType::Museum);
  const auto after = [this, museum] {
    if (engine::Object* dot = btn_Museum->object().FindChild("RedPoint")) dot->SetActive(museum && museum->HasItem());
    // The guide step is sent only while its stored progress is 0, so later showings of the tab do
    // not repeat it.
    if (GuideManager::Self && PlayerData::NoviceGuide[kGuide] == 0) GuideManager::Self->GuideStepAction(kGuide, 1);
  };
  if (museum) {
    museum->Init(after);
  } else {
    after();
  }
}

bool BaseView::DotShown() const {
  const engine::Object* dot = btn_Museum->object().FindChild("RedPoint");
  // Asks for the dot's own active flag, which was last written by `Loaded`; a missing dot counts
  // as off.
  return dot && dot->ActiveSelf();
}

void BaseView::OnHide() {
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  if (lobby && lobby->DownBtns) lobby->DownBtns->SetRedDotActive(ClickBtnType::Base, DotShown());
}

void BaseView::OnClickBtnMuseum() {
  // Off from the tap until the feedback has ended, so that a second tap during the punch cannot
  // open the view twice.
  btn_Museum->SetInteractable(false);
  PressFeedback(btn_Museum->transform(), {this, [this] {
                                            OpenLobbyView(ViewType::LayoutTreasure);
                                            CollectionLinks::Bars(false, true);
                                            btn_Museum->SetInteractable(true);
                                          }});
}

}  // namespace game
