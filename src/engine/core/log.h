// The log: lines on standard error, from any thread.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Writes a line. Engine errors go through `ReportError`, which also counts them.
void Log(LogLevel level, std::string_view text);
inline void LogInfo(std::string_view text) { Log(LogLevel::Info, text); }
inline void LogWarning(std::string_view text) { Log(LogLevel::Warning, text); }

/// Lines below this level are not printed. The default is `Warning`.
void SetLogLevel(LogLevel level);

/// Sends every line to `sink` in place of standard error; an empty function undoes it.
void SetLogSink(std::function<void(LogLevel, std::string_view)> sink);

}  // namespace engine
