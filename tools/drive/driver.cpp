#include "drive/driver.h"

#include <fmt/core.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace drive {
namespace {

constexpr float kUntilSeconds = 120.f;

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  for (const std::string& piece : engine::Split(engine::Trim(line), ' ')) {
    if (!piece.empty()) words.push_back(piece);
  }
  return words;
}

Outcome Failed(std::string why) { return {.ok = false, .error = std::move(why)}; }

std::optional<float> Seconds(const std::string& text) {
  const std::optional<float> seconds = engine::TryParseFloat(text);
  if (!seconds || *seconds < 0.f || *seconds > 1e6f) return std::nullopt;
  return seconds;
}

int FramesOf(float seconds) { return static_cast<int>(std::lround(seconds / engine::game_time::kFrameSeconds)); }

}  // namespace

std::unique_ptr<Driver> Driver::Open(const Options& options, std::string& error) {
  std::unique_ptr<Driver> driver(new Driver);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);

  app::Settings settings{.dataFolder = options.dataFolder,
                         .server = options.server,
                         .width = options.width,
                         .height = options.height,
                         .seed = options.seed,
                         .hidden = true};
  if (settings.dataFolder.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "hordefall-drive-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      error = "cannot make a temporary data folder; name one with --data-dir";
      return nullptr;
    }
    driver->temporaryFolder = settings.dataFolder = pattern;
  }
  engine::wall_clock::Simulate(kStartMs);
  driver->game = app::Game::Start(settings, error);
  if (!driver->game) return nullptr;
  return driver;
}

Driver::~Driver() {
  game.reset();
  if (!temporaryFolder.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(temporaryFolder, ignored);
  }
}

void Driver::Frames(int count) {
  for (int i = 0; i < count && !game->QuitRequested(); ++i) game->Step(false);
}

void Driver::Seconds(float seconds) { Frames(FramesOf(seconds)); }

Outcome Driver::Run(std::string_view line) {
  const std::vector<std::string> words = Words(line);
  if (words.empty() || words[0].starts_with('#')) return {};
  const std::string& command = words[0];
  if (command == "wait") return Wait(words);
  if (command == "until") return Until(words);
  if (command == "key") return Key(words);
  if (command == "clock") return Clock(words);
  if (command == "shot") return Shot(words);
  if (command == "state") {
    if (words.size() != 1) return Failed("usage: state");
    return {.output = State()};
  }
  return Failed(fmt::format("unknown command \"{}\"", command));
}

bool Driver::RunScript(std::string_view script, const std::function<void(const std::string&)>& print,
                       std::string& error) {
  int number = 0;
  for (const std::string& line : engine::Split(script, '\n')) {
    ++number;
    const int errorsBefore = engine::ErrorCount();
    const Outcome outcome = Run(line);
    if (!outcome.output.empty()) print(outcome.output);
    if (!outcome.ok) {
      error = fmt::format("line {}: {}: {}", number, engine::Trim(line), outcome.error);
      return false;
    }
    if (engine::ErrorCount() > errorsBefore) {
      error = fmt::format("line {}: {}: the game logged an engine error", number, engine::Trim(line));
      return false;
    }
  }
  return true;
}

Outcome Driver::Wait(const std::vector<std::string>& words) {
  const std::optional<float> seconds = words.size() == 2 ? drive::Seconds(words[1]) : std::nullopt;
  if (!seconds) return Failed("usage: wait SECONDS");
  Seconds(*seconds);
  return {};
}

Outcome Driver::Until(const std::vector<std::string>& words) {
  const std::optional<float> limit = words.size() == 2   ? std::optional(kUntilSeconds)
                                     : words.size() == 3 ? drive::Seconds(words[2])
                                                         : std::nullopt;
  if (!limit) return Failed("usage: until NAME [SECONDS]");
  const std::string& name = words[1];
  const auto reached = [&] {
    return (engine::scenes::Current().Name() == name && engine::scenes::Pending().empty()) ||
           engine::scenes::Find(name) != nullptr;
  };
  for (int frame = 0, last = FramesOf(*limit); !reached(); ++frame) {
    if (frame >= last || game->QuitRequested()) {
      return Failed(fmt::format("\"{}\" did not show within {} s", name, engine::FloatText(*limit)));
    }
    game->Step(false);
  }
  return {};
}

Outcome Driver::Key(const std::vector<std::string>& words) {
  if (words.size() != 2) return Failed("usage: key K");
  if (!game->PressKey(words[1])) return Failed(fmt::format("no key is called \"{}\"", words[1]));
  Frames(1);
  return {};
}

Outcome Driver::Clock(const std::vector<std::string>& words) {
  const std::optional<float> seconds = words.size() == 2 ? drive::Seconds(words[1]) : std::nullopt;
  if (!seconds) return Failed("usage: clock SECONDS");
  engine::wall_clock::Advance(static_cast<std::int64_t>(std::llround(double{*seconds} * 1000.)));
  return {};
}

Outcome Driver::Shot(const std::vector<std::string>& words) {
  if (words.size() != 2) return Failed("usage: shot FILE");
  if (!game->Shot(words[1])) return Failed(fmt::format("cannot write {}", words[1]));
  return {};
}

std::string Driver::State() const {
  nlohmann::json state;
  state["scene"] = engine::scenes::Current().Name();
  return state.dump();
}

}  // namespace drive
