/*
 * Keeps the settings in one process-wide map and writes that map out whole as JSON when something
 * in it changed. Open or OpenInMemory starts the store afresh; setters and deletes alter the map
 * and raise a dirty flag, which Tick or Flush turns into a write. Getters look only at the map,
 * never at the disk. Nothing here locks, so calls from several threads must not overlap.
 */
#include "platform/preferences/preferences.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace platform::preferences {
namespace {

using Value = std::variant<int, float, std::string>;
using Clock = std::chrono::steady_clock;

// Often enough that a change is on disk within a second, seldom enough that a busy frame does not write each time.
constexpr auto kWriteEvery = std::chrono::milliseconds(250);

struct Store {
  // The transparent std::less<> lets find take a string_view without building a string for each
  // lookup.
  std::map<std::string, Value, std::less<>> values;
  // Empty means the store lives in memory only: Write then clears the flag and stops.
  std::string path;
  bool dirty = false;
  Clock::time_point lastWrite{};
};

Store& TheStore() {
  static Store store;
  return store;
}

Value FromJson(const nlohmann::json& value) {
  // Integers go first because is_number accepts them too: 3 is kept as an int, 3.0 as a float. A
  // flag, null, list or nested object throws, which makes Read reject the whole file.
  if (value.is_number_integer()) return static_cast<int>(value.get<std::int64_t>());
  if (value.is_number()) return value.get<float>();
  if (value.is_string()) return value.get<std::string>();
  throw std::runtime_error("a value is neither a number nor a text");
}

void SetAside(const std::string& path, const std::string& reason) {
  std::string aside = path + ".damaged";
  // Looks for a free name, so earlier damaged files survive: ".damaged", then ".damaged2",
  // ".damaged3" and so on.
  for (int n = 2; std::filesystem::exists(aside); ++n) aside = path + ".damaged" + std::to_string(n);
  std::error_code ignored;
  std::filesystem::rename(path, aside, ignored);
  engine::LogWarning(
      fmt::format("the preferences were damaged ({}); they are kept as {} and defaults are used", reason, aside));
}

void Read(Store& store) {
  const std::optional<std::string> text = engine::TryReadFile(store.path);
  if (!text) return;
  try {
    const nlohmann::json document = nlohmann::json::parse(*text);
    if (!document.is_object()) throw std::runtime_error("not a map of settings");
    for (const auto& [key, value] : document.items()) store.values[key] = FromJson(value);
  } catch (const std::exception& error) {
    // Values read before the bad one are already in the map. With {"a": 1, "b": true}, "a" is
    // stored before "b" throws, and clearing drops it, so a damaged file never counts in part.
    store.values.clear();
    SetAside(store.path, error.what());
  }
}

void Write(Store& store) {
  store.dirty = false;
  store.lastWrite = Clock::now();
  if (store.path.empty()) return;
  nlohmann::json document = nlohmann::json::object();
  for (const auto& [key, value] : store.values) {
    std::visit([&, &key = key](const auto& held) { document[key] = held; }, value);
  }
  engine::Guard([&] { engine::WriteFile(store.path, document.dump(1)); });
}

template <class T>
void Set(std::string_view key, T value) {
  Store& store = TheStore();
  auto found = store.values.find(key);
  // An equal value of the same type leaves the store clean, so setting it every frame causes no
  // write. An int 1 over a float 1.0 does count as a change, since the kind kept differs.
  if (found != store.values.end() && std::holds_alternative<T>(found->second) && std::get<T>(found->second) == value) {
    return;
  }
  store.values.insert_or_assign(std::string(key), std::move(value));
  store.dirty = true;
}

// The pointer leads into the map: it is good only until that key is deleted or the store is
// emptied or reopened.
const Value* Find(std::string_view key) {
  const Store& store = TheStore();
  const auto found = store.values.find(key);
  return found == store.values.end() ? nullptr : &found->second;
}

}  // namespace

void Open(const std::string& folder) {
  Store& store = TheStore();
  // Starts from an empty store, so changes to the one before that were not yet written are
  // dropped; Flush first to keep them.
  store = Store{};
  store.path = folder + "/preferences.json";
  Read(store);
  // Proves the folder writable now rather than at the first change.
  engine::WriteFile(folder + "/.writable", "");
  std::filesystem::remove(folder + "/.writable");
}

void OpenInMemory() { TheStore() = Store{}; }

bool Has(std::string_view key) { return Find(key) != nullptr; }

namespace {

/// A number, whichever kind it was kept as, in the kind asked for; a float read as an int is cut toward zero.
template <typename Number>
Number GetNumber(std::string_view key, Number fallback) {
  // A text matches neither kind and gives the fallback. A kept 2.9 asked for as an int gives 2,
  // and the kept value stays as it is.
  const Value* value = Find(key);
  if (!value) return fallback;
  if (const int* number = std::get_if<int>(value)) return static_cast<Number>(*number);
  if (const float* number = std::get_if<float>(value)) return static_cast<Number>(*number);
  return fallback;
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return GetNumber(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return GetNumber(key, fallback); }

std::string GetString(std::string_view key, std::string_view fallback) {
  const Value* value = Find(key);
  const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
  return text ? *text : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Delete(std::string_view key) {
  Store& store = TheStore();
  if (const auto found = store.values.find(key); found != store.values.end()) {
    store.values.erase(found);
    store.dirty = true;
  }
}

void DeleteAll() {
  Store& store = TheStore();
  // The earlier flag has to be kept: after Delete removed the last key the map is empty, yet that
  // removal may still wait to be written.
  store.dirty = store.dirty || !store.values.empty();
  store.values.clear();
}

void Tick() {
  Store& store = TheStore();
  // Changes made between two writes go out together: one made 100 ms after a write waits about 150
  // ms more.
  if (store.dirty && Clock::now() - store.lastWrite >= kWriteEvery) Write(store);
}

void Flush() {
  Store& store = TheStore();
  if (store.dirty) Write(store);
}

}  // namespace platform::preferences
