/*
 * Turns a parsed content document into clip sets, working downwards: the set reads its clips, a
 * clip its parts, and a part its channels, whose keys are read by Keys::Read. A clip's curve
 * travels down the same path as the default for its keys, and the key times travel back up to give
 * the duration. Content that does not fit is refused at the node where the fault lies.
 */
#include "engine/animation/clip.h"

#include <algorithm>

namespace engine::animation {

float PartKeys::End() const {
  return std::max({position.End(), rotation.End(), scale.End(), color.End(), sprite.End(), cell.End(), order.End()});
}

namespace {

PartKeys ReadPartKeys(const Node& node, Curve curve) {
  PartKeys keys{.part = node.key, .where = Where(node)};
  if (!node.IsMap() || node.items.empty()) node.Refuse("expected the keys of a part, {channel: {seconds: value}}");
  for (const Node& channel : node.items) {
    const std::string_view name = channel.key;
    if (name == "position") {
      keys.position.Read(channel, curve, [](const Node& value, Vec2& to) { to = value.AsVec2(); });
    } else if (name == "rotation") {
      keys.rotation.Read(channel, curve, [](const Node& value, float& to) { to = value.AsFloat(); });
    } else if (name == "scale") {
      keys.scale.Read(channel, curve, [](const Node& value, Vec2& to) { to = value.AsVec2(); });
    } else if (name == "color") {
      keys.color.Read(channel, curve, [](const Node& value, Color& to) { to = value.AsColor(); });
    } else if (name == "sprite") {
      keys.sprite.Read(channel, curve, [](const Node& value, PartSprite& to) { to.Read(value); });
    } else if (name == "cell") {
      keys.cell.Read(channel, curve, [](const Node& value, int& to) {
        to = value.AsInt();
        // Refused on the value's own node, so that the message points at the key and not at the
        // whole channel.
        if (to < 0) value.Refuse("cells count from 0");
      });
    } else if (name == "order") {
      keys.order.Read(channel, curve, [](const Node& value, float& to) { to = value.AsFloat(); });
    } else {
      // A misspelt channel is refused rather than dropped, which would leave the part unanimated
      // without a word.
      channel.Refuse("expected position, rotation, scale, color, sprite, cell or order");
    }
  }
  return keys;
}

}  // namespace

std::unique_ptr<Clip> Clip::Read(const Node& node) {
  auto clip = std::make_unique<Clip>();
  clip->name = node.key;
  clip->where = Where(node);
  if (!node.IsMap()) node.Refuse("expected a clip, {length?, curve?, parts}");
  // Length and curve are collected in a first pass, before any part is read, so they may stand
  // after the parts in the document.
  const Node* length = nullptr;
  Curve curve = Curve::Linear;
  for (const Node& entry : node.items) {
    if (entry.key == "length") {
      length = &entry;
    } else if (entry.key == "curve") {
      if (!ReadCurve(entry.AsText(), curve)) entry.Refuse("expected linear, stepped, in, out or inOut");
    } else if (entry.key != "parts") {
      entry.Refuse("a clip has a length, a curve and parts");
    }
  }
  for (const Node& part : node["parts"].AsMap()) clip->parts.push_back(ReadPartKeys(part, curve));
  for (const PartKeys& part : clip->parts) clip->duration = std::max(clip->duration, part.End());
  // Checked last because it needs the time of the last key. A length can extend a clip but not cut
  // it: with keys up to 0.8, a length of 1 is taken and 0.5 is refused.
  if (length) {
    const float seconds = length->AsFloat();
    if (seconds < clip->duration) length->Refuse("the clip has keys after its length");
    clip->duration = seconds;
  }
  return clip;
}

// Compares names exactly and returns the first match. The set keeps ownership, so the pointer is
// good only as long as the set is.
const Clip* ClipSet::Find(std::string_view clip) const {
  for (const auto& one : clips) {
    if (one->name == clip) return one.get();
  }
  return nullptr;
}

std::unique_ptr<ClipSet> ClipSet::Read(const Node& document, std::string name) {
  auto set = std::make_unique<ClipSet>(ClipSet{.name = std::move(name), .where = Where(document)});
  if (!document.IsMap() || document.items.empty()) document.Refuse("expected clips by name");
  for (const Node& clip : document.items) set->clips.push_back(Clip::Read(clip));
  return set;
}

}  // namespace engine::animation
