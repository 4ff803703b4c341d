/*
 * Passes each line to the sink if one is set, and otherwise to standard error if its level is high
 * enough. One mutex guards the level, the sink and the output.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex logMutex;
LogLevel lowestPrinted = LogLevel::Warning;
std::function<void(LogLevel, std::string_view)> logSink;

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
  }
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
  // Held while the sink runs, so a sink must not log or change the log's settings.
  const std::lock_guard lock(logMutex);
  if (logSink) {
    logSink(level, text);
  } else if (level >= lowestPrinted) {
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
  }
}

void SetLogLevel(LogLevel level) {
  const std::lock_guard lock(logMutex);
  lowestPrinted = level;
}

void SetLogSink(std::function<void(LogLevel, std::string_view)> sink) {
  const std::lock_guard lock(logMutex);
  logSink = std::move(sink);
}

}  // namespace engine
