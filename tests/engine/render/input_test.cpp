// The input state: presses, holds and releases across frames, the keyboard's joystick, and SDL's events reaching the
// same state through the letterbox.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input.h"

namespace engine::testing {
namespace {

// Pointer positions are in these units from the centre: x from -540 to 540, y from -960 at the
// bottom to 960 at the top.
constexpr Vec2 kCanvas{1080.f, 1920.f};

TEST(InputTest, PointerIsDownOneFrameHeldUntilReleasedAndUpOneFrame) {
  Input input;
  input.PressPointer({10.f, 20.f});
  EXPECT_TRUE(input.PointerDown() && input.PointerHeld() && !input.PointerUp());
  EXPECT_EQ(input.PointerPosition(), Vec2(10.f, 20.f));
  EXPECT_EQ(input.TouchCount(), 1);

  // Starting a frame drops the down and up flags, while the hold and the position carry over.
  input.BeginFrame();
  input.MovePointer({30.f, 40.f});
  EXPECT_TRUE(!input.PointerDown() && input.PointerHeld());
  EXPECT_EQ(input.PointerPosition(), Vec2(30.f, 40.f));

  input.BeginFrame();
  input.ReleasePointer();
  EXPECT_TRUE(input.PointerUp() && !input.PointerHeld());
  EXPECT_EQ(input.TouchCount(), 0);
  input.BeginFrame();
  EXPECT_FALSE(input.PointerUp());

  // A tap quicker than a frame is both down and up in it.
  input.PressPointer({1.f, 1.f});
  // Press and release fall in one frame with no BeginFrame between them, so the release must not
  // wipe the down flag or the tap would be lost.
  input.ReleasePointer();
  EXPECT_TRUE(input.PointerDown() && input.PointerUp() && !input.PointerHeld());
}

TEST(InputTest, TheFirstTouchIsThePointerAndOthersOnlyCount) {
  Input input;
  input.PressPointer({1.f, 1.f}, 7);
  input.PressPointer({500.f, 500.f}, 8);
  // Touch 7 came first and owns the pointer, so moving touch 8 leaves the position alone, and
  // lifting it later raises no PointerUp.
  input.MovePointer({600.f, 600.f}, 8);
  EXPECT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.PointerPosition(), Vec2(1.f, 1.f));
  input.BeginFrame();
  input.ReleasePointer(8);
  EXPECT_FALSE(input.PointerUp());
  input.ReleasePointer(7);
  EXPECT_TRUE(input.PointerUp());
}

TEST(InputTest, KeysByNameOrCodeAndRepeatedPressesAreNoNewPress) {
  Input input;
  EXPECT_EQ(Input::KeyCode("Left"), SDLK_LEFT);
  // Zero is SDLK_UNKNOWN, the answer for a name SDL does not know.
  EXPECT_EQ(Input::KeyCode("no such key"), 0);
  input.PressKey(SDLK_SPACE);
  EXPECT_TRUE(input.KeyDown("Space") && input.KeyHeld(SDLK_SPACE));
  input.BeginFrame();
  // Systems send repeated presses while a key is held. The key is still held from the last frame,
  // so this one must not read as down again.
  input.PressKey(SDLK_SPACE);
  EXPECT_TRUE(!input.KeyDown("Space") && input.KeyHeld("Space"));
  input.ReleaseKey(SDLK_SPACE);
  EXPECT_TRUE(input.KeyUp("Space") && !input.KeyHeld("Space"));
  // Releasing a key that is no longer held must leave nothing over into the next frame.
  input.ReleaseKey(SDLK_SPACE);
  input.BeginFrame();
  EXPECT_FALSE(input.KeyUp("Space"));
}

TEST(InputTest, AnInjectedKeyIsATapWithinTheNextFrame) {
  // This state is shared by the whole program, so it starts afresh here to shed keys from other
  // tests.
  input::State() = Input{};
  EXPECT_TRUE(input::InjectKey("F1"));
  EXPECT_FALSE(input::State().KeyDown("F1"));
  // The injected key waits for this call, which presses and releases it within one frame: down and
  // up are both set and held is not.
  input::StartFrame();
  EXPECT_TRUE(input::State().KeyDown("F1") && input::State().KeyUp("F1") && !input::State().KeyHeld("F1"));
  EXPECT_FALSE(input::InjectKey("no such key"));
  // The tap is spent after one frame, and the unknown name above queued nothing.
  input::StartFrame();
  EXPECT_FALSE(input::State().KeyDown("F1"));
}

TEST(InputTest, ArrowsAndWasdPushTheStickOfLengthOneAtMost) {
  struct Case {
    std::vector<SDL_Keycode> held;
    Vec2 stick;
  };
  // One over the square root of two, so that a diagonal has length 1 like a straight push.
  const float diagonal = 0.70710678f;
  // Each direction counts once however many of its keys are held. Left, A and down give an even
  // diagonal, where a doubled left would lean to about (-0.89, -0.45). Opposite keys cancel to
  // zero, which must not be divided by its own length.
  const Case cases[] = {
      {{}, {0.f, 0.f}},
      {{SDLK_RIGHT}, {1.f, 0.f}},
      {{SDLK_s}, {0.f, -1.f}},
      {{SDLK_RIGHT, SDLK_UP}, {diagonal, diagonal}},
      {{SDLK_a, SDLK_w}, {-diagonal, diagonal}},
      {{SDLK_LEFT, SDLK_a}, {-1.f, 0.f}},
      {{SDLK_LEFT, SDLK_RIGHT}, {0.f, 0.f}},
      {{SDLK_LEFT, SDLK_a, SDLK_DOWN}, {-diagonal, -diagonal}},
  };
  for (const Case& c : cases) {
    Input input;
    for (const SDL_Keycode key : c.held) input.PressKey(key);
    const Vec2 stick = input.KeyboardStick();
    EXPECT_NEAR(stick.x, c.stick.x, 1e-5f) << c.held.size();
    EXPECT_NEAR(stick.y, c.stick.y, 1e-5f) << c.held.size();
  }
}

class InputEventsTest : public ::testing::Test {
 protected:
  // Events alone are started, so these tests need no window or display.
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  // SDL copies the event into its queue, so a local is enough. It returns 1 when the event was
  // queued, 0 when a filter dropped it.
  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  static SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.button = {.type = type, .which = which, .button = SDL_BUTTON_LEFT, .x = x, .y = y};
    return event;
  }
  // SDL gives touch positions as fractions of the window, from 0 to 1, not in pixels.
  static SDL_Event Finger(Uint32 type, float x, float y) {
    SDL_Event event{};
    event.tfinger = {.type = type, .touchId = 3, .fingerId = 11, .x = x, .y = y};
    return event;
  }

  // A wide window: the picture is 540x960 with bars 270 pixels wide on either side.
  const render::Letterbox letterbox = render::Letterbox::Fit({1080.f, 960.f}, kCanvas);
  Input input;
};

TEST_F(InputEventsTest, MouseAndTouchEventsLandInCanvasUnitsThroughTheLetterbox) {
  // Pixel (270, 0) is the picture's top-left corner, just past the left bar, so canvas (-540,
  // 960).
  Push(MouseButton(SDL_MOUSEBUTTONDOWN, 270, 0));
  // SDL's copies of touches as mouse events do not count twice.
  Push(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_TOUCH_MOUSEID));
  input.Poll(letterbox);
  EXPECT_TRUE(input.PointerDown());
  EXPECT_EQ(input.PointerPosition(), Vec2(-540.f, 960.f));
  EXPECT_EQ(input.TouchCount(), 1);

  input.BeginFrame();
  // No motion event comes before it, so the release itself has to move the pointer. (540, 480) is
  // the window's centre, canvas (0, 0).
  Push(MouseButton(SDL_MOUSEBUTTONUP, 540, 480));
  input.Poll(letterbox);
  EXPECT_TRUE(input.PointerUp());
  EXPECT_EQ(input.PointerPosition(), Vec2(0.f, 0.f));

  input.BeginFrame();
  // 0.75 of 1080 is pixel 810, the picture's right edge, and 1 is the bottom: canvas (540, -960).
  Push(Finger(SDL_FINGERDOWN, 0.75f, 1.f));
  input.Poll(letterbox);
  EXPECT_TRUE(input.PointerDown());
  EXPECT_EQ(input.PointerPosition(), Vec2(540.f, -960.f));
}

TEST_F(InputEventsTest, KeysWheelQuitAndResizeComeFromEvents) {
  SDL_Event key{};
  key.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_d}};
  Push(key);
  SDL_Event wheel{};
  wheel.wheel = {.type = SDL_MOUSEWHEEL, .y = 2, .preciseY = 2.f};
  Push(wheel);
  SDL_Event resize{};
  resize.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_SIZE_CHANGED};
  Push(resize);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  input.Poll(letterbox);
  EXPECT_EQ(input.KeyboardStick(), Vec2(1.f, 0.f));
  EXPECT_EQ(input.Wheel(), 2.f);
  EXPECT_TRUE(input.Resized() && input.QuitRequested());
  // Wheel, resize and quit last one frame. D stays held because no key-up event has come.
  input.BeginFrame();
  EXPECT_FALSE(input.Resized() || input.QuitRequested() || input.Wheel() != 0.f);
  EXPECT_TRUE(input.KeyHeld("D"));
}

}  // namespace
}  // namespace engine::testing
