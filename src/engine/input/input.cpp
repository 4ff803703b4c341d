/*
 * Two kinds of state live here: what is held, which lasts until its release arrives, and the
 * presses and releases of the current frame, which BeginFrame wipes. Pressing and releasing
 * between two BeginFrame calls therefore leaves both marks set. The functions in `input` work on
 * one shared instance, and an injected key reaches it through a queued action, not at once.
 */
#include "engine/input/input.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <string>

namespace engine {

int Input::KeyCode(std::string_view name) {
  const std::string text(name);
  const SDL_Keycode code = SDL_GetKeyFromName(text.c_str());
  return code == SDLK_UNKNOWN ? 0 : static_cast<int>(code);
}

void Input::BeginFrame() {
  pointerDown = pointerUp = false;
  keysDown.clear();
  keysUp.clear();
  wheel = 0.f;
  quitRequested = resized = false;
}

void Input::PressPointer(Vec2 canvas, std::int64_t id) {
  touches.insert(id);
  // A later finger is counted in `touches` but does not become the pointer, even once the first
  // lifts; that takes a new press.
  if (pointer) return;
  pointer = id;
  pointerPosition = canvas;
  pointerDown = true;
}

void Input::MovePointer(Vec2 canvas, std::int64_t id) {
  // A second finger does not steer the pointer.
  if (!pointer || *pointer == id) pointerPosition = canvas;
}

void Input::ReleasePointer(std::int64_t id) {
  touches.erase(id);
  // An empty `pointer` equals no id, so a release without a press sets no pointerUp.
  if (pointer != id) return;
  pointer.reset();
  pointerUp = true;
}

void Input::PressKey(int key) {
  // A held key repeats its press event; only the first is a press.
  if (keysHeld.insert(key).second) keysDown.insert(key);
}

void Input::ReleaseKey(int key) {
  if (keysHeld.erase(key) > 0) keysUp.insert(key);
}

Vec2 Input::KeyboardStick() const {
  struct Push {
    SDL_Keycode key;
    Vec2 direction;
  };
  static constexpr std::array<Push, 8> kPushes{{
      {SDLK_LEFT, {-1.f, 0.f}},
      {SDLK_a, {-1.f, 0.f}},
      {SDLK_RIGHT, {1.f, 0.f}},
      {SDLK_d, {1.f, 0.f}},
      {SDLK_UP, {0.f, 1.f}},
      {SDLK_w, {0.f, 1.f}},
      {SDLK_DOWN, {0.f, -1.f}},
      {SDLK_s, {0.f, -1.f}},
  }};
  Vec2 stick{};
  // Left and A sum to x = -2, clamped to -1; Right and Up give (1, 1), normalized to about (0.71,
  // 0.71).
  for (const Push& push : kPushes) {
    if (KeyHeld(push.key)) stick += push.direction;
  }
  // An arrow and its letter held together still push once; opposite keys cancel.
  return Normalize(Vec2{std::clamp(stick.x, -1.f, 1.f), std::clamp(stick.y, -1.f, 1.f)});
}

Input& input::State() {
  static Input state;
  return state;
}

namespace {
bool devKeys = false;
}  // namespace

void input::EnableDevKeys(bool enabled) { devKeys = enabled; }

bool input::DevKeyDown(std::string_view name) { return devKeys && State().KeyDown(name); }

bool input::InjectKey(std::string_view name) {
  const int key = Input::KeyCode(name);
  if (key == 0) return false;
  Inject([key](Input& state) {
    // Both calls share one action, so KeyDown and KeyUp are true while KeyHeld is already false.
    // If the key was held before, only the release registers.
    state.PressKey(key);
    state.ReleaseKey(key);
  });
  return true;
}

}  // namespace engine
