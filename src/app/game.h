// The running game: its data folder, content, window and first scene, stepped frame by frame. The program and the
// test driver both run it; only the driver steps it faster than real time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/settings.h"

namespace engine::render {
class Window;
}
namespace server {
class GameServer;
}

namespace app {

class Game {
 public:
  /// Null when the game cannot start; then `error` is one line that says what to do.
  static std::unique_ptr<Game> Start(const Settings& settings, std::string& error);

  /// Only `Start` can name the key; the constructor is public for `make_unique`.
  class Key {
    friend class Game;
    explicit Key() = default;
  };
  explicit Game(Key);
  ~Game();

  /// One frame of 1/60 s; drawing only when asked.
  void Step(bool draw);
  /// Runs until the window is closed, in real time.
  void RunWindowed();
  /// Writes what the screen shows now as a PNG; false when it cannot.
  bool Shot(const std::string& path);
  /// Presses a development key for one frame; false for an unknown name.
  bool PressKey(const std::string& name);

  engine::render::Window& Window() { return *window; }
  /// The server inside the game; null when the game speaks to another.
  server::GameServer* LocalServer() { return localServer.get(); }
  bool QuitRequested() const { return quitRequested; }
  void RequestQuit() { quitRequested = true; }

 private:
  bool Open(const Settings& settings, std::string& error);
  void InstallSteps();
  /// Starts the local server unless another was named, and points the game's requests at it.
  bool ConnectServer(std::string& error);

  Settings settings;
  std::unique_ptr<engine::render::Window> window;
  /// The game's own server, when no other was named.
  std::unique_ptr<server::GameServer> localServer;
  std::vector<int> steps;
  bool quitRequested = false;
  /// A shown window has put its first picture on the screen.
  bool pictureShown = false;
};

/// The first scene the game shows.
inline constexpr const char* kStartScene = "Start";

}  // namespace app
