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
#include "engine/render/frame_fingerprint.h"
#include "engine/render/image.h"
#include "engine/render/letterbox.h"
#include "engine/render/renderer.h"

struct SDL_Window;
union SDL_Event;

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

  // A frame: begin, draw the world's list with the world's camera and the interface's with the interface's camera,
  // then present. Read the pixels before presenting: after it the frame is gone.
  void BeginFrame(const Color& clear);
  /// Begins a frame whose picture has this fingerprint, the lists and cameras it will draw (`FrameFingerprint`); the
  /// clear colour and the layout are added here. A shown window answers false when its screen holds that picture
  /// already and nothing has uncovered or resized it since: the frame then draws nothing, and `Present` leaves the
  /// screen as it is. A hidden window, whose pixels are read back, draws every frame.
  bool BeginFrame(const Color& clear, FrameFingerprint picture);
  DrawStats Draw(const DrawList& list, const Camera& camera);
  /// The picture at the window's resolution, rows from the top.
  Image ReadPixels() const;
  /// Shows the frame; false when the frame drew nothing, because the screen holds its picture already, or when no
  /// frame has begun since the last one shown.
  bool Present();
  const DrawStats& FrameStats() const { return renderer->FrameStats(); }

 private:
  /// Empty, or what went wrong.
  std::string Create(const WindowOptions& options);
  /// SDL's event watch: forgets the picture on the screen when the window changes.
  static int WatchEvents(void* opened, SDL_Event* event);

  bool videoStarted = false;
  SDL_Window* window = nullptr;
  void* context = nullptr;
  std::unique_ptr<Renderer> renderer;
  Vec2 canvasSize{};
  bool hidden = false;
  /// The fingerprint of the picture on the screen; none when the screen may hold anything else.
  std::optional<std::uint64_t> shown;
  /// The frame begun: its fingerprint, and whether it is drawn and not yet shown.
  std::uint64_t begun = 0;
  bool drawing = false;
};

}  // namespace engine::render
