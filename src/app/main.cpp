// hordefall: the game. `hordefall --help` lists the options.
#include <fmt/core.h>
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/render/window.h"

#include "app/game.h"

namespace {

/// Blocks from this size up are mapped for themselves, and go back to the system when freed.
constexpr int kOwnMappingBytes = 1 << 20;

}  // namespace

int main(int argc, char** argv) {
  // By default that size rises to the largest block freed so far, so that after the first atlas the pixels decoded
  // on the worker threads stay in their pools when freed: a hundred megabytes resident that nobody uses.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
  app::Settings settings;
  std::string size;
  CLI::App command("Hordefall: one hero against the horde.", "hordefall");
  command.set_version_flag("--version", std::string("hordefall ") + HORDEFALL_VERSION);
  command.add_option("--data-dir", settings.dataFolder, "The player's data folder");
  command.add_option("--server", settings.server, "The game server's address; the game runs its own by default");
  command.add_option("--size", size, "The window's first size, as WIDTHxHEIGHT");
  command.add_flag("--dev-keys", settings.devKeys, "Let the game read a hardware keyboard");
  command.add_option("--seed", settings.seed, "The random seed, for a repeatable run");
  command.add_flag("--frame-stats", settings.frameStats,
                   "Print each second the frames shown and the slowest frame's milliseconds");
  try {
    command.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << command.help();
    return 0;
  } catch (const CLI::CallForVersion&) {
    std::cout << command.version() << "\n";
    return 0;
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "hordefall: {}; see hordefall --help\n", error.what());
    return 2;
  }
  if (!size.empty()) {
    const std::optional<glm::ivec2> parsed = engine::render::ParseSize(size);
    if (!parsed) {
      fmt::print(stderr, "hordefall: --size takes WIDTHxHEIGHT, such as 540x960\n");
      return 2;
    }
    settings.width = parsed->x;
    settings.height = parsed->y;
  }

  std::string error;
  std::unique_ptr<app::Game> game = app::Game::Start(settings, error);
  if (!game) {
    fmt::print(stderr, "hordefall: {}\n", error);
    return 1;
  }
  game->RunWindowed();
  return 0;
}
