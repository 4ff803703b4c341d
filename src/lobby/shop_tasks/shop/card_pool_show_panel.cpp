/*
 * Turns the drop weights of a box's reward group into percentages and shows them in a pop-up.
 * Opening writes the text before the pop-up becomes visible, then locks the close button until the
 * entrance animation calls back. Closing hides the object without destroying it, so the next
 * opening uses it again.
 */
#include "lobby/shop_tasks/shop/card_pool_show_panel.h"

#include <fmt/format.h>

#include <map>
#include <vector>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/tables/Template/static_drawbox_data.h"
#include "foundation/tables/Template/static_reward_data.h"
#include "foundation/tables/tab_get.h"
#include "lobby/shell/lobby_ui_controller.h"

namespace game {

REGISTER_BEHAVIOUR(CardPoolShowPanel);

void CardPoolShowPanel::OnCreate() {
  btn_close->onClick.Add(this, [this] {
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(Sfx::kButtonBack);
    SetActive(false);
  });
}

namespace {

/// The box whose pool the pop-up shows.
constexpr int kHeroBox = 3;

}  // namespace

std::string CardPoolShowPanel::ChancesText(int group) {
  // Rows of one quality are added up, and the ordered map yields rising qualities: weights 30 and
  // 10 for quality 2 and 30 for quality 3 total 70, giving 57.1% and 42.9%.
  std::map<int, int> weights;
  int total = 0;
  for (const int key : TabGet::Get_static_reward_data_ORDERIDs(group)) {
    const auto& row = Template::static_reward_data::Tables[key];
    weights[row.ItemQuality] += row.DropRate;
    total += row.DropRate;
  }
  // A group without rows or weights gives an empty text; this also keeps the division below from a
  // zero total.
  if (total <= 0) return "";
  std::vector<std::string> parts;
  for (const auto& [quality, weight] : weights) {
    const int name = TabGet::Get_static_language_list_ORDERID(fmt::format("quality_{}", quality));
    parts.push_back(
        fmt::format("{} {:.1f}%", MultilingualManager::GetValue(name).value_or(""), 100.0 * weight / total));
  }
  return fmt::format("{}", fmt::join(parts, "   "));
}

void CardPoolShowPanel::OpenPanel() {
  if (tex_Chances) {
    const auto* box = Template::static_drawbox_data::Tables.Find(kHeroBox);
    tex_Chances->SetText(box ? ChancesText(box->Reward) : "");
  }
  SetActive(true);
  btn_close->SetInteractable(false);
  // The entrance moves child 1. With fewer than two children there is nothing to animate and no
  // callback to unlock the button, so it is unlocked here.
  if (object().ChildCount() < 2) {
    btn_close->SetInteractable(true);
    return;
  }
  LobbyUIController::PopupAni(object().Child(1).transform(),
                              engine::Action(this, [this] { btn_close->SetInteractable(true); }));
}

}  // namespace game
