// What the player did this frame: one pointer (a held mouse or the first touch) in canvas units, keys, the wheel,
// a quit request and a resize. SDL's events fill it, and the test driver presses, moves and releases through the
// same calls, so the game cannot tell the two apart.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "engine/core/math.h"
#include "engine/render/letterbox.h"

namespace engine {

namespace render {
class Window;
}

class Input {
 public:
  /// SDL's keycode (SDL_Keycode) of a key name as SDL spells it: "A", "Left", "Escape", "Space". 0 for none.
  static int KeyCode(std::string_view name);

  /// Forgets this frame's presses, releases, wheel, resize and quit; what is held stays held.
  void BeginFrame();
  /// Reads every waiting SDL event; `letterbox` takes window points to canvas units.
  void Poll(const render::Letterbox& letterbox);

  // The pointer. `id` tells touches apart; the mouse and the test driver use kMouse.
  static constexpr std::int64_t kMouse = -1;
  void PressPointer(Vec2 canvas, std::int64_t id = kMouse);
  /// Moving while nothing is held only moves the position, as a hovering mouse does.
  void MovePointer(Vec2 canvas, std::int64_t id = kMouse);
  void ReleasePointer(std::int64_t id = kMouse);
  /// Pressed this frame.
  bool PointerDown() const { return pointerDown; }
  bool PointerHeld() const { return pointer.has_value(); }
  /// Released this frame. A tap shorter than a frame is down and up in the same frame.
  bool PointerUp() const { return pointerUp; }
  /// Canvas units: 1080 wide, y up, origin at the centre.
  Vec2 PointerPosition() const { return pointerPosition; }
  /// Fingers on the screen, a held mouse being one.
  int TouchCount() const { return static_cast<int>(touches.size()); }

  // Keys by SDL keycode or by name.
  void PressKey(int key);
  void ReleaseKey(int key);
  bool KeyDown(int key) const { return keysDown.contains(key); }
  bool KeyHeld(int key) const { return keysHeld.contains(key); }
  bool KeyUp(int key) const { return keysUp.contains(key); }
  bool KeyDown(std::string_view name) const { return KeyDown(KeyCode(name)); }
  bool KeyHeld(std::string_view name) const { return KeyHeld(KeyCode(name)); }
  bool KeyUp(std::string_view name) const { return KeyUp(KeyCode(name)); }

  /// The arrows and W, A, S, D as a joystick: x right, y up, each -1..1, of length 1 on a diagonal.
  Vec2 KeyboardStick() const;

  /// Notches this frame; positive away from the player.
  float Wheel() const { return wheel; }
  void Scroll(float notches) { wheel += notches; }

  bool QuitRequested() const { return quitRequested; }
  void RequestQuit() { quitRequested = true; }
  /// The window changed its size this frame.
  bool Resized() const { return resized; }
  void NoteResize() { resized = true; }

 private:
  std::optional<std::int64_t> pointer;
  Vec2 pointerPosition{};
  bool pointerDown = false;
  bool pointerUp = false;
  std::unordered_set<std::int64_t> touches;
  std::unordered_set<int> keysHeld;
  std::unordered_set<int> keysDown;
  std::unordered_set<int> keysUp;
  float wheel = 0.f;
  bool quitRequested = false;
  bool resized = false;
};

/// The game's one input state and what the frame and the test driver do with it.
namespace input {

Input& State();
/// Starts the frame's input: forgets the last frame's presses, then reads SDL's waiting events through the window's
/// letterbox.
void Poll(const render::Window& window);
/// Game code reads the hardware keyboard only through these, and only when development keys are on (`--dev-keys`,
/// and always in the test driver); the joystick's arrows and W, A, S, D work regardless.
void EnableDevKeys(bool enabled);
bool DevKeyDown(std::string_view name);
/// The first half of `Poll`: forgets the last frame's presses and applies what was injected since.
void StartFrame();
inline bool QuitRequested() { return State().QuitRequested(); }
/// A development key pressed and released within the next frame, as the driver's `key` gives it. False for a name
/// SDL does not know.
bool InjectKey(std::string_view name);
/// Runs on the input state at the start of the next frame, after the last frame's presses are forgotten: how the
/// test driver touches the screen.
void Inject(std::function<void(Input&)> action);

}  // namespace input
}  // namespace engine
