#include "foundation/services/guide/guide_mask.h"

#include <glm/common.hpp>

#include <algorithm>

#include "engine/core/error.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/logging/game_debug.h"
#include "foundation/services/guide/guide_data.h"
#include "foundation/services/guide/guide_manager.h"
#include "foundation/services/language/multilingual_manager.h"

namespace game {

REGISTER_BEHAVIOUR(GuideMask);

namespace {

/// The step's control is in the scene but not shown: it waits behind another screen, such as the tab bar under a
/// view that covers the whole lobby.
bool ThereButHidden(const std::string& path) {
  if (const std::size_t slash = path.find('/'); slash != std::string::npos) {
    const engine::Object* root = engine::scenes::Find(path.substr(0, slash));
    return root && root->FindChild(path.substr(slash + 1));
  }
  const std::vector<engine::Ref<engine::Object>> all = engine::scenes::AllObjects(true);
  return std::ranges::any_of(all,
                             [&path](const engine::Ref<engine::Object>& object) { return object->Name() == path; });
}

/// Two corners count as the same when they are this close, squared.
constexpr float kSameCorner = 1e-10f;

bool Same(engine::Vec2 a, engine::Vec2 b) {
  const engine::Vec2 d = a - b;
  return d.x * d.x + d.y * d.y < kSameCorner;
}

engine::Rect WorldRect(const engine::Object& object) {
  engine::Vec2 corners[4];
  object.transform().WorldCorners(corners);
  engine::Rect rect{corners[0], corners[0]};
  for (const engine::Vec2& corner : corners) {
    rect.min = glm::min(rect.min, corner);
    rect.max = glm::max(rect.max, corner);
  }
  return rect;
}

}  // namespace

void GuideMask::OnStart() {
  if (!Self) Init();
}

void GuideMask::Init() {
  _targetArea = object().FindChild("TargetArea");
  _clickMask = object().FindChild("ClickMask");
  tipClick = object().GetChild("tipClick").Get<engine::ui::Image>();
  tipRoot = object().GetChild("tipRoot").Get<engine::ui::Image>();
  text_Tip = object().GetChild("tipRoot/Text_tip").Get<engine::ui::Text>();
  Self = this;
  Close();
}

void GuideMask::Close() {
  if (!Self) return;
  waiting.reset();
  pointed = {};
  pointedStepShown = false;
  tipClick->object().SetActive(false);
  tipRoot->object().SetActive(false);
  object().SetActive(false);
  _clickMask->SetActive(false);
  if (const engine::Object* parent = object().Parent()) {
    _targetArea->transform().SetSizeDelta(parent->transform().SizeDelta());
  }
}

void GuideMask::SetInput(bool on) {
  if (!on) {
    inputSwitch = engine::scenes::Find("EventSystem");
    if (inputSwitch) inputSwitch->SetActive(false);
  } else if (inputSwitch) {
    inputSwitch->SetActive(true);
  }
}

void GuideMask::Play(const GuideData& guideData) {
  SetInput(false);
  _clickMask->SetActive(true);
  object().SetActive(true);
  tipClick->object().SetActive(true);
  tipRoot->object().SetActive(guideData.OpenTip);
  if (!text_Tip) text_Tip = object().GetChild("tipRoot/Text_tip").Get<engine::ui::Text>();
  text_Tip->SetText(MultilingualManager::GetValue(guideData.TipLanguageID).value_or(""));
  GameDebug::LogShowy("targetTraPath : " + guideData.targetTraPath, LogKind::MainThread);

  waiting = guideData;
  waitedFrames = 0;
  PointAtTarget();
}

engine::Object* GuideMask::FindTarget(const GuideData& guideData) {
  engine::Object* target = engine::scenes::Find(guideData.targetTraPath);
  if (target && guideData.IsGetChlid) {
    target = guideData.ChlidIndex < target->ChildCount() ? &target->Child(guideData.ChlidIndex) : nullptr;
  }
  return target;
}

void GuideMask::PointAtTarget() {
  const GuideData guideData = *waiting;
  engine::Object* target = FindTarget(guideData);
  if (!target) {
    // A list fills its cells a frame or two after its view opens: the click blocker holds the touches meanwhile.
    if (++waitedFrames <= kTargetWaitFrames) return;
    // A step whose control never came shows nothing, and the lobby must not stay deaf. A control that is there
    // but hidden behind another screen is no fault of the content: its step comes again when next asked for.
    waiting.reset();
    if (ThereButHidden(guideData.targetTraPath)) {
      if (GuideManager::Self) GuideManager::Self->TakeBackStep();
    } else {
      engine::ReportError("the guide step's target " + guideData.targetTraPath + " is not there");
    }
    Close();
    SetInput(true);
    return;
  }
  waiting.reset();

  pointed = target;
  pointedStepShown = true;
  goneFrames = 0;
  pointedStep = guideData;
  pointedAt = {};
  FollowTarget();
  engine::Transform& hand = tipClick->transform();
  hand.SetLocalScale(guideData.tipClickScale);
  if (engine::Object* picture = tipClick->object().FindChild("UI_shouzhi/shouzhi")) {
    picture->transform().SetLocalRotation(guideData.tipClickRotation.z);
  }

  engine::Transform& hole = _targetArea->transform();
  engine::tween::KillTarget(hole);
  engine::tween::SizeDelta(hole, target->transform().Size(), kHoleSeconds).OnComplete(this, [this] {
    SetInput(true);
    _clickMask->SetActive(false);
  });
  _target = _targetArea;
  TrackHole();
}

void GuideMask::FollowTarget() {
  if (!pointed || !pointed->ActiveInHierarchy()) return;
  // The target's middle, not its pivot: a control that stands on its lower edge still gets the hole over itself.
  const engine::Vec2 local = transform().InverseTransformPoint(WorldRect(*pointed).Center());
  if (pointedAt != engine::Vec2{} && Same(local, pointedAt)) return;
  pointedAt = local;
  tipRoot->transform().SetLocalPosition(engine::Vec3(OnScreen(local + pointedStep.tipRootOffset), 0.f));
  tipClick->transform().SetLocalPosition(engine::Vec3(local + pointedStep.tipClickOffset, 0.f));
  _targetArea->transform().SetLocalPosition(engine::Vec3(local + pointedStep.MaskOffset, 0.f));
}

engine::Vec2 GuideMask::OnScreen(engine::Vec2 tipAt) const {
  // A target near an edge would push its tip past it: the whole tip box stays on screen, centred on its pivot.
  const engine::Vec2 room = glm::max(transform().Size() - tipRoot->transform().Size(), engine::Vec2{}) * 0.5f;
  return glm::clamp(tipAt, -room, room);
}

void GuideMask::LateUpdate() {
  if (waiting) PointAtTarget();
  FollowTarget();
  TrackHole();
  LetGoOfAGoneTarget();
}

void GuideMask::LetGoOfAGoneTarget() {
  if (waiting || !pointedStepShown) return;
  if (pointed && pointed->ActiveInHierarchy()) {
    goneFrames = 0;
    return;
  }
  // The pointed control went away and no next step came for it (its screen closed, its request failed): a mask
  // over nothing would hold the player for good.
  if (++goneFrames <= kTargetGoneFrames) return;
  Close();
  SetInput(true);
}

void GuideMask::TrackHole() {
  engine::Vec2 min{}, max{};
  if (_target && _target->ActiveInHierarchy()) {
    engine::Vec2 corners[4];
    _target->transform().WorldCorners(corners);
    min = max = transform().InverseTransformPoint(corners[0]);
    for (const engine::Vec2& corner : corners) {
      const engine::Vec2 point = transform().InverseTransformPoint(corner);
      min = glm::min(min, point);
      max = glm::max(max, point);
    }
  }
  if (Same(min, _targetMin) && Same(max, _targetMax)) return;
  _targetMin = min;
  _targetMax = max;
  SetDirty();
}

void GuideMask::FillShape(Shape& shape) {
  // A frame of four quads, bottom, right, top and left, around the hole; the outer corners take the pivot at the
  // centre. With no target the hole is the point (0, 0) and all is dark.
  const engine::Vec2 half = transform().Size() * 0.5f;
  const engine::Vec2 min = _targetMin, max = _targetMax;
  const engine::Vec2 v[8] = {{-half.x, -half.y}, {min.x, min.y},   {max.x, min.y}, {half.x, -half.y},
                             {max.x, max.y},     {half.x, half.y}, {min.x, max.y}, {-half.x, half.y}};
  constexpr int kTriangles[8][3] = {{0, 1, 2}, {2, 3, 0}, {3, 2, 4}, {4, 5, 3},
                                    {6, 7, 5}, {5, 4, 6}, {7, 6, 1}, {1, 0, 7}};
  for (const auto& t : kTriangles) shape.Triangle(v[t[0]], v[t[1]], v[t[2]]);
}

bool GuideMask::Contains(engine::Vec2 canvasPoint) const {
  if (!MeshGraphic::Contains(canvasPoint)) return false;
  return !(_targetArea && WorldRect(*_targetArea).Contains(canvasPoint));
}

}  // namespace game
