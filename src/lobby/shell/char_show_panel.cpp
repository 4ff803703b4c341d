/*
 * Shows one hero figure on a stage and hides the others. Figures are kept as children named by
 * hero id, so the name serves both to find a figure made earlier and to tell which one is shown.
 */
#include "lobby/shell/char_show_panel.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/open_box_panel.h"
#include "lobby/shell/role_skeleton_ani.h"

namespace game {

REGISTER_BEHAVIOUR(CharShowPanel);

namespace {

/// Seconds the light behind the hero takes to turn once.
constexpr float kRaysTurnSeconds = 12.f;

}  // namespace

void CharShowPanel::OnCreate() { btn_Close->onClick.Add(this, &CharShowPanel::OnClose); }

void CharShowPanel::OpenPanel(const std::string& charID) {
  // Made before the loop below, so that a new figure is among the children it switches on or off.
  if (!rolesShownTra->FindChild(charID)) RoleSkeletonAni::MakeFigure(charID, *rolesShownTra);
  for (const auto& figure : rolesShownTra->Children()) figure->SetActive(figure->Name() == charID);
  SetActive(true);
  if (engine::Object* stage = rolesShownTra->Parent()) {
    stage->transform().SetLocalScale(0.f);
    engine::tween::Scale(stage->transform(), 1.f, kGrowSeconds).Ease(engine::Ease::OutBack);
  }
  if (img_rays) {
    engine::Transform& rays = img_rays->transform();
    // The turn never ends by itself, so the one from an earlier opening is stopped before a new
    // one starts.
    engine::tween::KillTarget(rays);
    engine::tween::RotateBy(rays, -360.f, kRaysTurnSeconds).Ease(engine::Ease::Linear).Loops(-1);
  }
}

std::string CharShowPanel::Shown() const {
  // Closing hides the panel but leaves the figure's own active flag set, so the panel has to be
  // asked first.
  if (!IsActive()) return {};
  for (const auto& figure : rolesShownTra->Children()) {
    if (figure->ActiveSelf()) return figure->Name();
  }
  return {};
}

void CharShowPanel::OnClose() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(Sfx::kButtonBack);
  SetActive(false);
  // The flag is cleared here for the box opening, which may not exist when the panel is closed.
  if (LobbyUIController::Instance && LobbyUIController::Instance->OpenBoxPanel) {
    LobbyUIController::Instance->OpenBoxPanel->IsShowRole = false;
  }
}

}  // namespace game
