/*
 * Flies bursts of icons in two legs, from a start point out to a random turning point and on to
 * the end point, fading by a curve on the second. SpawnItem1Flock clones a template per icon and
 * queues the caller's action; Update advances the records through Step and keeps those still
 * flying. The actions run from a timer, not from a landing. OnCreate has to build the curves
 * before Step reads them.
 */
#include "lobby/shell/uifx_item_flock.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/random.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"

namespace game {

REGISTER_BEHAVIOUR(UIFX_ItemFlock);

namespace {

constexpr const char* kActionTimer = "callBack";

}  // namespace

void UIFX_ItemFlock::OnCreate() {
  curve1 = engine::Curve(anim1Curve);
  curve2 = engine::Curve(anim2Curve);
  opacity = anim2OpacityCurve.empty() ? engine::Curve({{0.f, 1.f}, {1.f, 1.f}}) : engine::Curve(anim2OpacityCurve);
}

engine::Vec2 UIFX_ItemFlock::GetRandomCirclePoint() {
  // Drawn in the square and kept inside the disc: a random angle and radius would crowd the centre.
  for (;;) {
    const engine::Vec2 point{engine::rng::Float(-1.f, 1.f), engine::rng::Float(-1.f, 1.f)};
    if (std::sqrt(point.x * point.x + point.y * point.y) <= 1.f) return point;
  }
}

void UIFX_ItemFlock::SpawnItem1Flock(int count, engine::Vec2 start, engine::Vec2 end, int type, engine::Action action) {
  const engine::Ref<engine::Object> templates[] = {coinTemplate, gemTemplate, expTemplate, medalTemplate};
  // Types 1 to 4 index the array from 0, so type 3 takes templates[2], the experience icon, while
  // 0, 5 or 9 falls to energy.
  const engine::Ref<engine::Object>& icon = type >= kCoin && type <= kMedal ? templates[type - 1] : energyTemplate;
  if (SoundManager::Instance && (type == kCoin || type == kGem)) {
    SoundManager::Instance->PlaySE(type == kCoin ? Sfx::kCoinFly : Sfx::kGemFly);
  }
  if (action) SpawnItem1FlockAction.push_back(std::move(action));
  for (int i = 0; i < count; ++i) {
    engine::Object& copy = engine::Instantiate(*icon, instanceSpawnRoot.Get());
    copy.SetActive(true);
    copy.transform().SetLocalPosition(start);
    // With the header's default durations a factor of 0.6 lands after 0.9 / 0.6 = 1.5 s and 1.4
    // after about 0.64 s, both later than the 0.5 s action.
    activeItemList.push_back({.GO = &copy,
                              .timeScale = engine::rng::Float(randomTimeScale.x, randomTimeScale.y),
                              .startPoint = start,
                              .midPoint = start + randomRadius1 * GetRandomCirclePoint(),
                              .endPoint = end});
  }
  CallAfter(kActionTimer, kActionDelay, &UIFX_ItemFlock::callBack);
}

void UIFX_ItemFlock::callBack() {
  // The first of several flights started together runs all their actions; the later find none.
  auto actions = std::exchange(SpawnItem1FlockAction, {});
  // The member list is already empty here, so an action that starts another flight appends to a
  // fresh list and not to the one being walked.
  for (const engine::Action& action : actions) action();
}

void UIFX_ItemFlock::Update() {
  const float dt = engine::game_time::Delta();
  for (UIFX_ItemFlockActiveInstance& item : activeItemList) {
    if (!item.expired && Step(item, dt)) activeItemListNext.push_back(item);
  }
  std::swap(activeItemList, activeItemListNext);
  activeItemListNext.clear();
}

bool UIFX_ItemFlock::Step(UIFX_ItemFlockActiveInstance& item, float dt) const {
  item.currentTime += dt * item.timeScale;
  // An icon destroyed from elsewhere ends its flight here too, before the code below would use it.
  if (item.currentTime > anim1Duration + anim2Duration || !item.GO) {
    item.expired = true;
    if (item.GO) item.GO->Destroy();
    return false;
  }
  engine::Transform& transform = item.GO->transform();
  if (item.currentTime < anim1Duration) {
    const float t = std::clamp(curve1.Evaluate(item.currentTime / anim1Duration), 0.f, 1.f);
    transform.SetLocalPosition(engine::Vec3(item.startPoint + (item.midPoint - item.startPoint) * t, 0.f));
    return true;
  }
  // At the default durations an icon 0.6 s in gives (0.6 - 0.3) / 0.6 = 0.5; a second phase of no
  // length counts as finished instead of dividing by zero.
  const float u = anim2Duration > 0.f ? (item.currentTime - anim1Duration) / anim2Duration : 1.f;
  const float t = std::clamp(curve2.Evaluate(u), 0.f, 1.f);
  transform.SetLocalPosition(engine::Vec3(item.midPoint + (item.endPoint - item.midPoint) * t, 0.f));
  if (auto* image = item.GO->Get<engine::ui::Image>()) {
    image->color = engine::Color{1.f, 1.f, 1.f, opacity.Evaluate(u)};
  }
  return true;
}

}  // namespace game
