/*
 * Turns the stick's pushes into steps of the hero. Listen finds the stick and subscribes to it;
 * each push then reaches Step with the frame's time, and a release runs the idle action. Step
 * works out a target, holds it within the arena's bounds and hands it to the hero manager. Bind
 * supplies the moved object and the two reactions, and until then Step moves nothing.
 */
#include "battle/heroes/joystick_mover.h"

#include <cmath>

#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/joystick.h"
#include "foundation/state/glabol_data.h"
#include "foundation/utility/vosk_algo.h"

namespace game {

REGISTER_BEHAVIOUR(JoystickMover);

namespace {
/// Side of the hexagonal arena of the seventh boss kind.
constexpr float kHexSide = 3.f;
/// World units a second per unit of hero speed and stick.
constexpr float kStepFactor = 0.25f;
}  // namespace

void JoystickMover::OnStart() { Listen(); }

void JoystickMover::Update() {
  // A stick that the screens put up later is taken up then.
  if (!stick) Listen();
}

// Update repeats this only while the reference is empty, so the handlers are not added again each
// frame.
void JoystickMover::Listen() {
  stick = engine::scenes::FindBehaviour<engine::ui::Joystick>();
  if (!stick) return;
  stick->onMove.Add(this, &JoystickMover::Moved);
  stick->onRest.Add(this, &JoystickMover::Rest);
}

void JoystickMover::Bind(engine::Object& mover, HeroBase& hero) {
  Mover = &mover;
  engine::Ref<HeroBase> bound = &hero;
  RegisteEvent({&hero, [bound] { bound->OnIdle(); }}, {&hero, [bound] { bound->OnMove(); }});
}

void JoystickMover::RegisteEvent(engine::Action idle, engine::Action move) {
  onIdleAction = std::move(idle);
  onMoveAction = std::move(move);
}

void JoystickMover::SetLimit(engine::Vec2 leftDownCorner, engine::Vec2 rightUpCorner) {
  leftDown = leftDownCorner;
  rightUp = rightUpCorner;
}

void JoystickMover::CancleLimit() { SetLimit(kOpenLeftDown, kOpenRightUp); }

void JoystickMover::SetMoverPos(float x, float y, float z) {
  if (engine::Object* mover = Mover.Get()) mover->transform().SetPosition(engine::Vec3{x, y, z});
}

void JoystickMover::Moved(engine::Vec2 pushed) { Step(pushed, engine::game_time::Delta()); }

void JoystickMover::Rest() { onIdleAction(); }

void JoystickMover::Step(engine::Vec2 pushed, float dt) {
  HeroManager* heroes = HeroManager::Instance.Get();
  engine::Object* mover = Mover.Get();
  // A push shorter than 0.00001 counts as standing, as does a hero whose MoveSwitch is off, for
  // instance while petrified.
  if (!heroes || !mover || !heroes->MoveSwitch || engine::Dot(pushed, pushed) < 1e-10f) {
    onIdleAction();
    return;
  }
  const float speed = heroes->HeroBaseProxy ? heroes->HeroBaseProxy->Speed() : 0.f;
  // With a full push of 1, Speed 1, hero speed 4 and 0.02 s, the step is 0.02 units.
  const engine::Vec2 step = pushed * Speed * dt * speed * kStepFactor;
  const engine::Vec3 at = mover->transform().Position();
  engine::Vec2 target{at.x + step.x, at.y + step.y};
  if (GlabolData::InHexCheck) {
    // A step that fails the hexagon test is dropped whole, while the clamps below work per axis
    // and let the hero slide along an edge.
    if (!VoskAlgo::HitHex(target, engine::XY(GlabolData::MirrorPos), kHexSide)) target = engine::XY(at);
  } else {
    target.x = std::clamp(target.x, leftDown.x, rightUp.x);
    target.y = std::clamp(target.y, leftDown.y, rightUp.y);
    if (limitX) target.x = std::clamp(target.x, -xVal, xVal);
    if (limitY) target.y = std::clamp(target.y, -yVal, yVal);
  }
  // An OverrideZ of 0 means no override, so a depth of exactly 0 cannot be asked for.
  const float z = GlabolData::OverrideZ != 0.f ? GlabolData::OverrideZ : -1.f;
  heroes->ChangePos({target.x, target.y, z});
  if (heroes->CanFlipHero) {
    engine::Vec3 scale = mover->transform().LocalScale();
    // Only the sign changes, so the figure keeps its size; a purely vertical push faces it to
    // positive x.
    scale.x = pushed.x < 0.f ? -std::fabs(scale.x) : std::fabs(scale.x);
    mover->transform().SetLocalScale(scale);
  }
  onMoveAction();
}

}  // namespace game
