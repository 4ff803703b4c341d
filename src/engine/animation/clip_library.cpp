/*
 * Looks up rigs and clip sets by name, reading each from its content document on the first request
 * and handing out the same object afterwards.
 */
#include "engine/animation/clip_library.h"

#include <map>
#include <memory>
#include <string>

#include "engine/animation/clip.h"
#include "engine/animation/rig.h"
#include "engine/core/resources.h"

namespace engine::animation {
namespace {

constexpr std::string_view kRigKind = "rig";
constexpr std::string_view kClipSetKind = "clips";

template <class T, class Read>
const T& Cached(std::string_view kind, std::string_view name, Read read) {
  // One cache per instantiation, so a rig and a clip set may share a name although `kind` is not
  // part of the key.
  static std::map<std::string, std::unique_ptr<T>, std::less<>> cache;
  if (const auto known = cache.find(name); known != cache.end()) return *known->second;
  // Read before caching, so that a faulty one is refused again at every use.
  std::unique_ptr<T> made = read(LoadDocument(kind, name));
  // Entries are not removed and the map holds pointers, so returned references stay valid as it
  // grows.
  return *cache.emplace(std::string(name), std::move(made)).first->second;
}

}  // namespace

const Rig& GetRig(std::string_view name) {
  return Cached<Rig>(kRigKind, name, [name](const Node& document) { return Rig::Read(document, std::string(name)); });
}

const ClipSet& GetClipSet(std::string_view name) {
  return Cached<ClipSet>(kClipSetKind, name,
                         [name](const Node& document) { return ClipSet::Read(document, std::string(name)); });
}

// Asks only whether the document exists; GetRig can still throw on a faulty one.
bool HasRig(std::string_view name) { return resources::Has(kRigKind, name); }
bool HasClipSet(std::string_view name) { return resources::Has(kClipSetKind, name); }

}  // namespace engine::animation
