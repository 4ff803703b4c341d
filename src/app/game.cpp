#include "app/game.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <random>

#include "engine/audio/audio.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/input/input.h"
#include "engine/render/atlas_residency.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/scene/game_time.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text/fonts.h"
#include "engine/ui/text/text_quads.h"
#include "engine/ui/world_text.h"
#include "net/http/http_server_manager.h"
#include "platform/analytics/analytics_sink.h"
#include "platform/http/http_client.h"
#include "platform/preferences/preferences.h"
#include "server/answer_codes.h"
#include "server/game_server.h"

namespace app {
namespace {

using engine::render::Camera;
using engine::render::DrawList;

constexpr engine::Color kBars = engine::Color::FromHex(0x14112a);
/// A scene with no camera is framed as a camera left as it comes frames it: this many world units above the middle.
constexpr float kNoCameraHalfHeight = 5.f;

/// The frames shown in each second of real time and the slowest loop turn among them, printed as each second ends.
class FrameStats {
 public:
  void Add(bool shown, double milliseconds) {
    shownFrames += shown;
    worst = std::max(worst, milliseconds);
    const auto now = std::chrono::steady_clock::now();
    if (now - since < std::chrono::seconds(1)) return;
    fmt::print(stderr, "frames shown {}, slowest {:.1f} ms\n", shownFrames, worst);
    since = now;
    shownFrames = 0;
    worst = 0.;
  }

 private:
  std::chrono::steady_clock::time_point since = std::chrono::steady_clock::now();
  int shownFrames = 0;
  double worst = 0.;
};

}  // namespace

Game::Game(Key) {}

std::unique_ptr<Game> Game::Start(const Settings& settings, std::string& error) {
  auto game = std::make_unique<Game>(Key{});
  if (!game->Open(settings, error)) return nullptr;
  return game;
}

bool Game::Open(const Settings& given, std::string& error) {
  settings = given;
  if (settings.dataFolder.empty()) {
    const std::optional<std::string> folder = DefaultDataFolder();
    if (!folder) {
      error = "no home folder is known: name a data folder with --data-dir";
      return false;
    }
    settings.dataFolder = *folder;
  }
  if (const std::optional<std::string> problem = PrepareDataFolder(settings.dataFolder)) {
    error = *problem;
    return false;
  }
  const std::string content = engine::resources::DefaultFolder();
  if (!engine::resources::Mount(content) || !engine::resources::Has("scene", kStartScene)) {
    error = fmt::format("the game's content is missing from {}: build it with ./play", content);
    return false;
  }
  // A shown window has its first picture sooner with the atlases decoded while it opens; the offscreen game of the
  // tests and the driver decodes each when first drawn, as it always has.
  if (!settings.hidden) engine::render::PrefetchAtlases();
  engine::render::SetAtlasPrefetch(!settings.hidden);
  engine::rng::Seed(settings.seed ? settings.seed : std::random_device{}());
  platform::preferences::Open(settings.dataFolder);
  // The preference the account gateway logs in with.
  if (!settings.openId.empty()) platform::preferences::SetString("OpenID", settings.openId);
  platform::analytics::Configure({.folder = settings.dataFolder});

  // The fonts come from the system; their absence is told now, not at the first text.
  if (const std::string& problem = engine::ui::Fonts::Get().Problem(); !problem.empty()) {
    error = problem;
    return false;
  }
  if (!ConnectServer(error)) return false;

  engine::render::WindowOptions options{.size = {settings.width, settings.height}, .hidden = settings.hidden};
  window = engine::render::Window::Open(options, error);
  if (!window) return false;

  // Without a sound device the game plays on in silence. The logo is silent, so a shown window opens the device
  // after its first picture (`RunWindowed`): opening it can take a tenth of a second.
  if (settings.hidden) engine::audio::Open();
  engine::ui::Canvas::SetFrameSize(window->CanvasSize());
  engine::input::EnableDevKeys(settings.devKeys);
  InstallSteps();
  // The next scene's pages start decoding as its load starts, and the last scene's leave the GPU once it has settled.
  engine::scenes::SetBuilder([](engine::Scene& scene, std::string_view name) {
    engine::render::BeginSceneAtlases(name);
    engine::BuildScene(scene, name);
  });
  // A start scene that cannot be built is an engine error, as any other scene's is, and no crash.
  engine::Guard([] { engine::SceneTree::Get().LoadNow(kStartScene); });
  return true;
}

bool Game::ConnectServer(std::string& error) {
  std::string baseUrl = settings.server;
  if (baseUrl.empty()) {
    localServer = server::GameServer::Start({.dataFolder = settings.dataFolder,
                                             .port = 0,
                                             .newestVersion = HORDEFALL_VERSION,
                                             .veteranOpenId = settings.veteranOpenId},
                                            error);
    if (!localServer) return false;
    baseUrl = localServer->BaseUrl();
  }
  std::unique_ptr<platform::http::HttpClient> client = platform::http::OpenDesktopHttpClient();
  if (settings.wrapHttp) client = settings.wrapHttp(std::move(client));
  net::http::HttpServerManager::Instance().Open(
      {.baseUrl = baseUrl, .version = HORDEFALL_VERSION, .successCode = server::kSuccessCode}, std::move(client));
  return true;
}

Game::~Game() {
  engine::loop::Quit();
  for (const int step : steps) engine::loop::RemoveStep(step);
  platform::preferences::Flush();
  engine::SceneTree::Get().Reset();
  engine::audio::Close();
  // The client lets go of its connection first, or the server waits for it to idle out.
  net::http::HttpServerManager::Instance().Close();
  localServer.reset();
  window.reset();
}

void Game::InstallSteps() {
  using engine::loop::Phase;
  steps.push_back(engine::loop::AddStep(Phase::Input, "input", [this] {
    engine::input::Poll(*window);
    if (engine::input::QuitRequested()) quitRequested = true;
    engine::ui::ProcessPointer(engine::input::State());
  }));
  steps.push_back(engine::loop::AddStep(Phase::Draw, "draw", [this] {
    const engine::render::SceneCamera* camera = engine::render::MainCamera();
    const float orthographicSize = camera ? camera->orthographicSize : kNoCameraHalfHeight;
    engine::ui::WorldText::SetCanvasUnitsPerWorldUnit(window->CanvasSize().y / (2.f * orthographicSize));
    DrawList world;
    engine::ui::DrawWorld(world);
    const engine::Vec3 eye = camera ? camera->transform().Position() : engine::Vec3{};
    const Camera worldCamera = Camera::World({eye.x, eye.y}, orthographicSize, window->CanvasSize());
    engine::ui::SetTextPixelScale(window->Layout().Scale());
    DrawList interface;
    engine::ui::DrawInterface(interface);
    const Camera interfaceCamera = Camera::Interface(window->CanvasSize());
    // The lists are made first, so that a frame that repeats the picture on the screen need not be drawn.
    engine::render::FrameFingerprint picture;
    picture.Add(world);
    picture.Add(worldCamera);
    picture.Add(interface);
    picture.Add(interfaceCamera);
    // A shown window keeps the last picture while a page that this one draws is still on its way to the GPU; the
    // first picture takes every page decoded at once, since there is no picture to keep.
    const int uploads = pictureShown ? 1 : std::numeric_limits<int>::max();
    if (!settings.hidden && !engine::render::AtlasesReady({&world, &interface}, uploads)) return;
    if (!window->BeginFrame(camera ? camera->background : kBars, picture)) return;
    window->Draw(world, worldCamera);
    window->Draw(interface, interfaceCamera);
  }));
}

void Game::Step(bool draw) {
  engine::loop::Step(draw);
  platform::preferences::Tick();
}

bool Game::PressKey(const std::string& name) { return engine::input::InjectKey(name); }

void Game::RunWindowed() {
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  // The first frame runs at once, for the logo's sake.
  double seconds = engine::game_time::kFrameSeconds;
  bool soundTried = settings.hidden;
  FrameStats stats;
  while (!quitRequested) {
    const Clock::time_point begun = Clock::now();
    if (engine::loop::CatchUp(seconds) > 0) {
      platform::preferences::Tick();
      // Nothing is shown for a frame that repeats the picture on the screen, and the loop sleeps till the next.
      const bool shown = window->Present();
      pictureShown = pictureShown || shown;
      if (settings.frameStats)
        stats.Add(shown, std::chrono::duration<double, std::milli>(Clock::now() - begun).count());
      // After the first frame shown: one held back for its pages to reach the GPU shows nothing yet.
      if (!soundTried && shown) {
        soundTried = true;
        engine::audio::Open();
      }
    } else {
      SDL_Delay(std::max(1, static_cast<int>(engine::loop::UntilNextStep() * 1000.)));
    }
    const Clock::time_point now = Clock::now();
    seconds = std::chrono::duration<double>(now - last).count();
    last = now;
  }
}

bool Game::Shot(const std::string& path) {
  engine::loop::Step(true);
  return engine::render::SavePng(window->ReadPixels(), path);
}

}  // namespace app
