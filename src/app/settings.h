// What the game is started with: its command-line options, shared by the game and the test driver.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::http {
class HttpClient;
}

namespace app {

struct Settings {
  /// Where the player's data lives: `$XDG_DATA_HOME/hordefall` unless given.
  std::string dataFolder;
  /// The game server; empty starts the local server inside the game.
  std::string server;
  /// The window's first size in pixels, portrait; 0 fits the desktop.
  int width = 0;
  int height = 0;
  /// Lets game code see a hardware keyboard.
  bool devKeys = false;
  /// Prints, once a second, how many frames the window showed and the slowest of them.
  bool frameStats = false;
  /// The random seed; 0 takes one from the system.
  std::uint64_t seed = 0;
  /// No window on the screen: the driver's offscreen frame.
  bool hidden = false;
  /// The open id to log in with, stored before start-up; empty keeps the device's own. The driver's prepared
  /// accounts log in this way.
  std::string openId;
  /// The open id whose new account the local server prepares as a veteran's; empty for none.
  std::string veteranOpenId;
  /// Wraps the device's HTTP client before the game speaks through it; empty leaves it bare. The test driver puts
  /// its faulty network here.
  std::function<std::unique_ptr<platform::http::HttpClient>(std::unique_ptr<platform::http::HttpClient>)> wrapHttp;
};

/// The default data folder, or an error text when no home is known.
std::optional<std::string> DefaultDataFolder();

/// Makes the folder (owner-only) and proves it writable. An error text says what to do.
std::optional<std::string> PrepareDataFolder(const std::string& folder);

}  // namespace app
