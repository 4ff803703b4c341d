/*
 * Plays the opening of a box: the burst, the background, the contents, then a presentation of the
 * heroes among them. Both OpenPanel overloads reset the panel with Begin, add the cards, size the
 * background and start Reveal. The cards must be in place first, because the sizing and the reveal
 * both work from the container's children. Reveal runs either ManyItems or SingleBlock, and each
 * collects hero ids in roleNames for HeroShow. OnClose empties the container for the next opening
 * and calls AcClose, which the lobby's start-up waits for.
 */
#include "lobby/shell/open_box_panel.h"

#include <algorithm>
#include <utility>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "foundation/services/guide/guide_mask.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "lobby/collection/equip_item.h"
#include "lobby/collection/role_item.h"
#include "lobby/shell/char_show_panel.h"
#include "lobby/shell/down_btns.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/reward_icon_pop.h"
#include "lobby/shell/reward_on_lobby_panel.h"
#include "lobby/shell/role_skeleton_ani.h"
#include "lobby/shell/rward_item.h"
#include "lobby/shell/top_info.h"

namespace game {

REGISTER_BEHAVIOUR(OpenBoxPanel);

namespace {

// Seconds of game time: the box bursts, then the background comes up, then the contents arrive.
constexpr float kManyBoxSeconds = 0.7f;
constexpr float kManyBackgroundSeconds = 0.3f;
// The first item arrives after 0.7 + 0.3 = 1 s, and ten items take 10 * 0.15 = 1.5 s more before
// the close button shows.
constexpr float kManyItemStep = 0.15f;
constexpr float kSingleBoxSeconds = 0.75f;
constexpr float kSingleBackgroundSeconds = 0.15f;
/// The background is this much taller than its rows of items, for its ribbon and margins.
constexpr float kBackgroundMargin = 190.f;

/// The heroes whose cards carry the special effect.
constexpr const char* kSpecialHeroes[] = {"C009", "C012"};

LobbyUIController* Lobby() { return LobbyUIController::Instance.Get(); }

void PlaySound(int id) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(id);
}

/// Shows or hides the top bar and the tab bar together.
void ShowBars(bool shown) {
  LobbyUIController* lobby = Lobby();
  if (!lobby) return;
  if (lobby->TopInfos) lobby->TopInfos->SetActive(shown);
  if (lobby->DownBtns) lobby->DownBtns->SetActive(shown);
}

// An unset reference is passed over, so callers need no check of their own.
void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetShown(const engine::Ref<engine::ui::Button>& button, bool shown) {
  if (button) button->SetActive(shown);
}

}  // namespace

void OpenBoxPanel::OnCreate() {
  isSkip = Finish = false;
  button_skip->onClick.Add(this, &OpenBoxPanel::OnSkip);
  button_close->onClick.Add(this, &OpenBoxPanel::OnClose);
}

void OpenBoxPanel::OnHide() {
  LobbyUIController* lobby = Lobby();
  if (lobby && lobby->TopInfos) lobby->TopInfos->RefreshTextInfo();
}

// Box ids count from 1 while Fx_Box counts from 0. Only kManyItemBox reveals its items one by one;
// any other id shows the contents as one block.
void OpenBoxPanel::OpenPanel(int boxOrderId, const std::vector<account::Backpack>& list, engine::Action action) {
  if (GuideMask::Self) GuideMask::Self->Close();
  LobbyUIController* lobby = Lobby();
  if (lobby && lobby->views.size() > static_cast<std::size_t>(ViewType::Shop)) {
    // The shop is hidden under the panel, and OnClose opens it again because Begin records
    // kShopDraw.
    SetShown(lobby->views[static_cast<std::size_t>(ViewType::Shop)], false);
  }
  Begin(kShopDraw);
  for (const auto& entry : list) AddCard(entry);
  ShowBox(boxOrderId - 1);
  FitBackground();
  StartRoutine(Reveal(boxOrderId == kManyItemBox));
  // Runs as soon as the reveal has started, not when the panel closes; AcClose is the hook for
  // closing.
  if (action) action();
}

// Builds a draw from the player's own backpack, with at most three heroes and ten entries in all,
// so two heroes leave room for eight pieces of gear.
void OpenBoxPanel::OpenSample() {
  constexpr std::size_t kSampleHeroes = 3;
  constexpr std::size_t kSampleItems = 10;
  std::vector<account::Backpack> heroes, gear;
  if (GameData::PlayerData) {
    for (const auto& entry : GameData::PlayerData->backpackItemDatas) {
      // Heroes sit in the backpack under EquipType::Weapon, and everything else counts as gear
      // here.
      const bool hero = entry->EquipType == EquipType::Weapon;
      std::vector<account::Backpack>& into = hero ? heroes : gear;
      into.push_back({.id = entry->ItemId,
                      .itemId = entry->NameId,
                      .type = hero ? account::kBackpackHero : account::kBackpackEquipment,
                      .subtype = static_cast<int>(entry->EquipType),
                      .quality = static_cast<int>(entry->QualityType),
                      .lv = entry->Level,
                      .status = entry->Status});
    }
  }
  // Heroes with a drawn figure are taken first and put last, so that the show, which starts from the last,
  // opens on a rig where there is one.
  std::ranges::stable_partition(
      heroes, [](const account::Backpack& hero) { return !RoleSkeletonAni::RigOf(hero.itemId.value_or("")).empty(); });
  heroes.resize(std::min(heroes.size(), kSampleHeroes));
  std::ranges::reverse(heroes);
  // Needs heroes already cut to three, so that the subtraction cannot go below zero.
  gear.resize(std::min(gear.size(), kSampleItems - heroes.size()));
  // The heroes come last, as a draw shows them, so that the last to arrive is shown first.
  gear.insert(gear.end(), heroes.begin(), heroes.end());
  OpenPanel(kManyItemBox, gear);
}

void OpenBoxPanel::OpenPanel(const account::Reward& reward, engine::Action action) {
  Begin(kReceived);
  // The amounts first, in the order of every reward list, then the items in the server's order.
  account::Reward amounts = reward;
  // The backpack is taken out of the copy because its entries get cards of their own below; left
  // in, they could appear twice.
  amounts.backpack.reset();
  for (const auto& [item, amount] : RewardOnLobbyPanel::RewardIcons(amounts)) {
    engine::Instantiate("UI/RwardItem", rewardItemTrans.Get()).Require<RwardItem>().initData(item, amount, false);
  }
  for (const auto& entry : reward.backpack.value_or(std::vector<account::Backpack>{})) AddCard(entry);
  ShowBox(kReceivedBox);
  FitBackground();
  // Amount icons and cards count alike: one icon and one hero card make two children and arrive
  // one by one, while a lone item pops as a block.
  StartRoutine(Reveal(rewardItemTrans->ChildCount() > 1));
  if (action) action();
}

// Has to run before any card is added. It undoes what the last reveal left behind and remembers
// the kind of opening, which decides the tab OnClose returns to.
void OpenBoxPanel::Begin(int kind) {
  type = kind;
  ShowBars(false);
  SetShown(rewardPanelBG, false);
  SetShown(tip, false);
  SetShown(button_close, false);
  SetShown(button_skip, false);
  // A single block left the container hidden and large.
  rewardItemTrans->SetActive(true);
  rewardItemTrans->transform().SetLocalScale(1.f);
  // Comes last, when the background, tip and buttons are already off, so none of them shows from
  // the previous opening.
  SetActive(true);
}

// An index outside Fx_Box leaves every box hidden.
void OpenBoxPanel::ShowBox(int index) {
  for (const auto& box : Fx_Box) SetShown(box, false);
  if (index >= 0 && index < static_cast<int>(Fx_Box.size())) SetShown(Fx_Box[static_cast<std::size_t>(index)], true);
}

void OpenBoxPanel::FitBackground() {
  // Sized for every item at once, so that the rows stand still as the items arrive.
  const auto* grid = rewardItemTrans->Get<engine::ui::GridLayout>();
  // Without a usable grid the sizes stay as they are, which also keeps the column count from
  // dividing by zero.
  if (!grid || grid->columns <= 0) return;
  // An empty container is sized as one row, so the spacing term never turns negative.
  const int count = std::max(rewardItemTrans->ChildCount(), 1);
  // Rounds up: with five columns, ten items give 14 / 5 = 2 rows and eleven give 15 / 5 = 3.
  const int rows = (count + grid->columns - 1) / grid->columns;
  const float height = grid->cellSize.y * static_cast<float>(rows) +
                       grid->cellSpacing.y * static_cast<float>(rows - 1) + grid->padding.top + grid->padding.bottom;
  engine::Transform& items = rewardItemTrans->transform();
  items.SetSize({items.Size().x, height});
  if (rewardPanelBG) {
    engine::Transform& card = rewardPanelBG->transform();
    card.SetSize({card.Size().x, height + kBackgroundMargin});
  }
}

// Heroes and equipment each become one card with its tap switched off. Any other type goes through
// RewardIcons and adds one icon for each pair that returns.
void OpenBoxPanel::AddCard(const account::Backpack& entry) {
  const std::string id = entry.itemId.value_or("");
  if (entry.type == account::kBackpackHero) {
    auto& card = engine::Instantiate("Lobby/RoleCard", rewardItemTrans.Get()).Require<RoleItem>();
    card.Init(entry.id, id, entry.lv, entry.quality);
    card.setBtnClick(false);
    card.setImgUpActive(false);
    return;
  }
  if (entry.type == account::kBackpackEquipment) {
    auto& card = engine::Instantiate("Lobby/EquipCard", rewardItemTrans.Get()).Require<EquipItem>();
    card.InitData(entry.id, id, entry.status == account::kBackpackInUse, entry.lv, entry.quality, false);
    card.setBtnClick(false);
    card.setImgUpActive(false);
    return;
  }
  // Stock entries show what they added, as the reward pop-up shows them.
  const account::Reward stock{.backpack = std::vector<account::Backpack>{entry}};
  for (const auto& [item, amount] : RewardOnLobbyPanel::RewardIcons(stock)) {
    engine::Instantiate("UI/RwardItem", rewardItemTrans.Get()).Require<RwardItem>().initData(item, amount, false);
  }
}

engine::Routine OpenBoxPanel::Reveal(bool manyItems) {
  PlaySound(Sfx::kBoxOpen);
  // Emptied before either branch refills it, or heroes from the previous opening would be
  // presented again.
  roleNames.clear();
  if (manyItems) {
    co_await ManyItems();
  } else {
    co_await SingleBlock();
  }
}

// Items without a RoleItem are passed over, so roleNames keeps just the heroes, in the order of
// the contents.
void OpenBoxPanel::NoteHero(engine::Object& item) {
  auto* card = item.Get<RoleItem>();
  if (!card) return;
  roleNames.push_back(card->CharId);
  for (const char* special : kSpecialHeroes) {
    if (card->CharId == special) card->SetFx();
  }
}

engine::Routine OpenBoxPanel::ManyItems() {
  // The list is taken once, before the waits. An item may be gone by the time its turn comes,
  // hence the checks further down.
  const auto items = rewardItemTrans->Children();
  for (const auto& item : items) {
    item->SetActive(false);
    NoteHero(*item);
  }
  co_await engine::WaitSeconds(kManyBoxSeconds);
  SetShown(rewardPanelBG, true);
  co_await engine::WaitSeconds(kManyBackgroundSeconds);
  SetShown(button_skip, true);
  const std::size_t count = items.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The flag is read once per item, so a tap on skip takes effect within one 0.15 s step. The
    // remaining items then appear together at full size, without pop or sound.
    if (isSkip) {
      for (std::size_t rest = i; rest < count; ++rest) {
        if (!items[rest]) continue;
        items[rest]->transform().SetLocalScale(1.f);
        items[rest]->SetActive(true);
      }
      break;
    }
    if (!items[i]) continue;
    PlaySound(Sfx::kRewardReveal);
    const bool last = i + 1 == count;
    // The hero show hangs on the last item's own pop, so a skip that takes in the last item leaves
    // the show out.
    PopRewardIcon(*items[i], {this, [this, last] {
                                if (!last) return;
                                Finish = true;
                                StartHeroShow();
                              }});
    co_await engine::WaitSeconds(kManyItemStep);
  }
  SetShown(button_skip, false);
  SetShown(button_close, true);
  SetShown(tip, true);
  // Cleared for the next opening, which would otherwise skip from its first item.
  isSkip = Finish = false;
}

engine::Routine OpenBoxPanel::SingleBlock() {
  SetShown(button_skip, false);
  // The container pops as a whole, so it is hidden here instead of its children.
  rewardItemTrans->SetActive(false);
  // Only the first child is checked for a hero, as a block normally holds one item.
  if (rewardItemTrans->ChildCount() > 0) NoteHero(rewardItemTrans->Child(0));
  co_await engine::WaitSeconds(kSingleBoxSeconds);
  SetShown(rewardPanelBG, true);
  co_await engine::WaitSeconds(kSingleBackgroundSeconds);
  PlaySound(Sfx::kRewardReveal);
  // Closing becomes possible only when the pop has ended, and the hero show starts at that same
  // moment.
  PopRewardIcon(*rewardItemTrans, {this, [this] {
                                     SetShown(tip, true);
                                     SetShown(button_close, true);
                                     StartHeroShow();
                                   }});
}

void OpenBoxPanel::StartHeroShow() {
  if (!roleNames.empty()) StartRoutine(HeroShow(roleNames));
}

// Takes the list by value, so the show keeps its own copy across the waits even if roleNames is
// cleared. Contents A, B, C are presented as C, B, A.
engine::Routine OpenBoxPanel::HeroShow(std::vector<std::string> heroes) {
  // The last hero of the contents comes first.
  for (auto hero = heroes.rbegin(); hero != heroes.rend(); ++hero) {
    // Looked up again for each hero, since the lobby may have gone during the wait; the show then
    // ends.
    LobbyUIController* lobby = Lobby();
    if (!lobby || !lobby->CharShowPanel) co_return;
    // Raised before the panel opens, so that a reset during OpenPanel is not overwritten and the
    // wait below can end.
    IsShowRole = true;
    lobby->CharShowPanel->OpenPanel(*hero);
    co_await engine::WaitWhile([this] { return IsShowRole; });
  }
}

// Only raises the flag; ManyItems does the work at its next step.
void OpenBoxPanel::OnSkip() {
  isSkip = true;
  SetShown(button_skip, false);
}

void OpenBoxPanel::OnClose() {
  PlaySound(Sfx::kButtonBack);
  SetActive(false);
  SetShown(button_close, false);
  ShowBars(true);
  if (LobbyUIController* lobby = Lobby()) lobby->OpenView(type == kShopDraw ? ViewType::Shop : ViewType::Battle);
  // Walks a list of its own, so destroying the items does not disturb the loop.
  const auto items = rewardItemTrans->Children();
  for (const auto& item : items) item->Destroy();
  // Called last, when the bars are back, the tab is chosen and the cards have been told to go.
  if (AcClose) AcClose();
}

}  // namespace game
