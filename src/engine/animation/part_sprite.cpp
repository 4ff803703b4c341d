/*
 * Looks up the sprite a content node names and refuses the node when a mounted index lacks that
 * name.
 */
#include "engine/animation/part_sprite.h"

#include "engine/core/resources.h"
#include "engine/render/sprite.h"

namespace engine::animation {

void PartSprite::Read(const Node& node) {
  name = node.AsText();
  sprite = FindContentSprite(node);
}

const render::Sprite* FindContentSprite(const Node& node) {
  const std::string& name = node.AsText();
  if (name.empty()) return nullptr;
  const render::Sprite* sprite = render::FindSprite(name);
  // Without a mounted index a missing sprite proves nothing, so null goes back quietly.
  if (!sprite && resources::Has("sprites", "index")) node.Refuse(fmt::format("there is no sprite {}", name));
  return sprite;
}

Node Where(const Node& node) { return {.key = node.key, .file = node.file, .line = node.line}; }

}  // namespace engine::animation
