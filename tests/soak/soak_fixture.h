// What the soak runs share: their length, a data folder of their own, and a driver opened on it. The tests run a
// short form of each soak; `HORDEFALL_SOAK=N` makes every one N times longer, for the long runs of tools/soak.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "engine/scene/game_time.h"
#include "foundation/state/player_data.h"

namespace soak {

/// How many times longer than the short form a soak runs.
inline int Scale() {
  const char* text = ::getenv("HORDEFALL_SOAK");
  const std::optional<int> scale = text ? engine::TryParseInt(text) : std::nullopt;
  return scale && *scale > 0 ? *scale : 1;
}

class SoakTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "hordefall-soak-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    folder = pattern;
    engine::TakeErrors();
  }
  void TearDown() override {
    driver.reset();
    Forget();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  /// What is class-wide starts from nothing, as a launch does: a restart reads it afresh from the account.
  static void Forget() {
    using game::PlayerData;
    PlayerData::Coin = PlayerData::Gem = PlayerData::Energy = 0;
    PlayerData::LockLevelCount = PlayerData::NowSelectLevel = 1;
    for (const auto& [name, done] : PlayerData::NoviceGuide) PlayerData::NoviceGuide[name] = 0;
    // A pop-up left open at the end of the last game stopped its time.
    engine::game_time::SetScale(1.f);
  }
  /// Empties the soak's folder, for an account of its own.
  void Fresh() {
    driver.reset();
    std::filesystem::remove_all(folder);
  }
  /// A game on the soak's folder, as a restart finds it.
  void Open(drive::Options options) {
    driver.reset();
    Forget();
    options.dataFolder = folder;
    std::string error;
    driver = drive::Driver::Open(options, error);
    ASSERT_TRUE(driver) << error;
  }
  /// Runs one command and fails the test with its error and the screen when it fails.
  void Run(const std::string& line) {
    const drive::Outcome outcome = driver->Run(line);
    ASSERT_TRUE(outcome.ok) << line << ": " << outcome.error;
  }
  /// Only an engine error breaks a soak; the errors are taken, so that the next round starts clean.
  void ExpectNoEngineError(const std::string& round) {
    const std::vector<std::string> errors = engine::TakeErrors();
    EXPECT_TRUE(errors.empty()) << round << ": " << (errors.empty() ? "" : errors.front());
  }

  /// The driver as a process of its own on the soak's folder, `script` on its standard input and its logs
  /// dropped: a restart there starts from nothing, as a launch does. The wait status.
  int Drive(std::vector<std::string> options, const std::string& script) const {
    const std::string program =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "hordefall-drive").string();
    options.insert(options.begin(), {program, "--data-dir", folder});
    std::vector<char*> argv;
    for (std::string& option : options) argv.push_back(option.data());
    argv.push_back(nullptr);
    int input[2];
    if (::pipe(input) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
      ::dup2(input[0], STDIN_FILENO);
      ::close(input[1]);
      const int quiet = ::open("/dev/null", O_WRONLY);
      ::dup2(quiet, STDOUT_FILENO);
      ::dup2(quiet, STDERR_FILENO);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(input[0]);
    // A child killed before it read the whole script leaves the pipe broken.
    ::signal(SIGPIPE, SIG_IGN);
    for (std::size_t sent = 0; sent < script.size();) {
      const ssize_t wrote = ::write(input[1], script.data() + sent, script.size() - sent);
      if (wrote <= 0) break;
      sent += static_cast<std::size_t>(wrote);
    }
    ::close(input[1]);
    int status = -1;
    ::waitpid(child, &status, 0);
    return status;
  }
  static bool Clean(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

  std::string folder;
  std::unique_ptr<drive::Driver> driver;
};

}  // namespace soak
