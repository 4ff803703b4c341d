// One animated value of a clip: keys in time order, sampled with the curve that each key gives to the way onward.
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"

namespace engine::animation {

/// How a value goes from one key to the next.
enum class Curve : std::uint8_t { Linear, Stepped, EaseIn, EaseOut, EaseInOut };

/// Nothing for another name than "linear", "stepped", "in", "out" or "inOut".
bool ReadCurve(std::string_view name, Curve& curve);
/// The share of the way, 0..1, that a curve has gone at `t` of the time between two keys.
float Shape(Curve curve, float t);

template <class T>
struct Key {
  /// Seconds from the start of the clip.
  float time = 0.f;
  T value{};
  Curve curve = Curve::Linear;
};

/// Values that blend between keys; all others (sprites, cells) step.
template <class T>
inline constexpr bool kBlends = std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Color>;

template <class T>
class Keys {
 public:
  bool Empty() const { return keys.empty(); }
  /// The time of the last key; 0 without keys.
  float End() const { return keys.empty() ? 0.f : keys.back().time; }
  const std::vector<Key<T>>& All() const { return keys; }

  /// The value at `time`: the first key's before it, the last one's after it. Not for an empty channel. A value
  /// that steps comes by reference.
  decltype(auto) Sample(float time) const {
    std::size_t next = 0;
    while (next < keys.size() && keys[next].time <= time) ++next;
    const Key<T>& from = keys[next == 0 ? 0 : next - 1];
    if constexpr (kBlends<T>) {
      if (next == 0 || next == keys.size() || from.curve == Curve::Stepped) return from.value;
      const Key<T>& to = keys[next];
      return Lerp(from.value, to.value, Shape(from.curve, Fraction(time - from.time, to.time - from.time)));
    } else {
      return (from.value);
    }
  }

  /// Reads `{time: value, ...}`, or `{time: {value: v, curve: out}}` for a key with a curve of its own; the others
  /// take `curve`. Refuses keys out of order. `readValue(node, value)` reads one value.
  template <class ReadValue>
  void Read(const Node& channel, Curve curve, ReadValue&& readValue) {
    if (!channel.IsMap() || channel.items.empty()) channel.Refuse("expected keys, {seconds: value, ...}");
    for (const Node& entry : channel.items) {
      Key<T> key{.curve = curve};
      const Node seconds{.kind = Node::Kind::Scalar, .text = entry.key, .file = entry.file, .line = entry.line};
      key.time = seconds.AsFloat();
      if (key.time < 0.f) entry.Refuse("a key cannot come before the start");
      if (!keys.empty() && key.time <= keys.back().time) entry.Refuse("keys go in time order, each after the last");
      const Node* value = &entry;
      if (entry.IsMap()) {
        value = &entry["value"];
        for (const Node& setting : entry.items) {
          if (setting.key == "curve") {
            if (!ReadCurve(setting.AsText(), key.curve)) setting.Refuse("expected linear, stepped, in, out or inOut");
          } else if (setting.key != "value") {
            setting.Refuse("a key has a value and a curve");
          }
        }
      }
      readValue(*value, key.value);
      keys.push_back(std::move(key));
    }
  }

 private:
  std::vector<Key<T>> keys;
};

}  // namespace engine::animation
