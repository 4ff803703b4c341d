/*
 * Keeps three pointers at the screen's edge aimed at off-screen pickups. A repeating timer runs
 * beginCheck, which scans each of the three public lists, remembers the nearest item outside the
 * view and hands it to setValue. That in turn asks getCrossPoint where the line from the item to
 * the hero leaves the screen, and converts the pixel position to the canvas's own units. The
 * crossing relies on the corners stored during Setup, so Setup has to run before the first check.
 */
#include "battle/entities/target_icon_controller.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "battle/director/game_manager.h"
#include "battle/heroes/hero_manager.h"
#include "battle/ui/ui_manager.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "foundation/logging/game_debug.h"
#include "foundation/utility/vosk_algo.h"

namespace game {

REGISTER_BEHAVIOUR(TargetIconController);

namespace {

constexpr float kFirstCheck = 1.f;
/// Shorter than a frame: the markers move every frame.
constexpr float kCheckPeriod = 0.002f;
// Degrees in one radian, 180 / pi.
constexpr float kDegrees = 57.29578f;

// Built anew on each call, so conversions follow the camera as it moves. Without a main camera the
// interface view of the same frame stands in, and callers need no null check.
engine::render::Camera MainView() {
  const engine::Vec2 frame = engine::ui::Canvas::FrameSize();
  const auto* camera = engine::render::MainCamera();
  if (!camera) return engine::render::Camera::Interface(frame);
  return engine::render::Camera::World(engine::XY(camera->transform().Position()), camera->orthographicSize, frame);
}

// Depth is left out: x and y alone decide which item is nearest.
float PlanarDistance(const engine::Object& item) {
  return engine::Distance(engine::XY(item.transform().Position()), engine::XY(HeroManager::POS()));
}

engine::Vec3 Flat(engine::Vec2 point) { return {point.x, point.y, 0.f}; }

}  // namespace

void TargetIconController::Setup() {
  VoskSingleton::Setup();
  TakeCorners();
}

void TargetIconController::TakeCorners() {
  const engine::Vec2 frame = engine::ui::Canvas::FrameSize();
  lbP = {0.f, 0.f};
  rbP = {frame.x, 0.f};
  luP = {0.f, frame.y};
  ruP = {frame.x, frame.y};
}

void TargetIconController::OnShow() {
  // The string is the timer's key: beginCheck cancels itself by the same one, so the two must stay
  // equal.
  CallEvery("beginCheck", kFirstCheck, kCheckPeriod, &TargetIconController::beginCheck);
}

// Empty references go along with the named object, and duplicates go together. With a null
// `object` this is a plain sweep of the dead entries, which is how the scans use it.
void TargetIconController::Remove(std::vector<engine::Ref<engine::Object>>& list, const engine::Object* object) {
  std::erase_if(list, [object](const engine::Ref<engine::Object>& each) { return !each || each.Get() == object; });
}

// Unlike beginCheck, this also considers items in view and has no upper distance limit. On equal
// distances the earlier one wins, magnets before treasures before altars.
engine::Object* TargetIconController::Nearest(engine::Vec2 from) {
  engine::Object* nearest = nullptr;
  float best = 0.f;
  for (auto* list : {&ItemMagnetDatas, &ItemTreasureDatas, &ItemAltarDatas}) {
    // The sweep has to come first, since the loop below dereferences every entry unchecked.
    Remove(*list, nullptr);
    for (const engine::Ref<engine::Object>& each : *list) {
      const float distance = engine::Distance(engine::XY(each->transform().Position()), from);
      // `best` starts at 0, so the first item is accepted through the null test and not by its
      // distance.
      if (!nearest || distance < best) nearest = each.Get(), best = distance;
    }
  }
  return nearest;
}

engine::Vec2 TargetIconController::ToScreen(engine::Vec3 point) {
  // The canvas's origin is the frame's middle.
  return MainView().ToCanvas(engine::XY(point)) + engine::ui::Canvas::FrameSize() / 2.f;
}

bool TargetIconController::IsVisableInCamera(engine::Vec3 point) {
  const engine::Vec2 frame = engine::ui::Canvas::FrameSize();
  const engine::Vec2 screen = ToScreen(point);
  const engine::Vec2 viewport{screen.x / frame.x, screen.y / frame.y};
  // The borders count as visible, which matches the strict comparisons in getCrossPoint: a point
  // turned down here lies beyond at least one edge there.
  return viewport.x >= 0.f && viewport.x <= 1.f && viewport.y >= 0.f && viewport.y <= 1.f;
}

void TargetIconController::beginCheck() {
  const auto scan = [](std::vector<engine::Ref<engine::Object>>& list, engine::Ref<engine::Object>& nearest,
                       float& nearestDist) {
    // Cleared on each run, so a kind with nothing off screen ends up null and setValue moves its
    // marker away.
    nearest = nullptr;
    nearestDist = kFar;
    Remove(list, nullptr);
    for (const engine::Ref<engine::Object>& item : list) {
      if (IsVisableInCamera(item->transform().Position())) continue;
      // On equal distances the one listed first keeps the marker.
      const float distance = PlanarDistance(*item);
      if (distance < nearestDist) nearest = item, nearestDist = distance;
    }
  };
  scan(ItemMagnetDatas, nearestMagnet, nearestMagnetDist);
  scan(ItemTreasureDatas, nearestTreasure, nearestTreasureDist);
  scan(ItemAltarDatas, nearestAltar, nearestAltarDist);
  if (UIManager* hub = UIManager::Instance.Get()) {
    setValue(nearestMagnet.Get(), hub->TargetMagnetRect.Get());
    setValue(nearestTreasure.Get(), hub->TargetTreasureRect.Get());
    setValue(nearestAltar.Get(), hub->TargetAltarRect.Get());
  }
  // After the battle the markers stay where they were last put.
  if (GameManager::GameStateProxy == GameState::Over) Cancel("beginCheck");
}

// A missing `rect` or canvas leaves things as they are; a null `target` sends the marker to kAway.
void TargetIconController::setValue(const engine::Object* target, engine::Object* rect) const {
  if (!rect) return;
  if (!target) {
    rect->transform().SetAnchoredPosition(kAway);
    return;
  }
  const engine::Vec3 at = target->transform().Position();
  const engine::Vec3 hero = HeroManager::POS();
  const engine::Vec2 cross = getCrossPoint(at);
  const engine::Vec2 u = engine::Normalize(engine::Vec2{at.x - hero.x, at.y - hero.y});
  // The angle between the way to the target and straight up, 0 to 180 degrees.
  const float theta = std::abs(std::atan2(u.x, u.y)) * kDegrees;
  // The pull-back runs along the line to the hero, not square to the edge. With u = (0.6, 0.8) the
  // marker moves 60 pixels left and 80 down, so from the top edge it ends 80 pixels below it.
  const engine::Vec2 screen = cross - u * backDist;
  const UIManager* hub = UIManager::Instance.Get();
  const engine::Object* canvas = hub ? hub->CanvasRect.Get() : nullptr;
  if (!canvas) return;
  // The canvas rectangle spans the frame, with its origin at the middle.
  const engine::Vec2 frame = engine::ui::Canvas::FrameSize();
  const engine::Vec2 size = canvas->transform().Size();
  // Pixels become a share of the frame, then canvas units. On a 1000 by 600 frame with a 2000 by
  // 1200 canvas, pixel (900, 300) gives (0.4 * 2000, 0), that is (800, 0).
  const engine::Vec2 local{(screen.x / frame.x - 0.5f) * size.x, (screen.y / frame.y - 0.5f) * size.y};
  rect->transform().SetAnchoredPosition(local);
  // `theta` has no sign, so the side decides the turn, counted counter-clockwise: a target
  // straight left turns the marker by 90, one straight right by 270.
  const float turn = at.x < hero.x ? theta : 360.f - theta;
  rect->transform().SetLocalRotation(turn);
  // The kind's picture inside the pointer stays upright.
  if (engine::Object* icon = rect->FindChild("Icon")) icon->transform().SetLocalRotation(-turn);
}

engine::Vec2 TargetIconController::getCrossPoint(engine::Vec3 point) const {
  const engine::Vec2 hero = ToScreen(HeroManager::POS());
  const engine::Vec2 t = ToScreen(point);
  const engine::Vec2 frame = engine::ui::Canvas::FrameSize();
  struct Edge {
    engine::Vec2 from, to;
  };
  // The edges the point lies beyond, the sides before the bottom and the top. A point beyond a corner lies beyond
  // two: when its line to the hero passes the first by, it crosses the second.
  Edge edges[2];
  // Left and right exclude each other, as do bottom and top, so two slots are enough.
  int count = 0;
  if (t.x < 0.f) {
    edges[count++] = {luP, lbP};
  } else if (t.x > frame.x) {
    edges[count++] = {ruP, rbP};
  }
  if (t.y < 0.f) {
    edges[count++] = {lbP, rbP};
  } else if (t.y > frame.y) {
    edges[count++] = {luP, ruP};
  }
  if (count == 0) {
    GameDebug::LogError(fmt::format("itemPos:{},{}", t.x, t.y));
    return {};
  }
  for (int i = 0; i < count; ++i) {
    const engine::Vec3 cross =
        VoskAlgo::CalculateCrossPoint(Flat(t), Flat(hero), Flat(edges[i].from), Flat(edges[i].to));
    // A zero result is read as no crossing. On a 1000 by 600 frame with the hero at (500, 300) and
    // the point at (1100, 1500), the line meets x = 1000 only at y = 1300, past the right edge's
    // end; the top edge then gives (650, 600).
    if (cross.x != 0.f || cross.y != 0.f) return engine::XY(cross);
  }
  return {};
}

}  // namespace game
