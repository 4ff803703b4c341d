// Where a sprite is drawn, decided by its folder: the lobby's art, the battle's art and what both draw are packed on
// pages of their own, so that a scene's pages hold little that it never draws and the others can leave the GPU.
#pragma once

#include <string_view>

namespace content {

/// In the order their pages come in the atlases. A battle draws the map tiles of one theme, so they have pages of
/// their own too, packed in name order: a theme's tiles, named after it, lie together on one page.
enum class AtlasGroup { Shared, Lobby, Battle, MapTiles };

/// From the sprite's name, its path under content/art: the first folder decides, and a folder no rule names is
/// drawn by both.
AtlasGroup GroupOf(std::string_view sprite);

}  // namespace content
