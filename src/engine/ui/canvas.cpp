/*
 * Draws the interface and the world into a draw list, and answers which clip and which locks apply
 * to an object. DrawInterface fits the shown canvases in sorting order and walks their trees,
 * handing clip and alpha down; DrawWorld takes what lies under no canvas. The two queries climb
 * from the object to its root instead, so they need no draw to have run.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/window.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/overlay.h"

namespace engine::ui {

REGISTER_BEHAVIOUR(Canvas);
REGISTER_BEHAVIOUR(CanvasGroup);
REGISTER_BEHAVIOUR(RectMask);

namespace {

Vec2 frameSize{1080.f, 1920.f};

// The upright box around the four corners: a square of side 100 turned by 45 degrees gives one
// about 141 wide.
Rect WorldRect(const Object& object) {
  Vec2 corners[4];
  object.transform().WorldCorners(corners);
  Rect rect{corners[0], corners[0]};
  for (const Vec2& corner : corners) {
    rect.min = glm::min(rect.min, corner);
    rect.max = glm::max(rect.max, corner);
  }
  return rect;
}

struct Walk {
  render::DrawList& list;
  float order = 0.f;

  // Clip and alpha are copies, so what one branch narrows or fades does not reach its siblings.
  // Groups multiply: 0.5 inside 0.5 draws at 0.25.
  void Visit(Object& object, Rect clip, float alpha) {
    if (!object.ActiveInHierarchy()) return;
    if (const CanvasGroup* group = object.Get<CanvasGroup>(); group && group->IsActive()) alpha *= group->alpha;
    if (object.Get<RectMask>()) clip = clip.Intersection(WorldRect(object));
    for (const auto& behaviour : object.Behaviours()) {
      auto* drawable = dynamic_cast<render::Drawable*>(behaviour.get());
      if (!drawable || !drawable->IsActive()) continue;
      // One drawable may add several items; they all share the order, clip and alpha given from
      // this index on.
      const int first = list.ItemCount();
      Guard([&] { drawable->Draw(list); });
      list.Restyle(first, order++, clip, alpha);
    }
    for (const Ref<Object>& child : object.Children()) {
      // A canvas inside another draws in its own turn, by its own sorting order.
      if (!child->Get<Canvas>()) Visit(*child, clip, alpha);
    }
  }
};

std::vector<Canvas*> ShownCanvases() {
  std::vector<Canvas*> canvases;
  for (const Ref<Canvas>& canvas : scenes::FindAllBehaviours<Canvas>()) {
    if (canvas->IsActive()) canvases.push_back(canvas.Get());
  }
  // Stable, so canvases of equal order keep the order in which they were found.
  std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) { return canvas->sortingOrder; });
  return canvases;
}

void DrawWorldTree(Object& object, render::DrawList& list) {
  if (!object.ActiveInHierarchy() || object.Get<Canvas>()) return;
  for (const auto& behaviour : object.Behaviours()) {
    auto* drawable = dynamic_cast<render::Drawable*>(behaviour.get());
    if (drawable && drawable->IsActive()) Guard([&] { drawable->Draw(list); });
  }
  for (const Ref<Object>& child : object.Children()) DrawWorldTree(*child, list);
}

}  // namespace

Vec2 Canvas::FrameSize() { return frameSize; }
void Canvas::SetFrameSize(Vec2 size) { frameSize = size; }
float Canvas::FitScale() { return render::Window::FitScale(); }

void Canvas::OnCreate() {
  // A canvas fills the frame, whatever its document said.
  RectLayout& rect = transform().Layout();
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
  rect.anchoredPosition = {};
  Fit();
}

void Canvas::Fit() {
  // Units of a canvas that asks for its own pixels are this many frame units.
  const float scale = scaleFactor > 0.f ? scaleFactor / FitScale() : 1.f;
  // With a factor of 2 and a fit of 1, a 1080 by 1920 frame gives 540 by 960 units drawn at scale
  // 2, which covers the same picture.
  transform().SetSizeDelta(frameSize / scale);
  transform().SetLocalScale(scale);
}

void DrawInterface(render::DrawList& list) {
  Walk walk{list};
  for (Canvas* canvas : ShownCanvases()) {
    canvas->Fit();
    // Each canvas starts unclipped and opaque, while the order runs on so that later canvases and
    // the overlay come after.
    walk.Visit(canvas->object(), render::kNoClip, 1.f);
  }
  DrawOverlay(list, walk.order);
}

void DrawWorld(render::DrawList& list) {
  for (Scene* scene : {&scenes::Current(), &scenes::Survivors()}) {
    for (const Ref<Object>& root : scene->Roots()) DrawWorldTree(*root, list);
  }
}

// The object's own group counts too, and one locked group is enough: an open group below it does
// not unlock the object.
bool GroupInteractable(const Object& object) {
  for (const Object* at = &object; at; at = at->Parent()) {
    if (const CanvasGroup* group = at->Get<CanvasGroup>(); group && group->IsActive() && !group->interactable) {
      return false;
    }
  }
  return true;
}

Rect ClipOf(const Object& object) {
  Rect clip = render::kNoClip;
  for (const Object* at = &object; at; at = at->Parent()) {
    if (at->Get<RectMask>()) clip = clip.Intersection(WorldRect(*at));
  }
  return clip;
}

}  // namespace engine::ui
