// The game's one logger: each line carries the name and colour of its category and goes to the engine's log.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace game {

/// The categories of log lines. Nearly every line is MainThread; the values are part of the line's text.
enum class LogKind : std::int32_t {
  MainThread,
  Network,
  Hotfix,
  ABPackage,
  ABLoader,
  Tab,
  Script,
  Error,
  Share,
  Account,
  ScriptRuntime,
  Property,
  Fight,
  Push,
};

/// Lines look like "[MainThread]---<color=#FFD9FF>text</color>". They are ordinary log lines, never engine errors,
/// so `LogError` fails no test.
class GameDebug {
 public:
  /// Nothing is written while it is false.
  static inline bool showLog = true;

  /// When on, the kind forms write only lines of the forced kind; the colour form is never filtered.
  static bool ForceSwitch() { return forceSwitch; }
  static void SetForceSwitch(bool on) { forceSwitch = on; }
  static LogKind ForceLog() { return forceLog; }
  static void SetForceLog(LogKind kind) { forceLog = kind; }

  /// The content is written as it is: braces in it are not a format.
  static void LogShowy(std::string_view logContent, LogKind logKind);
  /// In a colour of its own, with no kind prefix and no kind filter.
  static void LogShowy(std::string_view logContent, engine::Color color);
  static void LogError(std::string_view logContent) { LogShowy(logContent, LogKind::Error); }
  /// "[name  :   value]" in the kind's colour, without the prefix.
  static void LogProperty(std::string_view pName, std::string_view property, LogKind logKind);
  static void LogScript(std::string_view logContent);
  /// Marks a step of the main flow, in yellow.
  static void LogFlow(std::string_view logContent);

  /// White for a value that names no kind.
  static engine::Color LogKindToColor(LogKind logKind);
  /// "[Tab]---", or "[14]---" for a value that names no kind.
  static std::string PrefixLog(LogKind logKind);
  /// Six upper-case hex digits: each channel times 255 in single precision, rounded half to even.
  static std::string ColorText(engine::Color color);

 private:
  static bool Passes(LogKind logKind);

  static inline bool forceSwitch = false;
  static inline LogKind forceLog = LogKind::MainThread;
};

}  // namespace game
