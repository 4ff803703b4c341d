/*
 * Shows claimed rewards as a grid of icons and, on closing, sends flying icons to the lobby's
 * counters. Each OpenPanel overload resets the state through Open, fills one of two grids with
 * icons and starts PlayIn, which reveals them one by one. Presses and the routine meet in two
 * flags: a press sets isSkip, and PlayIn sets Finish when it is through. ClosePanel closes only
 * once Finish is set; it then empties the grids, starts the flights and runs the caller's callback
 * last.
 */
#include "lobby/shell/reward_on_lobby_panel.h"

#include <algorithm>
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/services/interface/ui_const.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/state/player_data.h"
#include "foundation/state/props_data.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/lobby_view.h"
#include "lobby/shell/reward_icon_pop.h"
#include "lobby/shell/rward_item.h"
#include "lobby/shell/top_info.h"
#include "lobby/shell/uifx_item_flock.h"

namespace game {

REGISTER_BEHAVIOUR(RewardOnLobbyPanel);

namespace {

// Rows of `static_item_data` that the icons show.
constexpr int kGemItem = 2;
constexpr int kCoinItem = 3;
constexpr int kGeneItem = 4;
constexpr int kExpBottleItem = 5;
constexpr int kFirstBlueprintItem = 6;
constexpr int kReviveItem = 11;
constexpr int kWhiteKeyItem = 12;
constexpr int kBlackKeyItem = 13;
constexpr int kExpItem = 14;
constexpr int kEnergyItem = 15;
constexpr int kEquipmentItem = 17;
constexpr int kHeroItem = 18;
/// The lowest blueprint slot: slots 2 to 6 have items 6 to 10.
constexpr int kFirstBlueprintSlot = 2;

constexpr float kFirstIconDelay = 0.2f;
constexpr float kIconStep = 0.15f;
/// The card is this much taller than its grid, for its margins.
constexpr float kCardMargin = 110.f;
/// The merge grid's height between openings.
constexpr float kEmptyContentHeight = 350.f;
/// Seconds the lobby's input rests after the first press on a guide's reward.
constexpr float kGuideInputPause = 1.3f;

LobbyUIController* Lobby() { return LobbyUIController::Instance.Get(); }

void PlaySound(int id) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(id);
}

/// The item id of a backpack entry's icon and the amount it shows; 0 for an entry shown by no icon.
std::pair<int, int> EntryIcon(const account::Backpack& entry) {
  switch (entry.type) {
    case account::kBackpackHero: return {kHeroItem, 1};
    case account::kBackpackEquipment: return {kEquipmentItem, 1};
    case account::kBackpackBlueprint:
    case account::kBackpackExpBottle: {
      // Stock entries carry the new total: the icon shows the gain over what the client holds, or the whole
      // total once the client has taken it in.
      const bool blueprint = entry.type == account::kBackpackBlueprint;
      // Stays 0 when the client has no stock data yet, so the whole total then counts as gain.
      int held = 0;
      if (PlayerData::PropsData) {
        held = blueprint ? PlayerData::PropsData->GetDrawingsNumber(entry.subtype) : PlayerData::PropsData->ExpBottle;
      }
      const int gain = account::StockChange(entry, held);
      // Blueprint slots map onto consecutive items: slot 4 gives 6 + 4 - 2 = item 8.
      const int item = blueprint ? kFirstBlueprintItem + entry.subtype - kFirstBlueprintSlot : kExpBottleItem;
      // With a total of 15 and 12 held the icon shows 3; with 15 already held the gain is 0 and it
      // shows 15.
      return {item, gain > 0 ? gain : entry.amount};
    }
    default: return {0, 0};
  }
}

// Rounds up to whole rows: 5 icons give 9 / 5 = 1, 6 give 10 / 5 = 2, and none give 0.
int Rows(int icons) { return (icons + RewardOnLobbyPanel::kColumns - 1) / RewardOnLobbyPanel::kColumns; }

engine::Vec2 CanvasPoint(const engine::Object& target) {
  return UIConst::GetScreenPointToLocalPoint(engine::XY(target.transform().Position()));
}

/// The canvas point of a counter's icon, where its flying icons land.
engine::Vec2 CounterIcon(const engine::Object& counterText) {
  const engine::Object* counter = counterText.Parent();
  const engine::Object* icon = counter ? counter->FindChild("Icon") : nullptr;
  // A counter without an icon child is targeted at its text instead.
  return CanvasPoint(icon ? *icon : counterText);
}

}  // namespace

std::vector<std::pair<int, int>> RewardOnLobbyPanel::RewardIcons(const account::Reward& reward) {
  std::vector<std::pair<int, int>> icons;
  const std::pair<int, int> amounts[] = {{kCoinItem, reward.gold},
                                         {kGemItem, reward.diamond},
                                         {kEnergyItem, reward.energy},
                                         {kExpItem, reward.exp},
                                         {kReviveItem, reward.resurrection},
                                         {kGeneItem, reward.gene},
                                         {kWhiteKeyItem, reward.whiteSheepKey},
                                         {kBlackKeyItem, reward.blackSheepKey}};
  for (const auto& [item, amount] : amounts) {
    // Currencies the reward does not contain are left out, so they take no cell in the grid.
    if (amount != 0) icons.emplace_back(item, amount);
  }
  // A reward without a backpack yields an empty list here. The loop runs over a copy, which lives
  // until the loop ends.
  for (const auto& entry : reward.backpack.value_or(std::vector<account::Backpack>{})) {
    if (const auto icon = EntryIcon(entry); icon.first != 0) icons.push_back(icon);
  }
  return icons;
}

std::vector<std::pair<int, int>> RewardOnLobbyPanel::RewardIcons(const std::vector<account::Backpack>& backpack,
                                                                 int gold) {
  // Only gold and the backpack are filled in, so this overload shares the order and the filtering
  // of the one above.
  account::Reward reward{.gold = gold, .backpack = backpack};
  return RewardIcons(reward);
}

void RewardOnLobbyPanel::OnCreate() { Btn_close->onClick.Add(this, &RewardOnLobbyPanel::OnClickClose); }

void RewardOnLobbyPanel::OpenPanel(const account::Reward& reward, engine::Action closeCall) {
  Open(false, reward.gold > 0, reward.diamond > 0, reward.exp > 0, std::move(closeCall));
  // The icons must be in the grid before the next two calls: FitPlain counts the grid's children,
  // and PlayIn works on the list of children it takes when it starts.
  AddIcons(*Root, RewardIcons(reward));
  FitPlain();
  StartRoutine(PlayIn(Root, false));
}

void RewardOnLobbyPanel::OpenPanel(const account::Reward& reward, int isGuide, engine::Action act) {
  Open(false, reward.gold > 0, reward.diamond > 0, reward.exp > 0, std::move(act));
  // Open leaves IsGuide alone, so it is set here; ClosePanel puts it back to 0 at the first press.
  IsGuide = isGuide;
  AddIcons(*Root, RewardIcons(reward));
  FitPlain();
  StartRoutine(PlayIn(Root, false));
}

void RewardOnLobbyPanel::OpenPanel(const std::vector<account::Backpack>& backpack, int gold, engine::Action closeCall) {
  Open(false, gold > 0, false, false, std::move(closeCall));
  AddIcons(*Root, RewardIcons(backpack, gold));
  FitPlain();
  StartRoutine(PlayIn(Root, false));
}

void RewardOnLobbyPanel::OpenPanel(const std::vector<account::Backpack>& backpack, int gold, const std::string&,
                                   engine::Action closeCall) {
  Open(true, gold > 0, false, false, std::move(closeCall));
  AddIcons(*Content, RewardIcons(backpack, gold));
  // There is no FitPlain here: PlayIn is told to grow this grid itself while the icons appear.
  StartRoutine(PlayIn(Content, true));
}

void RewardOnLobbyPanel::Open(bool mergeLayout, bool coin, bool gem, bool xp, engine::Action closeCall) {
  Root1->SetActive(!mergeLayout);
  Root2->SetActive(mergeLayout);
  CloseCall = std::move(closeCall);
  // Both must be cleared before PlayIn runs. A Finish left over from the last opening would make
  // it pass over every icon, and a leftover isSkip would show them all at once.
  Finish = isSkip = false;
  haveCoin = coin;
  haveGem = gem;
  haveXp = xp;
  // The close button comes on when the entrance ends and is never turned off by the pop-up itself.
  LobbyUIController::PopupAni(object().Child(1).transform(), {this, [this] { Btn_close->SetInteractable(true); }});
  SetActive(true);
}

void RewardOnLobbyPanel::AddIcons(engine::Object& grid, const std::vector<std::pair<int, int>>& icons) {
  for (const auto& [item, amount] : icons) {
    engine::Instantiate("UI/RwardItem", &grid).Require<RwardItem>().initData(item, amount, false);
  }
}

// Two rows with a top padding of 10 and a spacing of 20 give 300 + 20 + 20 = 340. The top padding
// is counted for both ends, and a grid without a layout gets the bare row heights. With no rows,
// the clamp keeps the spacing from going negative.
float RewardOnLobbyPanel::GridHeight(const engine::Object& grid, int rows) {
  const auto* layout = grid.Get<engine::ui::GridLayout>();
  const float top = layout ? layout->padding.top : 0.f;
  const float spacing = layout ? layout->cellSpacing.y : 0.f;
  return kRowHeight * static_cast<float>(rows) + 2.f * top + spacing * static_cast<float>(std::max(rows - 1, 0));
}

// Resizes the grid first and then the card from the same height, keeping both widths. One row
// without padding gives a grid of 150 and a card of 260.
void RewardOnLobbyPanel::FitPlain() {
  engine::Transform& grid = Root->transform();
  const float height = GridHeight(*Root, Rows(Root->ChildCount()));
  grid.SetSize({grid.Size().x, height});
  engine::Transform& card = BG->transform();
  card.SetSize({card.Size().x, height + kCardMargin});
}

// `icons` is the number of icons to make room for, which during the pop-in runs ahead of those
// already visible.
void RewardOnLobbyPanel::FitContent(int icons) {
  engine::Transform& grid = Content->transform();
  grid.SetSize({grid.Size().x, GridHeight(*Content, Rows(icons))});
  if (scrollRect) scrollRect->SetVerticalPosition(0.f);
}

// The grid reference is taken by value because the routine outlives its caller's statement: it is
// suspended between icons. Icons that vanish during a wait are passed over.
engine::Routine RewardOnLobbyPanel::PlayIn(engine::Ref<engine::Object> grid, bool growContent) {
  const auto icons = grid->Children();
  for (const auto& icon : icons) icon->SetActive(false);
  co_await engine::WaitSeconds(kFirstIconDelay);
  const int count = static_cast<int>(icons.size());
  for (int i = 0; i < count; ++i) {
    if (isSkip) {
      // Starts at the first icon not yet revealed. The scale is set outright because these icons
      // never get the pop that would have brought them to normal size.
      for (int rest = i; rest < count; ++rest) {
        if (!icons[rest]) continue;
        icons[rest]->transform().SetLocalScale(1.f);
        icons[rest]->SetActive(true);
      }
      // Makes room for all icons at once, since the row-by-row growth below is cut short: 12 icons
      // get 3 rows.
      if (growContent) FitContent(count);
      break;
    }
    if (Finish || !icons[i]) continue;
    PlaySound(Sfx::kRewardReveal);
    PopRewardIcon(*icons[i]);
    // The next row gets its room before its first icon shows.
    if (growContent && (i + 1) % kColumns == 0) FitContent(i + 6);
    // Longer than the 0.12 second pop, so one icon has about settled when the next begins. A skip
    // is noticed only after this wait, so it can take up to a step to show.
    co_await engine::WaitSeconds(kIconStep);
  }
  // Reached after a full run and after a skip alike; from here on a press closes the pop-up.
  Finish = true;
}

void RewardOnLobbyPanel::OnClickClose() {
  // Checked before ClosePanel, which clears IsGuide, so a second press does not pause the input
  // again. Calling ClosePanel directly bypasses the pause.
  if (IsGuide == 1 && Lobby() && Lobby()->EventSystem) {
    Lobby()->EventSystem->SetActive(false);
    Lobby()->DelayOpenEventSystem(kGuideInputPause);
  }
  ClosePanel();
}

void RewardOnLobbyPanel::ClosePanel() {
  PlaySound(Sfx::kButtonBack);
  isSkip = true;
  IsGuide = 0;
  // A press during the pop-in only skips it.
  if (!Finish) return;
  SetActive(false);
  // Both grids are emptied, whichever layout was showing, because the next opening adds its icons
  // to whatever children remain.
  for (engine::Object* grid : {Root.Get(), Content.Get()}) {
    if (!grid) continue;
    const auto icons = grid->Children();
    for (auto icon = icons.rbegin(); icon != icons.rend(); ++icon) (*icon)->Destroy();
  }
  engine::Transform& content = Content->transform();
  // The next merge result starts from this height: unless it is skipped, FitContent first runs at
  // its fifth icon.
  content.SetSize({content.Size().x, kEmptyContentHeight});
  StartFlights();
  // The member is emptied before the call, so the callback runs once, and a new CloseCall set by
  // reopening the panel from inside it is not wiped afterwards.
  if (CloseCall) std::exchange(CloseCall, {})();
}

void RewardOnLobbyPanel::StartFlights() {
  if (haveCoin) FlyToCounter(UIFX_ItemFlock::kCoin);
  if (haveGem) FlyToCounter(UIFX_ItemFlock::kGem);
  if (haveXp) FlyToCounter(UIFX_ItemFlock::kExp);
}

// The target stays empty when the counter for `type` is not available, and then nothing flies.
// Experience goes to the lobby view's bar rather than the top bar, so it can fly without a
// TopInfo, but then no refresh goes with it.
void RewardOnLobbyPanel::FlyToCounter(int type) {
  LobbyUIController* lobby = Lobby();
  if (!lobby || !lobby->UIFX_ItemFlock) return;
  TopInfo* top = lobby->TopInfos.Get();
  std::optional<engine::Vec2> to;
  if (type == UIFX_ItemFlock::kCoin && top && top->text_coin) to = CounterIcon(top->text_coin->object());
  if (type == UIFX_ItemFlock::kGem && top && top->text_gem) to = CounterIcon(top->text_gem->object());
  if (type == UIFX_ItemFlock::kExp && lobby->LobbyView && lobby->LobbyView->image_PlayerxpBar1) {
    to = CanvasPoint(lobby->LobbyView->image_PlayerxpBar1->object());
  }
  if (!to) return;
  // The counters catch up as the icons set off.
  const engine::Action refresh = top ? engine::Action{top, &TopInfo::RefreshTextInfo} : engine::Action{};
  lobby->UIFX_ItemFlock->SpawnItem1Flock(UIFX_ItemFlock::kIcons, {}, *to, type, refresh);
}

}  // namespace game
