// Reading FIELDS members from content documents, binding their references, and copying them into clones.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/core/strings.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace engine {

class Behaviour;

/// References wait until the whole tree stands. A reference field binds to the path the document gives, relative
/// to its own object ("/" first: from the root), or by default to the descendant of the field's name; `null` leaves
/// it unbound on purpose.
class Binder {
 public:
  /// `assign` takes the object found and says whether it had what the field needs.
  void Add(Object& from, std::string_view field, const Node* given, std::function<bool(Object&)> assign);
  /// Binds every reference of trees built apart. A given path that finds nothing is refused with its document's
  /// line; a default that finds nothing is refused only when `strict`, and left unbound otherwise.
  void Resolve(const std::vector<Object*>& roots, bool strict);

  /// While reading one behaviour's fields: its object, and the document node that holds them.
  Object* self = nullptr;
  const Node* node = nullptr;

 private:
  struct Pending {
    Ref<Object> from;
    std::string field;
    const Node* given;
    const Node* owner;
    std::function<bool(Object&)> assign;
  };
  std::vector<Pending> pending;
};

/// Where each object and behaviour of a copied tree went, for remapping references inside the copy.
struct CloneMap {
  std::map<const Tracked*, Tracked*> copies;

  template <class T>
  T* Find(T* original) const {
    if (!original) return nullptr;
    const auto found = copies.find(original);
    return found == copies.end() ? original : static_cast<T*>(found->second);
  }
};

template <class T>
void ReadValue(const Node& node, T& value, Binder& binder);

/// For a `ReadEnum`: looks a content name up in a table of names and values.
template <class Enum, std::size_t N>
bool ReadNamed(std::string_view name, Enum& value, const std::pair<std::string_view, Enum> (&names)[N]) {
  for (const auto& [known, choice] : names) {
    if (known == name) {
      value = choice;
      return true;
    }
  }
  return false;
}

namespace field_io {

template <class T>
bool AssignRef(Object& found, Ref<T>& target) {
  if constexpr (std::is_same_v<T, Object>) {
    target = &found;
    return true;
  } else {
    T* behaviour = found.Get<T>();
    target = behaviour;
    return behaviour != nullptr;
  }
}

template <class T>
void ReadRef(const Node* node, std::string_view name, Ref<T>& target, Binder& binder) {
  if (node && node->IsNull()) return;
  binder.Add(*binder.self, name, node, [&target](Object& found) { return AssignRef(found, target); });
}

template <class T>
void ReadFields(const Node& node, T& value, Binder& binder) {
  for (const Node& entry : node.AsMap()) {
    bool known = false;
    ForEachField(value, [&](std::string_view name, auto& member) {
      if (name == entry.key) {
        known = true;
        ReadValue(entry, member, binder);
      }
    });
    if (!known) entry.Refuse("no such field");
  }
}

}  // namespace field_io

template <class T>
void ReadValue(const Node& node, T& value, Binder& binder) {
  if constexpr (std::is_same_v<T, bool>) {
    value = node.AsBool();
  } else if constexpr (std::is_enum_v<T>) {
    // An enumeration may be named, where its namespace offers `ReadEnum(text, value)`.
    if constexpr (requires { ReadEnum(node.text, value); }) {
      if (!TryParseInt(node.AsText())) {
        if (!ReadEnum(node.text, value)) node.Refuse(fmt::format("no such choice \"{}\"", node.text));
        return;
      }
    }
    value = static_cast<T>(node.AsInt());
  } else if constexpr (std::is_integral_v<T>) {
    value = static_cast<T>(node.AsInt());
  } else if constexpr (std::is_floating_point_v<T>) {
    value = node.AsFloat();
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = node.AsText();
  } else if constexpr (std::is_same_v<T, Vec2>) {
    value = node.AsVec2();
  } else if constexpr (std::is_same_v<T, Vec3>) {
    value = node.AsVec3();
  } else if constexpr (std::is_same_v<T, Vec4>) {
    value = node.AsVec4();
  } else if constexpr (std::is_same_v<T, Color>) {
    value = node.AsColor();
  } else if constexpr (kIsRef<T>) {
    field_io::ReadRef(&node, node.key, value, binder);
  } else if constexpr (kIsOptional<T>) {
    if (node.IsNull()) {
      value.reset();
    } else {
      ReadValue(node, value.emplace(), binder);
    }
  } else if constexpr (kIsVector<T>) {
    value.clear();
    value.resize(node.AsList().size());
    for (std::size_t i = 0; i < value.size(); ++i) {
      if constexpr (kIsRef<typename T::value_type>) {
        if (!node.items[i].IsNull()) {
          binder.Add(*binder.self, node.key, &node.items[i],
                     [&value, i](Object& found) { return field_io::AssignRef(found, value[i]); });
        }
      } else {
        ReadValue(node.items[i], value[i], binder);
      }
    }
  } else if constexpr (kIsArray<T>) {
    if (node.AsList().size() != value.size()) node.Refuse(fmt::format("expected {} items", value.size()));
    for (std::size_t i = 0; i < value.size(); ++i) ReadValue(node.items[i], value[i], binder);
  } else if constexpr (HasFields<T>) {
    field_io::ReadFields(node, value, binder);
  } else if constexpr (requires { value.Read(node); }) {
    value.Read(node);
  } else {
    static_assert(sizeof(T) == 0, "this field type cannot be read from content");
  }
}

template <class T>
void CopyValue(const T& from, T& to, const CloneMap& map);

/// Copies every FIELDS member of one value into another of the same type.
template <class T>
void CopyFields(const T& from, T& to, const CloneMap& map) {
  // Both are a T, so their members line up one for one.
  std::vector<const void*> sources;
  ForEachField(from, [&](std::string_view, const auto& member) { sources.push_back(&member); });
  std::size_t index = 0;
  ForEachField(to, [&](std::string_view, auto& member) {
    using Member = std::decay_t<decltype(member)>;
    CopyValue(*static_cast<const Member*>(sources[index++]), member, map);
  });
}

/// Whether two values of one type agree in every FIELDS member.
template <class T>
bool SameFields(const T& a, const T& b) {
  std::vector<const void*> others;
  ForEachField(b, [&](std::string_view, const auto& member) { others.push_back(&member); });
  bool same = true;
  std::size_t index = 0;
  ForEachField(a, [&](std::string_view, const auto& member) {
    using Member = std::decay_t<decltype(member)>;
    same = same && member == *static_cast<const Member*>(others[index]);
    ++index;
  });
  return same;
}

/// A copied member; references into the copied tree follow it into the copy.
template <class T>
void CopyValue(const T& from, T& to, const CloneMap& map) {
  if constexpr (kIsRef<T>) {
    to = map.Find(from.Get());
  } else if constexpr (kIsVector<T>) {
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], map);
  } else if constexpr (kIsArray<T>) {
    for (std::size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], map);
  } else if constexpr (kIsOptional<T>) {
    if (from) {
      CopyValue(*from, to.emplace(), map);
    } else {
      to.reset();
    }
  } else if constexpr (HasFields<T>) {
    CopyFields(from, to, map);
  } else {
    to = from;
  }
}

}  // namespace engine
