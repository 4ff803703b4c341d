// The game's one window: SDL with a GL ES 3.0 context, portrait, resizable, the picture letterboxed inside it.
// Hidden, it draws through SDL's offscreen driver: real GL with no display, for tests and the test driver.
#pragma once

#include <glm/ext/vector_int2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"
#include "engine/render/letterbox.h"
#include "engine/render/renderer.h"

struct SDL_Window;

namespace engine::render {

class Camera;
class DrawList;

struct WindowOptions {
  std::string title = "Hordefall";
  /// Pixels; zero fits the desktop at the game's own aspect. The frame's height follows this aspect.
  glm::ivec2 size{};
  bool hidden = false;
  bool vsync = true;
};

/// "540x960"; nothing for a text of another form or a size below one pixel.
std::optional<glm::ivec2> ParseSize(std::string_view text);

class Window : public Tracked {
 public:
  /// Null when there is no display or no GL ES 3 context; then `error` is one line that says what to do.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);

  /// Only `Open` can name the key; the constructor is public for `make_unique`.
  class Key {
    friend class Window;
    explicit Key() = default;
  };
  explicit Window(Key) {}
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window() override;

  /// The logical frame in canvas units: 1080 wide.
  Vec2 CanvasSize() const { return canvasSize; }
  /// Where the picture sits in the window now; it changes when the window is resized.
  Letterbox Layout() const;
  /// Window pixels per canvas unit of the open window's picture now; 1 with no window.
  static float FitScale();
  bool IsHidden() const { return hidden; }

  // A frame: begin, draw the world's list with the world's camera and the interface's with the interface's camera,
  // then present. Read the pixels before presenting: after it the frame is gone.
  void BeginFrame(const Color& clear);
  DrawStats Draw(const DrawList& list, const Camera& camera);
  /// The picture at the window's resolution, rows from the top.
  Image ReadPixels() const;
  void Present();
  const DrawStats& FrameStats() const { return renderer->FrameStats(); }

 private:
  /// Empty, or what went wrong.
  std::string Create(const WindowOptions& options);

  bool videoStarted = false;
  SDL_Window* window = nullptr;
  void* context = nullptr;
  std::unique_ptr<Renderer> renderer;
  Vec2 canvasSize{};
  bool hidden = false;
};

}  // namespace engine::render
