/*
 * Turns the references gathered during field reading into bound pointers once the objects exist.
 * Add queues one entry per reference; Resolve drains the queue, finds each target by its written
 * path or else by the field's name, and lets the entry's callback store it.
 */
#include "engine/scene/field_io.h"

#include <utility>

namespace engine {
namespace {

Object* FindFrom(Object& from, const std::vector<Object*>& roots, std::string_view path) {
  if (path == ".") return &from;
  if (!path.starts_with('/')) return from.FindChild(path);
  path.remove_prefix(1);
  const std::string_view first = path.substr(0, path.find('/'));
  // Roots may share a name, so one that lacks the rest of the path does not end the search: "/A/B"
  // tries every root called A until one has a B.
  for (Object* root : roots) {
    if (root->Name() != first) continue;
    if (first.size() == path.size()) return root;
    if (Object* found = root->FindChild(path.substr(first.size() + 1))) return found;
  }
  return nullptr;
}

}  // namespace

void Binder::Add(Object& from, std::string_view field, const Node* given, std::function<bool(Object&)> assign) {
  pending.push_back({&from, std::string(field), given, node, std::move(assign)});
}

void Binder::Resolve(const std::vector<Object*>& roots, bool strict) {
  // The queue is emptied before any callback runs, so a later Resolve starts with nothing from
  // this one.
  for (Pending& reference : std::exchange(pending, {})) {
    if (!reference.from) continue;
    Object& from = *reference.from;
    if (reference.given) {
      Object* found = FindFrom(from, roots, reference.given->AsText());
      if (!found) reference.given->Refuse(fmt::format("finds no object from {}", from.Path()));
      if (!reference.assign(*found)) reference.given->Refuse(fmt::format("{} has no such behaviour", found->Path()));
      continue;
    }
    Object* found = from.FindDescendant(reference.field);
    const bool bound = found && reference.assign(*found);
    if (!bound && strict) {
      const std::string reason =
          fmt::format("{} of {} is bound to nothing; name a path or write null", reference.field, from.Path());
      if (reference.owner && !reference.owner->file.empty()) reference.owner->Refuse(reason);
      throw ContentError(reason);
    }
  }
}

}  // namespace engine
