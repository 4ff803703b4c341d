// Where the collection's screens lead: the other lobby views their buttons open and the tab bar's dots, through the
// lobby while one stands (outside a lobby they do nothing), the detail panels a tapped card opens, and the lobby's
// lists of the cards that grids have filled.
#pragma once

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace game {

class BackpackItemData;
class EquipItem;
class RoleItem;

struct CollectionLinks {
  /// What a tapped card opens: the lobby's detail panel of its item; outside a lobby, nothing.
  static std::function<void(RoleItem&)> OpenRole;
  static std::function<void(EquipItem&)> OpenEquip;

  /// A lobby view by its name: "Battle", "Role", "Equip", "RoleSyn", "EquipSyn", "RoleMap", "MainTalent".
  static void Open(std::string_view view);
  /// Shows or hides the bottom tab bar, and the top bar with it when asked.
  static void Bars(bool shown, bool withTopBar = false);
  /// Whether the bottom tab bar's current tab is its home tab, also while a view it does not name is shown.
  static bool AtHomeTab();
  /// What the shop tutorial's first draw gave: 1 a hero, 2 equipment, 0 none yet.
  static int GuideDraw();
  static constexpr int kHeroDraw = 1;
  /// Lights or clears a bottom tab's red dot: "Talent", "Equip".
  static void SetTabDot(std::string_view tab, bool on);
  /// Announces a newly opened system by its row of `static_system_unlock`.
  static void AnnounceSystem(int systemRow);
  /// A hero or equipment piece the server has just given: its list is rebuilt in its present order.
  static void CreateItem(const BackpackItemData& data);

  // The detail panels and merge screens reach one another and the lobby through these.
  /// The lobby's root object, or null outside a lobby.
  static engine::Object* LobbyRoot();
  /// The lobby's one behaviour of that kind, hidden or shown; null outside a lobby or when it has none.
  template <class T>
  static T* Find() {
    engine::Object* root = LobbyRoot();
    return root ? root->GetInChildren<T>(true) : nullptr;
  }
  /// Whether that lobby view is the one shown.
  static bool Shown(std::string_view view);
  /// The top bar writes the coins, gems and energy held now.
  static void RefreshTopBar();
  /// The Equip tab's red dot, recomputed from the hero list's and the equipment tab's tests. While the hero list is
  /// locked only the equipment counts, but for the lobby's first count, which asks the hero merge too.
  static void RefreshEquipDot(bool firstCount = false);
  /// Whether the lobby's hero atlas holds a collection reward not yet claimed.
  static bool AtlasRewardWaits();
  /// The busy overlay, which switches the lobby's input off until it closes.
  static void Busy(bool withSpinner);
  static void NotBusy();
  /// The press feedback, then `after`.
  static void Press(engine::Transform& pressed, engine::Action after);
  static void PlaySound(int id);
  /// The lobby's two-second toast with that row of the language table.
  static void Toast(int languageRow);
};

/// Adds a grid's card to the lobby's list once; cards that have gone are dropped on the way.
template <class Cell>
void RegisterCard(std::vector<engine::Ref<Cell>>& cards, Cell* cell) {
  std::erase_if(cards, [](const engine::Ref<Cell>& card) { return !card; });
  if (std::ranges::find(cards, engine::Ref<Cell>(cell)) == cards.end()) cards.emplace_back(cell);
}

}  // namespace game
