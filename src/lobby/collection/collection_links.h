// Where the collection's screens lead: the detail panels a tapped card opens and the other lobby views their buttons
// open, set by the lobby while it exists (a press with none set only gives its feedback); and the lobby's lists of
// the cards that grids have filled.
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
  static inline std::function<void(RoleItem&)> OpenRole;
  static inline std::function<void(EquipItem&)> OpenEquip;
  /// A lobby view by its name: "Battle", "Role", "Equip", "RoleSyn", "EquipSyn", "RoleMap", "MainTalent".
  static inline std::function<void(std::string_view view)> OpenView;
  /// Shows or hides the bottom tab bar, and the top bar with it when asked.
  static inline std::function<void(bool shown, bool withTopBar)> ShowBars;

  /// Whether the bottom tab bar stands on its home tab.
  static inline std::function<bool()> AtHomeTab;

  /// What the shop tutorial's first draw gave: 1 a hero, 2 equipment, 0 none yet.
  static inline std::function<int()> GuideDrawType;
  static constexpr int kHeroDraw = 1;

  /// Lights or clears a bottom tab's red dot: "Talent", "Equip".
  static inline std::function<void(std::string_view tab, bool on)> SetTabDot;
  /// Announces a newly opened system by its row of `static_system_unlock`.
  static inline std::function<void(int systemRow)> AnnounceSystem;

  static int GuideDraw() { return GuideDrawType ? GuideDrawType() : 0; }
  static void Open(std::string_view view) {
    if (OpenView) OpenView(view);
  }
  static void Bars(bool shown, bool withTopBar = false) {
    if (ShowBars) ShowBars(shown, withTopBar);
  }
};

/// Adds a grid's card to the lobby's list once; cards that have gone are dropped on the way.
template <class Cell>
void RegisterCard(std::vector<engine::Ref<Cell>>& cards, Cell* cell) {
  std::erase_if(cards, [](const engine::Ref<Cell>& card) { return !card; });
  if (std::ranges::find(cards, engine::Ref<Cell>(cell)) == cards.end()) cards.emplace_back(cell);
}

}  // namespace game
