// hordefall-server: the game's local server on its own, on loopback. `hordefall-server --help` lists the options.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>

#include "engine/core/log.h"
#include "server/game_server.h"

namespace {

/// The game's own folder, so that the game and this server meet the same accounts.
std::string DefaultDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/hordefall";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/hordefall";
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  server::ServerSettings settings{.dataFolder = DefaultDataFolder(), .newestVersion = HORDEFALL_VERSION};
  CLI::App command("The Hordefall game server, on loopback.", "hordefall-server");
  command.set_version_flag("--version", std::string("hordefall-server ") + HORDEFALL_VERSION);
  command.add_option("--port", settings.port, "The port on 127.0.0.1; 0 takes a free one")
      ->capture_default_str()
      ->check(CLI::Range(0, 65535));
  command.add_option("--data-dir", settings.dataFolder, "The player's data folder, shared with the game");
  command.add_option("--veteran-open-id", settings.veteranOpenId,
                     "The open id whose new account is the prepared veteran one, as hordefall-drive --account "
                     "veteran logs in");
  try {
    command.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Prints the help, the version or the error, and gives the exit status for each.
    return command.exit(error);
  }
  if (settings.dataFolder.empty()) {
    fmt::print(stderr, "hordefall-server: no home folder is known: name a data folder with --data-dir\n");
    return 2;
  }

  // The signals are taken before any thread starts, so that only the wait below receives them.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);

  std::string error;
  std::unique_ptr<server::GameServer> server = server::GameServer::Start(settings, error);
  if (!server) {
    fmt::print(stderr, "hordefall-server: {}\n", error);
    return 1;
  }
  engine::SetLogLevel(engine::LogLevel::Info);
  engine::LogInfo(fmt::format("serving {} from {}", server->BaseUrl(), settings.dataFolder));
  int received = 0;
  sigwait(&stops, &received);
  return 0;
}
