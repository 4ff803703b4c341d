// The compiled content, found by kind and name through manifests, so that no name ever becomes a file path.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::resources {

/// The folder "content" beside the running program's folder.
std::string DefaultFolder();

/// Reads every "*.manifest" of a folder in place of what was mounted: lines of kind, name and file, parted by tabs.
/// False when there is none. Call it before other threads read.
bool Mount(const std::string& folder = DefaultFolder());
/// Moves on at every mount, so that what was read from an earlier one is read again.
int MountCount();

bool Has(std::string_view kind, std::string_view name);
/// In alphabetical order.
std::vector<std::string> Names(std::string_view kind);

/// Nothing for an unknown name or an unreadable file.
std::optional<std::string> TryRead(std::string_view kind, std::string_view name);
std::string Read(std::string_view kind, std::string_view name);

}  // namespace engine::resources
