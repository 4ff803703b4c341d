#include "engine/ui/pointer.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

REGISTER_BEHAVIOUR(EventSystem);

namespace {

struct Touch {
  Ref<PointerHandler> pressed;
  Ref<PointerHandler> dragged;
  Vec2 pressPosition{};
  Vec2 lastPosition{};
  bool held = false;
  bool dragging = false;
  bool pressReleased = false;
};

Touch touch;

/// The first shown handler at or above `from` that `accept` takes.
template <class Accept>
PointerHandler* FindHandler(Object* from, Accept accept) {
  for (Object* at = from; at; at = at->Parent()) {
    for (const auto& behaviour : at->Behaviours()) {
      auto* handler = dynamic_cast<PointerHandler*>(behaviour.get());
      if (handler && handler->IsActive() && accept(*handler)) return handler;
    }
  }
  return nullptr;
}

void FindTopmost(Object& object, Vec2 point, Graphic*& found) {
  if (!object.ActiveInHierarchy()) return;
  if (const CanvasGroup* group = object.Get<CanvasGroup>(); group && group->IsActive() && !group->blocksRaycasts) {
    return;
  }
  if (object.Get<RectMask>() && !ClipOf(object).Contains(point)) return;
  for (const auto& behaviour : object.Behaviours()) {
    auto* graphic = dynamic_cast<Graphic*>(behaviour.get());
    if (graphic && graphic->raycastTarget && graphic->IsActive() && graphic->Contains(point)) found = graphic;
  }
  for (const Ref<Object>& child : object.Children()) {
    // A canvas inside another takes touches in its own turn, as it draws.
    if (!child->Get<Canvas>()) FindTopmost(*child, point, found);
  }
}

PointerEvent EventAt(Vec2 position) {
  PointerEvent event{
      .position = position, .pressPosition = touch.pressPosition, .delta = position - touch.lastPosition};
  return event;
}

void ReleasePress(const PointerEvent& event) {
  if (touch.pressReleased) return;
  touch.pressReleased = true;
  if (PointerHandler* pressed = touch.pressed.Get()) Guard([&] { pressed->OnPointerUp(event); });
}

void Press(Vec2 position) {
  touch = {.pressPosition = position, .lastPosition = position, .held = true};
  Graphic* hit = Raycast(position);
  if (!hit) return;
  touch.pressed = HandlerFor(*hit);
  if (PointerHandler* pressed = touch.pressed.Get()) Guard([&] { pressed->OnPointerDown(EventAt(position)); });
}

void Move(Vec2 position) {
  if (position == touch.lastPosition) return;
  const PointerEvent event = EventAt(position);
  if (!touch.dragging) {
    PointerHandler* pressed = touch.pressed.Get();
    // A handler that takes drags itself (a stick) follows at once; otherwise a drag starts past the threshold and
    // goes to the nearest handler above that takes drags (a scroll view around a button).
    const bool startsAtOnce = pressed && pressed->TakesDrags();
    if (startsAtOnce || Distance(position, touch.pressPosition) >= kDragThreshold) {
      PointerHandler* dragged =
          startsAtOnce ? pressed : FindHandler(pressed ? &pressed->object() : nullptr, [](PointerHandler& handler) {
            return handler.TakesDrags();
          });
      if (dragged) {
        touch.dragging = true;
        touch.dragged = dragged;
        if (dragged != pressed) ReleasePress(event);
        Guard([&] { dragged->OnBeginDrag(event); });
      }
    }
  }
  if (touch.dragging) {
    if (PointerHandler* dragged = touch.dragged.Get()) Guard([&] { dragged->OnDrag(event); });
  }
  touch.lastPosition = position;
}

/// The handlers of the touch let go of it.
void LetGo(const PointerEvent& event) {
  if (touch.dragging) {
    if (PointerHandler* dragged = touch.dragged.Get()) Guard([&] { dragged->OnEndDrag(event); });
  }
  ReleasePress(event);
}

void Release(Vec2 position) {
  const PointerEvent event = EventAt(position);
  const bool clicked = !touch.dragging && !touch.pressReleased;
  LetGo(event);
  if (clicked) {
    Graphic* hit = Raycast(position);
    PointerHandler* pressed = touch.pressed.Get();
    if (hit && pressed && HandlerFor(*hit) == pressed) Guard([&] { pressed->OnPointerClick(event); });
  }
  touch = {};
}

void Scroll(Vec2 position, float notches) {
  Graphic* hit = Raycast(position);
  FindHandler(hit ? &hit->object() : nullptr, [&](PointerHandler& handler) { return handler.OnScroll(notches); });
}

}  // namespace

bool InputEnabled() {
  const std::vector<Ref<EventSystem>> switches = scenes::FindAllBehaviours<EventSystem>(true);
  return switches.empty() ||
         std::ranges::any_of(switches, [](const Ref<EventSystem>& system) { return system->IsActive(); });
}

Graphic* Raycast(Vec2 canvasPoint) {
  std::vector<Canvas*> canvases;
  for (const Ref<Canvas>& canvas : scenes::FindAllBehaviours<Canvas>()) {
    if (canvas->IsActive()) canvases.push_back(canvas.Get());
  }
  std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) { return canvas->sortingOrder; });
  Graphic* found = nullptr;
  for (Canvas* canvas : canvases) FindTopmost(canvas->object(), canvasPoint, found);
  return found;
}

PointerHandler* HandlerAbove(Object& object) {
  return FindHandler(&object, [](PointerHandler&) { return true; });
}

PointerHandler* HandlerFor(Graphic& graphic) { return HandlerAbove(graphic.object()); }

void ProcessPointer(const Input& input) {
  // With no touch going on there is nothing to do, and the switches, a search of the whole tree, need not be sought.
  if (!touch.held && !input.PointerDown() && input.Wheel() == 0.f) return;
  const Vec2 position = input.PointerPosition();
  if (!InputEnabled()) {
    // A touch that began before the switch went off ends without a click, so that no stick or button stays held.
    if (touch.held) LetGo(EventAt(position));
    touch = {};
    return;
  }
  if (input.PointerDown()) Press(position);
  if (touch.held && (input.PointerHeld() || input.PointerUp())) Move(position);
  if (touch.held && input.PointerUp()) Release(position);
  if (input.Wheel() != 0.f) Scroll(position, input.Wheel());
}

}  // namespace engine::ui
