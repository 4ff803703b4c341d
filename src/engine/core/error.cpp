/*
 * Keeps one process-wide record of reported errors, its list and count guarded by the same mutex.
 * Throwing does not touch the record; a thrown error enters it once something such as Guard
 * catches it and calls ReportError.
 */
#include "engine/core/error.h"

#include <execinfo.h>

#include <cstdlib>
#include <mutex>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::size_t kKeptErrors = 100;

std::mutex errorsMutex;
std::vector<std::string> errors;
int errorCount = 0;

void PrintStack() {
  constexpr int kMaxFrames = 24;
  constexpr int kStandardError = 2;
  void* frames[kMaxFrames];
  backtrace_symbols_fd(frames, backtrace(frames, kMaxFrames), kStandardError);
}

}  // namespace

void Throw(const std::string& text) {
  // Read at the first throw only; changing the environment later has no effect.
  static const bool traced = std::getenv("HORDEFALL_TRACE") != nullptr;
  if (traced) PrintStack();
  throw Error(text);
}

void ReportError(std::string_view text) {
  Log(LogLevel::Error, text);
  const std::lock_guard lock(errorsMutex);
  // Counted even when the list is full: 150 errors leave a count of 150 and 100 texts.
  ++errorCount;
  if (errors.size() < kKeptErrors) errors.emplace_back(text);
}

std::vector<std::string> ReportedErrors() {
  const std::lock_guard lock(errorsMutex);
  return errors;
}

int ErrorCount() {
  const std::lock_guard lock(errorsMutex);
  return errorCount;
}

std::vector<std::string> TakeErrors() {
  const std::lock_guard lock(errorsMutex);
  errorCount = 0;
  return std::exchange(errors, {});
}

}  // namespace engine
