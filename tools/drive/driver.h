// The test driver: runs the real game with no window on the screen, as fast as it can, under a script of commands.
// Whole-game tests use it as their fixture.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace drive {

struct Options {
  std::uint64_t seed = 1;
  /// Empty: a temporary folder, removed at the end.
  std::string dataFolder;
  std::string server;
  int width = 540;
  int height = 960;
  /// "new", "veteran", or "progressed:N": chapters 1 to N-1 won and what they paid spent (see
  /// `MakeProgressedAccount`).
  std::string account = "new";
  /// The share of requests (0 to 1) that the faulty network between the game and its server spoils; 0 for none.
  float faults = 0.f;
  /// The process kills itself with SIGKILL before this frame, as a player's phone would; 0 never.
  int killAtFrame = 0;
};

/// One command's outcome: what it printed for the script's reader, or why it failed.
struct Outcome {
  bool ok = true;
  std::string output;
  std::string error;
};

class Driver {
 public:
  /// Null when the game cannot start; `error` says why.
  static std::unique_ptr<Driver> Open(const Options& options, std::string& error);

  /// Only `Open` can name the key; the constructor is public for `make_unique`.
  class OpenKey {
    friend class Driver;
    explicit OpenKey() = default;
  };
  explicit Driver(OpenKey) {}
  ~Driver();

  /// Runs one line of a script. Blank lines and lines starting with '#' do nothing.
  Outcome Run(std::string_view line);
  /// Runs every line, stopping at the first failure, which names its line. Printed output goes to `print`.
  bool RunScript(std::string_view script, const std::function<void(const std::string&)>& print, std::string& error);

  /// Frames of the player's time, also while the game is paused.
  void Frames(int count);
  void Seconds(float seconds);
  /// The one line of JSON that `state` prints.
  std::string State() const;
  /// The paths of the buttons that a tap would work now.
  static std::vector<std::string> TappableButtons();
  app::Game& Game() { return *game; }

 private:
  /// One frame, once the answers of pending requests are in.
  void Step();
  Outcome Wait(const std::vector<std::string>& words);
  Outcome Until(const std::vector<std::string>& words);
  Outcome Key(const std::vector<std::string>& words);
  Outcome Clock(const std::vector<std::string>& words);
  Outcome Shot(const std::vector<std::string>& words);
  Outcome Tap(const std::vector<std::string>& words);
  Outcome Drag(const std::vector<std::string>& words);
  Outcome Stick(const std::vector<std::string>& words);
  Outcome Monkey(const std::vector<std::string>& words);
  Outcome Battle(const std::vector<std::string>& words);
  /// One frame's look at the lobby before a battle: closes what it opened by itself, follows a tutorial step, goes
  /// to the home tab; true once nothing is left to do. `settling` counts down the frames a tap is given.
  bool LobbyReadyForBattle(int& settling);
  Outcome StoryLevel(int level);
  /// A gold (kind 2) or elite (kind 3) level started through its screens.
  Outcome ChallengeLevel(int kind, int level);
  Outcome Dismiss(const std::vector<std::string>& words);
  /// Where to tap to close the first box opening, notice or pop-up the lobby opened by itself, if one shows.
  std::optional<engine::Vec2> SelfOpenedClose();
  Outcome Play(const std::vector<std::string>& words);
  Outcome Leave(const std::vector<std::string>& words);
  /// Fails unless the screen has a way on and, once the requests are in, the game and its server agree on the
  /// wallet and the items, and the server's books are sound.
  Outcome Check(const std::vector<std::string>& words);
  /// Where the game and its local server disagree on the wallet or the items, and the faults of the server's books.
  std::vector<std::string> Disagreements() const;
  /// Frames until `done` holds, at most `seconds`; false when it never did.
  bool StepUntil(const std::function<bool()>& done, float seconds);
  /// The button the autoplayer takes when the battle waits for a choice: a prompt, a card, a confirmation.
  static std::optional<std::string> PromptButton();
  /// Presses at a canvas point and releases `frames` later, moving by `travel` on the way.
  void Touch(engine::Vec2 at, engine::Vec2 travel, int frames);

  std::unique_ptr<app::Game> game;
  engine::Random monkeyRandom;
  std::string temporaryFolder;
  int frame = 0;
  int killAtFrame = 0;
};

/// The chapter of a "progressed:N" account name; none for another name.
std::optional<int> ProgressedChapter(std::string_view account);

/// The open id of the prepared veteran account; a server named with `--server` must be started with it
/// (`hordefall-server --veteran-open-id`).
inline constexpr const char* kVeteranOpenId = "hordefall-drive-veteran";

/// The moment the simulated wall clock starts from, so that every run meets the same dates.
inline constexpr std::int64_t kStartMs = 1'772'445'600'000;  // Monday 2 March 2026, 10:00 UTC

}  // namespace drive
