// A small dictionary that keeps its entries in the order they were added, for the few places where that order is
// seen: analytics parameters and the guide list. Lookups are linear, which suits a dozen entries.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/error.h"

namespace engine {

template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Add(entry.first, entry.second);
  }

  /// A repeated key is a fault of the caller.
  template <class K, class V>
  void Add(K&& key, V&& value) {
    if (Find(key)) Fail("the key is already there");
    entries.emplace_back(std::forward<K>(key), std::forward<V>(value));
  }
  /// The value, added at the end with its default when missing.
  template <class K>
  Value& operator[](const K& key) {
    if (Value* value = Find(key)) return *value;
    return entries.emplace_back(Key(key), Value{}).second;
  }
  template <class K>
  Value* Find(const K& key) {
    const auto at =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.first == key; });
    return at == entries.end() ? nullptr : &at->second;
  }
  template <class K>
  const Value* Find(const K& key) const {
    return const_cast<OrderedMap*>(this)->Find(key);
  }
  template <class K>
  bool ContainsKey(const K& key) const {
    return Find(key) != nullptr;
  }
  void Clear() { entries.clear(); }
  int Count() const { return static_cast<int>(entries.size()); }
  bool Empty() const { return entries.empty(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> entries;
};

}  // namespace engine
