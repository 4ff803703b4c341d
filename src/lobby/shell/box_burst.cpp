/*
 * Plays the box opening as one timeline started by each showing: 0 to 0.15 s the box and lid pop
 * in, 0.15 to 0.4 s they shake, and at 0.4 s the delayed Burst call sends the lid off and sinks
 * the box. Rest puts every part back to its starting pose, both before a run and on hiding, so a
 * run cut short leaves nothing behind for the next.
 */
#include "lobby/shell/box_burst.h"

#include "engine/animation/particle_system.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/graphic.h"

namespace game {

REGISTER_BEHAVIOUR(BoxBurst);

namespace {

constexpr float kDropSeconds = 0.15f;
constexpr float kShakeDegrees = 9.f;
/// Canvas units the lid flies up, and degrees it turns as it goes.
constexpr float kLidFlight = 620.f;
constexpr float kLidTurn = -35.f;
constexpr float kLidSeconds = 0.45f;
constexpr float kSinkSeconds = 0.3f;
constexpr float kSinkDistance = 160.f;
constexpr float kRaysGrowSeconds = 0.3f;
/// Seconds the light takes to turn once.
constexpr float kRaysTurnSeconds = 9.f;

// The moves, scales and turns target the transform and the fades target the image, so both have to
// be stopped.
void Still(engine::ui::Image& image) {
  engine::tween::KillTarget(image.transform());
  engine::tween::KillTarget(image);
}

}  // namespace

// Taken once, before any tween has moved the parts; Rest returns to these positions and Burst
// measures its flights from them.
void BoxBurst::OnCreate() {
  bodyRest = body->transform().AnchoredPosition();
  lidRest = lid->transform().AnchoredPosition();
}

void BoxBurst::OnShow() {
  Rest();
  engine::Transform& box = body->transform();
  box.SetLocalScale(0.f);
  lid->transform().SetLocalScale(0.f);
  engine::tween::Scale(box, 1.f, kDropSeconds).Ease(engine::Ease::OutBack);
  engine::tween::Scale(lid->transform(), 1.f, kDropSeconds).Ease(engine::Ease::OutBack);
  // Starts when the drop ends and lasts 0.4 - 0.15 = 0.25 s, so the shaking stops just as the
  // burst takes over.
  engine::tween::ShakeRotation(box, kShakeDegrees, kBurstAt - kDropSeconds, 14).Delay(kDropSeconds);
  engine::tween::ShakeRotation(lid->transform(), kShakeDegrees, kBurstAt - kDropSeconds, 14).Delay(kDropSeconds);
  CallAfter("Burst", kBurstAt, &BoxBurst::Burst);
}

void BoxBurst::OnHide() {
  // A burst still waiting would otherwise set the hidden parts moving again after Rest.
  Cancel("Burst");
  Rest();
}

void BoxBurst::Rest() {
  for (engine::ui::Image* image : {body.Get(), lid.Get(), rays.Get()}) {
    // Stopped before the values are reset, or a running tween would write over them.
    Still(*image);
    image->SetAlpha(1.f);
    image->transform().SetLocalScale(1.f);
    image->transform().SetLocalRotation(0.f);
  }
  body->transform().SetAnchoredPosition(bodyRest);
  lid->transform().SetAnchoredPosition(lidRest);
  // Overrides the full scale set in the loop: the light stays invisible until Burst grows it.
  rays->transform().SetLocalScale(0.f);
  if (burst) burst->Clear();
}

void BoxBurst::Burst() {
  engine::Transform& top = lid->transform();
  engine::tween::AnchoredPosition(top, lidRest + engine::Vec2{0.f, kLidFlight}, kLidSeconds)
      .Ease(engine::Ease::OutCubic);
  engine::tween::RotateBy(top, kLidTurn, kLidSeconds);
  engine::tween::Fade(*lid, 0.f, kLidSeconds).Ease(engine::Ease::InQuad);
  engine::Transform& box = body->transform();
  // A squash of 0.08 s comes first, then shrinking, sinking and fading run together for 0.3 s, so
  // the box is gone 0.38 s after the burst.
  engine::tween::NewSequence()
      .Append(engine::tween::Scale(box, {1.25f, 0.8f}, 0.08f))
      .Append(engine::tween::Scale(box, 0.6f, kSinkSeconds).Ease(engine::Ease::InBack))
      .Join(engine::tween::AnchoredPosition(box, bodyRest - engine::Vec2{0.f, kSinkDistance}, kSinkSeconds)
                .Ease(engine::Ease::InQuad))
      .Join(engine::tween::Fade(*body, 0.f, kSinkSeconds).Ease(engine::Ease::InQuad));
  engine::Transform& light = rays->transform();
  engine::tween::Scale(light, 1.f, kRaysGrowSeconds).Ease(engine::Ease::OutBack);
  // Loops without end while the contents are shown; the kill in Rest is what stops it.
  engine::tween::RotateBy(light, -360.f, kRaysTurnSeconds).Ease(engine::Ease::Linear).Loops(-1);
  if (burst) burst->Play();
}

}  // namespace game
