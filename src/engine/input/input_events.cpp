// How SDL's events reach `Input`: through the same calls the test driver makes.
#include <SDL.h>

#include "engine/input/input.h"

#include <utility>
#include <vector>
#include "engine/render/window.h"

namespace engine {
namespace {

Vec2 MousePoint(const render::Letterbox& letterbox, int x, int y) {
  return letterbox.ScreenToCanvas({static_cast<float>(x), static_cast<float>(y)});
}

/// Touches come as fractions of the window.
Vec2 FingerPoint(const render::Letterbox& letterbox, const SDL_TouchFingerEvent& finger) {
  // The product is in window points, as ScreenToCanvas takes them: a finger at (0.5, 0.25) in a
  // 400 by 800 window is at (200, 200).
  return letterbox.ScreenToCanvas(Vec2{finger.x, finger.y} * letterbox.windowSize);
}

void Apply(Input& input, const SDL_Event& event, const render::Letterbox& letterbox) {
  switch (event.type) {
    case SDL_QUIT: input.RequestQuit(); break;
    case SDL_WINDOWEVENT:
      // SDL sends this one whether the user or the program changed the size.
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) input.NoteResize();
      break;
    case SDL_KEYDOWN: input.PressKey(event.key.keysym.sym); break;
    case SDL_KEYUP: input.ReleaseKey(event.key.keysym.sym); break;
    // The precise value keeps fractions of a notch from smooth wheels, and several events in one
    // frame add up.
    case SDL_MOUSEWHEEL: input.Scroll(event.wheel.preciseY); break;
    // SDL also turns touches into mouse events and the mouse into touches; only the real ones count.
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        input.PressPointer(MousePoint(letterbox, event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        // The release carries its own position, so move first: the frame that reports pointerUp
        // then also has the point where the button was let go.
        input.MovePointer(MousePoint(letterbox, event.button.x, event.button.y));
        input.ReleasePointer();
      }
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        input.MovePointer(MousePoint(letterbox, event.motion.x, event.motion.y));
      break;
    case SDL_FINGERDOWN:
      if (event.tfinger.touchId != SDL_MOUSE_TOUCHID)
        input.PressPointer(FingerPoint(letterbox, event.tfinger), event.tfinger.fingerId);
      break;
    case SDL_FINGERMOTION:
      if (event.tfinger.touchId != SDL_MOUSE_TOUCHID)
        input.MovePointer(FingerPoint(letterbox, event.tfinger), event.tfinger.fingerId);
      break;
    case SDL_FINGERUP:
      if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) {
        // Moving has to come before releasing. While the first finger holds the pointer, another
        // finger's lift fails the id check and shifts nothing; with the pointer already released,
        // a move from any id would be accepted.
        input.MovePointer(FingerPoint(letterbox, event.tfinger), event.tfinger.fingerId);
        input.ReleasePointer(event.tfinger.fingerId);
      }
      break;
    default: break;
  }
}

}  // namespace

// Does not call BeginFrame itself, so events add to whatever injected actions have already set
// this frame.
void Input::Poll(const render::Letterbox& letterbox) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Apply(*this, event, letterbox);
}

namespace {

std::vector<std::function<void(Input&)>>& Injected() {
  static std::vector<std::function<void(Input&)>> injected;
  return injected;
}

}  // namespace

void input::Inject(std::function<void(Input&)> action) { Injected().push_back(std::move(action)); }

void input::StartFrame() {
  // Must come before the actions, or their presses would be wiped before the game could read them.
  State().BeginFrame();
  // The queue is emptied before the first action runs. An action that injects another thus queues
  // it for the next frame and does not grow the vector being looped over.
  for (const auto& action : std::exchange(Injected(), {})) action(State());
}

void input::Poll(const render::Window& window) {
  // Injected actions run ahead of SDL's events, and both count for the same frame.
  StartFrame();
  State().Poll(window.Layout());
}

}  // namespace engine
