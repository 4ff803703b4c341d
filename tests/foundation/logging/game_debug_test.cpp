/*
 * Writes log lines through each form of GameDebug and compares the captured text exactly,
 * including prefix and colour tag. A kind form puts the kind's name in front and takes the colour
 * from the kind, while the tinted and flow forms have no kind. The switches are static and decide
 * whether a line reaches the log at all.
 */
#include "foundation/logging/game_debug.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "foundation/log_capture.h"

namespace game {
namespace {

using Lines = std::vector<std::string>;

class GameDebugTest : public ::testing::Test {
 protected:
  // The switches outlive a test, so each one is put back here; otherwise a silenced or filtered
  // log would leak into the next test.
  void TearDown() override {
    GameDebug::showLog = true;
    GameDebug::SetForceSwitch(false);
    GameDebug::SetForceLog(LogKind::MainThread);
  }

  /// Writes one line of every form.
  static void WriteEveryForm() {
    GameDebug::LogShowy("main", LogKind::MainThread);
    GameDebug::LogError("error");
    GameDebug::LogShowy("tinted", engine::Color{0.f, 0.f, 1.f});
    GameDebug::LogProperty("hp", "12", LogKind::Fight);
    GameDebug::LogScript("script");
    GameDebug::LogFlow("flow");
  }

  // Captures from before the test body until the fixture is destroyed, so TearDown runs with the
  // capture still in place.
  testing::LogCapture log;
};

TEST_F(GameDebugTest, EveryKindHasItsNameAndColour) {
  // Kinds 0 to 13 have names. 14 and -1 lie just outside on either side and show the fallback: the
  // bare number in brackets, in white.
  const struct {
    int kind;
    std::string_view prefix;
    std::string_view colour;
  } cases[] = {{0, "[MainThread]---", "FFD9FF"}, {1, "[Network]---", "00FF80"},        {2, "[Hotfix]---", "0061FF"},
               {3, "[ABPackage]---", "003399"},  {4, "[ABLoader]---", "FF00FF"},       {5, "[Tab]---", "008000"},
               {6, "[Script]---", "66001A"},     {7, "[Error]---", "FF0000"},          {8, "[Share]---", "330033"},
               {9, "[Account]---", "4C004C"},    {10, "[ScriptRuntime]---", "B2FFB2"}, {11, "[Property]---", "00B200"},
               {12, "[Fight]---", "FF4C00"},     {13, "[Push]---", "FFCCFF"},          {14, "[14]---", "FFFFFF"},
               {-1, "[-1]---", "FFFFFF"}};
  for (const auto& [kind, prefix, colour] : cases) {
    GameDebug::LogShowy("x", static_cast<LogKind>(kind));
    // Take also empties the capture, so each case is compared with its own line alone.
    EXPECT_EQ(log.Take(), Lines{fmt::format("{}<color=#{}>x</color>", prefix, colour)}) << kind;
  }
}

TEST_F(GameDebugTest, EachFormHasItsShapeAndContentIsNoFormat) {
  WriteEveryForm();
  // Braces in the content must come out unchanged. Content used as a format string would ask for
  // arguments that are not there.
  GameDebug::LogShowy("{0} and {}", LogKind::Tab);
  EXPECT_EQ(log.Take(), (Lines{"[MainThread]---<color=#FFD9FF>main</color>", "[Error]---<color=#FF0000>error</color>",
                               "<color=#0000FF>tinted</color>", "<color=#FF4C00>[hp  :   12]</color>",
                               "[ScriptRuntime]---<color=#B2FFB2>script</color>",
                               "<color=#FFEB04>主流程 => flow</color>", "[Tab]---<color=#008000>{0} and {}</color>"}));
}

TEST_F(GameDebugTest, ShowLogOffSilencesEveryForm) {
  GameDebug::showLog = false;
  WriteEveryForm();
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(GameDebugTest, AForcedKindFiltersTheKindFormsOnly) {
  GameDebug::SetForceSwitch(true);
  // Of the six lines, main, hp and script carry other kinds and are dropped. The error line
  // matches the forced kind, and the tinted and flow lines have no kind to filter by.
  GameDebug::SetForceLog(LogKind::Error);
  WriteEveryForm();
  EXPECT_EQ(log.Take(), (Lines{"[Error]---<color=#FF0000>error</color>", "<color=#0000FF>tinted</color>",
                               "<color=#FFEB04>主流程 => flow</color>"}));
}

TEST_F(GameDebugTest, ColoursRoundHalvesToEven) {
  // 0.3 x 255 is 76.5 in single precision and 0.1 x 255 is 25.5; 0.85 x 255 is 216.75.
  EXPECT_EQ(GameDebug::ColorText({0.3f, 0.1f, 0.85f}), "4C1AD9");
  // Values outside 0 to 1 are clamped: 2 gives FF and -1 gives 00.
  EXPECT_EQ(GameDebug::ColorText({0.7f, 2.f, -1.f}), "B2FF00");
  EXPECT_EQ(log.lines.size(), 0u);
}

}  // namespace
}  // namespace game
