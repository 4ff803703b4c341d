// hordefall-drive: runs the game with no window, as fast as it can, under a script; see the README.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <iterator>

#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/render/window.h"

namespace {

// Exit statuses: a script that failed or logged an engine error, and a command line that could not be read.
constexpr int kRunFailed = 1;
constexpr int kUsageError = 2;

/// Fills `options` and `script` from the command line; an exit status when the program should stop at once.
std::optional<int> ParseCommandLine(int argc, char** argv, drive::Options& options, std::string& script) {
  std::string size = "540x960";
  CLI::App command("Runs Hordefall with no window under a script of commands.", "hordefall-drive");
  command.add_option("--seed", options.seed, "The random seed")->capture_default_str();
  command.add_option("--data-dir", options.dataFolder, "The player's data folder; a temporary one by default");
  command.add_option("--server", options.server, "The game server; the local one by default");
  command.add_option("--size", size, "The frame, as WIDTHxHEIGHT")->capture_default_str();
  command
      .add_option("--account", options.account,
                  "A new account, a prepared veteran one, or progressed:N, which has won the chapters before N and "
                  "spent what they paid")
      ->check(CLI::Validator(
          [](const std::string& name) {
            const bool known = name == "new" || name == "veteran" || drive::ProgressedChapter(name).has_value();
            return known ? std::string() : "choose new, veteran or progressed:N";
          },
          "new|veteran|progressed:N"))
      ->capture_default_str();
  command.add_option("--faults", options.faults, "The share of requests a faulty network spoils, 0 to 1")
      ->check(CLI::Range(0.f, 1.f));
  command.add_option("--kill-at-frame", options.killAtFrame, "Kill the process with SIGKILL before this frame")
      ->check(CLI::NonNegativeNumber);
  command.add_option("script", script, "The script; standard input when none is named");
  try {
    command.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << command.help();
    return 0;
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "hordefall-drive: {}; see hordefall-drive --help\n", error.what());
    return kUsageError;
  }
  const std::optional<glm::ivec2> parsed = engine::render::ParseSize(size);
  if (!parsed) {
    fmt::print(stderr, "hordefall-drive: --size takes WIDTHxHEIGHT, such as 540x960\n");
    return kUsageError;
  }
  options.width = parsed->x;
  options.height = parsed->y;
  return std::nullopt;
}

/// The script's text, from the named file or from standard input when none is named.
std::optional<std::string> ReadScript(const std::string& script) {
  if (script.empty()) return std::string(std::istreambuf_iterator<char>(std::cin), {});
  return engine::TryReadFile(script);
}

}  // namespace

int main(int argc, char** argv) {
  drive::Options options;
  std::string script;
  if (const std::optional<int> status = ParseCommandLine(argc, argv, options, script)) return *status;
  const std::optional<std::string> text = ReadScript(script);
  if (!text) {
    fmt::print(stderr, "hordefall-drive: cannot read the script {}\n", script);
    return kUsageError;
  }

  std::string error;
  std::unique_ptr<drive::Driver> driver = drive::Driver::Open(options, error);
  if (!driver) {
    fmt::print(stderr, "hordefall-drive: {}\n", error);
    return kRunFailed;
  }
  const bool ran = driver->RunScript(
      *text, [](const std::string& line) { fmt::print("{}\n", line), std::fflush(stdout); }, error);
  if (!ran) fmt::print(stderr, "hordefall-drive: {}\n", error);
  const bool clean = engine::ErrorCount() == 0;
  if (ran && !clean) fmt::print(stderr, "hordefall-drive: the game logged {} engine errors\n", engine::ErrorCount());
  return ran && clean ? 0 : kRunFailed;
}
