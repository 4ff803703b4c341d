// Whole-file reading and writing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Nothing when the file cannot be read.
std::optional<std::string> TryReadFile(const std::string& path);
std::string ReadFile(const std::string& path);

/// Replaces the file in one step, so that a reader or a crash never meets half of it. Creates missing folders.
/// The file is for its owner alone unless it is `shared`. Throws on failure.
void WriteFile(const std::string& path, std::string_view bytes, bool shared = false);

}  // namespace engine
