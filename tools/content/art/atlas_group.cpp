#include "content/art/atlas_group.h"

#include <array>
#include <utility>

namespace content {
namespace {

// The kit, the icons, the goods (Sprite/), the heroes (shown on the lobby's stage) and the small particles are drawn
// by both and so are named by no rule.
constexpr std::array<std::pair<std::string_view, AtlasGroup>, 10> kFolders{{
    {"Lobby", AtlasGroup::Lobby},
    {"MapIcon", AtlasGroup::Lobby},  // the chapter pictures
    {"Collection", AtlasGroup::Lobby},
    {"Start", AtlasGroup::Lobby},
    {"Battle", AtlasGroup::Battle},
    {"Bosses", AtlasGroup::Battle},
    {"Elites", AtlasGroup::Battle},
    {"Monsters", AtlasGroup::Battle},
    {"Weapons", AtlasGroup::Battle},
    {"Maps", AtlasGroup::MapTiles},
}};

}  // namespace

AtlasGroup GroupOf(std::string_view sprite) {
  const std::size_t slash = sprite.find('/');
  if (slash == std::string_view::npos) return AtlasGroup::Shared;
  const std::string_view folder = sprite.substr(0, slash);
  for (const auto& [name, group] : kFolders) {
    if (name == folder) return group;
  }
  return AtlasGroup::Shared;
}

}  // namespace content
