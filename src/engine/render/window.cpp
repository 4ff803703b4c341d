#include "engine/render/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <exception>

#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "engine/render/atlas_residency.h"
#include "engine/render/camera.h"
#include "engine/render/gpu_context.h"

namespace engine::render {
namespace {

constexpr std::string_view kOffscreenDriver = "offscreen";
/// Of the desktop's usable height, for a window whose size nobody asked for.
constexpr float kDesktopShare = 0.9f;
/// The display assumed, in pixels, when the system cannot say how large its own is.
constexpr glm::ivec2 kUnknownDisplay{1080, 1920};

constexpr std::string_view kNoGl =
    "this system offers no OpenGL ES 3.0 context ({}): update the graphics driver, or install Mesa's "
    "(libgles2 and libgl1-mesa-dri)";

bool windowOpen = false;
/// The open window, for those that need its scale between frames.
const Window* openWindow = nullptr;

/// SDL's last error, on one line.
std::string SdlError() { return Replace(Replace(SDL_GetError(), "\r", " "), "\n", " "); }

glm::ivec2 FirstSize(const WindowOptions& options) {
  if (options.size.x > 0 && options.size.y > 0) return options.size;
  SDL_Rect usable{0, 0, kUnknownDisplay.x, kUnknownDisplay.y};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int height = static_cast<int>(static_cast<float>(usable.h) * kDesktopShare);
  return {static_cast<int>(static_cast<float>(height) * kDefaultAspect), height};
}

/// "OpenGL ES 3.2 Mesa ..." gives 3.
int EsMajorVersion() {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  constexpr std::string_view kPrefix = "OpenGL ES ";
  if (!version || std::strncmp(version, kPrefix.data(), kPrefix.size()) != 0) return 0;
  return std::atoi(version + kPrefix.size());
}

/// Loads GL once and keeps it, with SDL's video, for the program's life: loading the driver again for every window
/// is slow, and a driver unloaded leaves behind what it never freed. Empty, or what went wrong.
std::string KeepGlLoaded() {
  static bool loaded = false;
  if (loaded) return {};
  // SDL picks its way to GL (GLX or EGL) when it loads the library, so the ES profile must be asked for first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  if (SDL_GL_LoadLibrary(nullptr) != 0) return fmt::format(fmt::runtime(kNoGl), SdlError());
  // A hold on the video subsystem of its own, never released, so that closing the last window keeps the library.
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  loaded = true;
  return {};
}

}  // namespace

std::optional<glm::ivec2> ParseSize(std::string_view text) {
  const std::vector<std::string> parts = Split(text, 'x');
  if (parts.size() != 2) return std::nullopt;
  const std::optional<int> width = TryParseInt(parts[0]), height = TryParseInt(parts[1]);
  if (!width || !height || *width < 1 || *height < 1) return std::nullopt;
  return glm::ivec2{*width, *height};
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
  if (windowOpen) {
    error = "a window is open already; close it before opening another";
    return nullptr;
  }
  const char* askedDriver = SDL_getenv("SDL_VIDEODRIVER");
  const bool offscreen = options.hidden || (askedDriver && askedDriver == kOffscreenDriver);
  if (options.hidden) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver.data(), SDL_HINT_OVERRIDE);
  const int started = SDL_InitSubSystem(SDL_INIT_VIDEO);
  if (options.hidden) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (started != 0) {
    error = fmt::format(
        "cannot start the display ({}): run the game in a desktop session, or set SDL_VIDEODRIVER=offscreen to run "
        "it with no window",
        SdlError());
    return nullptr;
  }
  auto opened = std::make_unique<Window>(Key{});
  opened->videoStarted = true;
  windowOpen = true;

  // With no display SDL quietly falls back to a driver that shows nothing; only the tests and the driver want that.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!offscreen && driver && (driver == kOffscreenDriver || std::string_view(driver) == "dummy")) {
    error =
        "no display found: run the game in a desktop session (with DISPLAY or WAYLAND_DISPLAY set), or run "
        "hordefall-drive, which needs no window";
    return nullptr;
  }
  opened->hidden = offscreen;
  error = KeepGlLoaded();
  if (error.empty()) error = opened->Create(options);
  if (!error.empty()) return nullptr;
  openWindow = opened.get();
  return opened;
}

float Window::FitScale() { return openWindow ? openWindow->Layout().Scale() : 1.f; }

std::string Window::Create(const WindowOptions& options) {
  const glm::ivec2 size = FirstSize(options);
  canvasSize = CanvasSizeFor(Vec2(size));
  // No high-DPI flag: window points and drawable pixels stay the same, so events need no scaling.
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (!window) return fmt::format("cannot open a window ({}): run the game in a desktop session", SdlError());

  context = SDL_GL_CreateContext(window);
  if (!context) return fmt::format(fmt::runtime(kNoGl), SdlError());
  gpu::ContextMade();
  if (EsMajorVersion() < 3) {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return fmt::format(fmt::runtime(kNoGl), version ? version : "no version");
  }
  // Adaptive vsync where the driver has it; a hidden window draws as fast as it can.
  if (hidden || !options.vsync) {
    SDL_GL_SetSwapInterval(0);
  } else if (SDL_GL_SetSwapInterval(-1) != 0) {
    SDL_GL_SetSwapInterval(1);
  }
  SDL_AddEventWatch(&Window::WatchEvents, this);
  try {
    renderer = std::make_unique<Renderer>();
  } catch (const std::exception& failure) {
    return failure.what();
  }
  return {};
}

Window::~Window() {
  if (openWindow == this) openWindow = nullptr;
  if (window) SDL_DelEventWatch(&Window::WatchEvents, this);
  renderer.reset();
  if (context) {
    gpu::ContextClosing();
    SDL_GL_DeleteContext(context);
  }
  if (window) SDL_DestroyWindow(window);
  if (videoStarted) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    windowOpen = false;
  }
}

Letterbox Window::Layout() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  return Letterbox::Fit({static_cast<float>(width), static_cast<float>(height)}, canvasSize);
}

void Window::BeginFrame(const Color& clear) {
  CountAtlasFrame();
  drawing = true;
  shown.reset();
  renderer->Begin(Layout(), clear);
}

bool Window::BeginFrame(const Color& clear, FrameFingerprint picture) {
  CountAtlasFrame();
  const Letterbox layout = Layout();
  picture.Add(clear);
  picture.Add(layout);
  begun = picture.Value();
  drawing = hidden || shown != begun;
  if (drawing) renderer->Begin(layout, clear);
  return drawing;
}

DrawStats Window::Draw(const DrawList& list, const Camera& camera) { return renderer->Draw(list, camera); }

Image Window::ReadPixels() const { return renderer->ReadPixels(); }

bool Window::Present() {
  if (!drawing) return false;
  // A frame that begins no picture, held back for its pages, shows none either.
  drawing = false;
  SDL_GL_SwapWindow(window);
  // After a swap the drawing buffer holds nothing that can be counted on, so every frame draws in full.
  shown = begun;
  return true;
}

int Window::WatchEvents(void* opened, SDL_Event* event) {
  auto* self = static_cast<Window*>(opened);
  // Uncovered, resized, shown again: any change to the window may have cost the screen its picture.
  if (event->type == SDL_WINDOWEVENT && event->window.windowID == SDL_GetWindowID(self->window)) self->shown.reset();
  return 0;
}

}  // namespace engine::render
