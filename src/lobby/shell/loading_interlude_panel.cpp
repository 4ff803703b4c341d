#include "lobby/shell/loading_interlude_panel.h"

#include "battle/ui/ui_manager.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "foundation/state/player_data.h"

namespace game {

REGISTER_BEHAVIOUR(LoadingInterludePanel);

namespace {
/// The battle stays covered this long before the iris opens.
constexpr float kBattleCoverSeconds = 0.75f;
/// The open iris is twice its closed size, so that its rim leaves the screen.
constexpr float kOpenScale = 2.f;
/// Far past any screen's edge, in canvas units.
constexpr float kCoverReach = 4000.f;
constexpr const char* kCoverNames[] = {"coverTop", "coverBottom", "coverLeft", "coverRight"};
}  // namespace

void LoadingInterludePanel::OnCreate() {
  Icon = object().FindChild("icon");
  for (std::size_t i = 0; i < covers.size(); ++i) covers[i] = object().FindChild(kCoverNames[i]);
}

void LoadingInterludePanel::LateUpdate() {
  if (!Icon) return;
  // The window's art fills its square round the opening; the covers take the rest of the screen.
  const engine::Vec2 half = Icon->transform().Size() * engine::XY(Icon->transform().LocalScale()) / 2.f;
  const engine::Vec2 centre = Icon->transform().AnchoredPosition();
  const struct {
    engine::Vec2 position, size;
  } places[] = {{{centre.x, centre.y + half.y + kCoverReach / 2.f}, {kCoverReach * 2.f, kCoverReach}},
                {{centre.x, centre.y - half.y - kCoverReach / 2.f}, {kCoverReach * 2.f, kCoverReach}},
                {{centre.x - half.x - kCoverReach / 2.f, centre.y}, {kCoverReach, half.y * 2.f}},
                {{centre.x + half.x + kCoverReach / 2.f, centre.y}, {kCoverReach, half.y * 2.f}}};
  for (std::size_t i = 0; i < covers.size(); ++i) {
    if (!covers[i]) continue;
    covers[i]->transform().SetAnchoredPosition(places[i].position);
    covers[i]->transform().SetSizeDelta(places[i].size);
  }
}

void LoadingInterludePanel::OnStart() {
  if (engine::scenes::Current().Name() != "Game" || !Icon) {
    SetActive(false);
    return;
  }
  if (UIManager::Instance) UIManager::Instance->ControlJoystickShow(false);
  engine::tween::Scale(Icon->transform(), 0.f, kBattleCoverSeconds).RealTime().OnComplete(this, [] {
    ScaleUp(engine::Action::Unowned([] {
      // The first battle's tutorial gives the stick back itself, when its hint closes.
      const int* control = PlayerData::NoviceGuide.Find("guide_control");
      if (control && *control != 0 && UIManager::Instance) UIManager::Instance->ControlJoystickShow(true);
    }));
  });
}

void LoadingInterludePanel::ScaleDown(engine::Action action) {
  if (!Icon || !Icon->Parent()) {
    action();
    return;
  }
  Icon->Parent()->SetActive(true);
  Icon->transform().SetLocalScale(1.f);
  engine::tween::Scale(Icon->transform(), 0.f, timeSpeed).RealTime().OnComplete(std::move(action));
}

void LoadingInterludePanel::ScaleUp(engine::Action action) {
  if (!Icon || !Icon->Parent()) {
    action();
    return;
  }
  engine::Ref<engine::Object> panel = Icon->Parent();
  panel->SetActive(true);
  Icon->transform().SetLocalScale(0.f);
  engine::tween::Scale(Icon->transform(), kOpenScale, timeSpeed + 0.25f)
      .RealTime()
      .OnComplete(engine::Action::Unowned([action = std::move(action), panel] {
        action();
        if (panel) panel->SetActive(false);
      }));
}

}  // namespace game
