// The device's key-value settings: small numbers and texts that survive a restart, kept in the data folder.
// A change reaches the disk within a second, by atomic replace, so a killed game keeps what it had set.
#pragma once

#include <string>
#include <string_view>

namespace platform::preferences {

/// Reads the file of that folder. A damaged file is set aside under another name, reported, and never written over;
/// the defaults stand in. Throws when the folder cannot be written.
void Open(const std::string& folder);
/// Forgets everything and writes nowhere: for tests that need no disk.
void OpenInMemory();

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.f);
/// A text, or `fallback` when the key is missing or holds a number.
std::string GetString(std::string_view key, std::string_view fallback = "");
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);
void DeleteAll();

/// Writes what changed, if it has waited long enough; the loop calls it every frame.
void Tick();
/// Writes what changed now.
void Flush();

}  // namespace platform::preferences
