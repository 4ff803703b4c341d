// Where the collection's screens lead: the other lobby views their buttons open and the tab bar's dots, through the
// lobby while one stands (outside a lobby they do nothing), the detail panels a tapped card opens, and the lobby's
// lists of the cards that grids have filled.
#pragma once

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace game {

class EquipItem;
class RoleItem;

struct CollectionLinks {
  /// The item detail panels set these when they are made; a tapped card without one gives only its feedback.
  static inline std::function<void(RoleItem&)> OpenRole;
  static inline std::function<void(EquipItem&)> OpenEquip;

  /// A lobby view by its name: "Battle", "Role", "Equip", "RoleSyn", "EquipSyn", "RoleMap", "MainTalent".
  static void Open(std::string_view view);
  /// Shows or hides the bottom tab bar, and the top bar with it when asked.
  static void Bars(bool shown, bool withTopBar = false);
  /// Whether the bottom tab bar stands on its home tab.
  static bool AtHomeTab();
  /// What the shop tutorial's first draw gave: 1 a hero, 2 equipment, 0 none yet (there is no shop yet).
  static int GuideDraw() { return 0; }
  static constexpr int kHeroDraw = 1;
  /// Lights or clears a bottom tab's red dot: "Talent", "Equip".
  static void SetTabDot(std::string_view tab, bool on);
  /// Announces a newly opened system by its row of `static_system_unlock`.
  static void AnnounceSystem(int systemRow);
};

/// Adds a grid's card to the lobby's list once; cards that have gone are dropped on the way.
template <class Cell>
void RegisterCard(std::vector<engine::Ref<Cell>>& cards, Cell* cell) {
  std::erase_if(cards, [](const engine::Ref<Cell>& card) { return !card; });
  if (std::ranges::find(cards, engine::Ref<Cell>(cell)) == cards.end()) cards.emplace_back(cell);
}

}  // namespace game
