// Catches every log line while it lives, so that a test can read what was written, and lets them through again
// when it goes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace game::testing {

class LogCapture {
 public:
  struct Line {
    engine::LogLevel level;
    std::string text;
    bool operator==(const Line&) const = default;
  };

  LogCapture() {
    engine::SetLogSink([this](engine::LogLevel level, std::string_view text) {
      lines.push_back({level, std::string(text)});
    });
  }
  ~LogCapture() { engine::SetLogSink({}); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// The texts written so far at one level, and forgets every line.
  std::vector<std::string> Take(engine::LogLevel level = engine::LogLevel::Info) {
    std::vector<std::string> texts;
    for (const Line& line : lines) {
      if (line.level == level) texts.push_back(line.text);
    }
    lines.clear();
    return texts;
  }

  std::vector<Line> lines;
};

}  // namespace game::testing
