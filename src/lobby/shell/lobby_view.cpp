/*
 * Runs the home tab's chapter picker and the start of a battle. A selection becomes NowSelectLevel
 * and slides in a copy of the bar while the old one leaves; leaving and entering hold the two bars
 * during that swap. The start button goes through startRequest: energy check, possible trial hero,
 * server request, then the iris and the scene change. List indexes count from 0, chapter ids from
 * 1, and LockLevelCount is the highest chapter reached.
 */
#include "lobby/shell/lobby_view.h"

#include <algorithm>

#include <fmt/core.h>

#include <string>

#include "engine/render/material.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/carousel.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/state/game_data.h"
#include "foundation/state/glabol_data.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_level_info.h"
#include "lobby/challenges/char_ads_free_panel.h"
#include "lobby/collection/equip_view.h"
#include "lobby/shell/item_data.h"
#include "lobby/shell/loading_interlude_panel.h"
#include "lobby/shell/loading_panel.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/move_bar.h"
#include "lobby/shell/top_info.h"
#include "lobby/shop_tasks/shop/buy_tip_panel.h"
#include "net/account/account_manager.h"
#include "net/http/loading_level_map.h"

namespace game {

REGISTER_BEHAVIOUR(LobbyView);

namespace {

constexpr const char* kSwapTween = "LobbyView.Swap";
constexpr int kStoryKind = 1;
constexpr int kBestTimeText = 688;
/// The tint of an unreached chapter's icon: a dark, slightly see-through shape.
constexpr engine::Color kUnreachedShade{0.16f, 0.14f, 0.3f, 0.85f};

AccountManager& Account() { return AccountManager::Instance(); }

// A level without a table row counts as free.
int EnergyCost(int level) {
  const auto* row = Template::static_level_info::Tables.Find(level);
  return row ? row->EnergyCost : 0;
}

/// The gear ids worn in the equipment slots, in slot order, joined by "_".
std::string WornGear() {
  // Slots holding the NameIds 12, nothing and 31 give 12_31: an empty slot leaves no gap, so a
  // position in the text does not tell the slot. A worn piece that is not in the backpack is left
  // out too.
  std::string worn;
  const PlayerData* player = GameData::PlayerData.get();
  if (!player || !LobbyUIController::Instance || !LobbyUIController::Instance->EquipView) return worn;
  for (const auto& deck : LobbyUIController::Instance->EquipView->ServiceDecks) {
    if (!deck || !deck->BindEquip) continue;
    for (const auto& item : player->backpackItemDatas) {
      if (item->ItemId != deck->BindEquip->ItemId) continue;
      worn += (worn.empty() ? "" : "_") + item->NameId;
      break;
    }
  }
  return worn;
}

}  // namespace

void LobbyView::OnCreate() {
  startRequest.Bind(Btn_StartGame, [this] { startGameEvent(); });
  if (scrollView) scrollView->onSelectionChanged.Add(this, &LobbyView::OnSelectionChanged);
  // Side buttons: their handlers, in lobby_view_side_buttons.cpp.
  BindSideButtons();
}

void LobbyView::RebuildRecords() {
  const int count = Template::static_level_info::Tables.Count();
  // Emptied first, so a second call does not double the chapters. Chapter n ends up at index n -
  // 1, which the list and the selection code count on.
  PlayerData::AllLevelMap.clear();
  for (int level = 1; level <= count; ++level) PlayerData::AllLevelMap.emplace_back(level);
}

void LobbyView::BuildChapterList() {
  RebuildRecords();
  const int count = static_cast<int>(PlayerData::AllLevelMap.size());
  if (!scrollView) return;
  scrollView->SetItems(count, {this, [](engine::Object& cell, int index) {
                                 ItemData& item = PlayerData::AllLevelMap[static_cast<std::size_t>(index)];
                                 // True here means that the chapter has been reached: with
                                 // LockLevelCount 3, chapters 1 to 3 get true, while chapter 4
                                 // gets false, a shaded icon and its Lock object shown.
                                 item.IsLock = PlayerData::LockLevelCount >= item.LevelId;
                                 if (engine::Object* icon = cell.FindChild("icon")) {
                                   auto& image = icon->Require<engine::ui::Image>();
                                   image.SetSprite(fmt::format("MapIcon/{}", item.LevelId));
                                   // An unreached chapter shows as a dark shape.
                                   image.material =
                                       item.IsLock ? engine::render::Material::Normal : engine::render::Material::Fill;
                                   image.color = item.IsLock ? engine::Color{1.f, 1.f, 1.f, 1.f} : kUnreachedShade;
                                 }
                                 if (engine::Object* lock = cell.FindChild("Lock")) lock->SetActive(!item.IsLock);
                               }});
  scrollView->SelectCell(PlayerData::LockLevelCount - 1);
}

// Brings a running swap to its end state at once, doing by hand what the callbacks of the two
// moves do: the old bar goes, the new one becomes MoveBar at x 0 and plays its entrance. Outside a
// swap it does nothing.
void LobbyView::FinishSwap() {
  if (!entering) return;
  // Both moves carry this id, so one call stops the pair before the old bar is destroyed.
  engine::tween::KillTarget(kSwapTween);
  if (leaving) leaving->object().Destroy();
  MoveBar = entering;
  entering->transform().SetLocalPosition(engine::Vec2{0.f, engine::XY(entering->transform().LocalPosition()).y});
  entering->RefreshBox(PlayerData::NowSelectLevel);
  entering->DoInForRight();
  leaving = nullptr;
  entering = nullptr;
}

void LobbyView::OnSelectionChanged(int index) {
  if (index < 0 || index >= static_cast<int>(PlayerData::AllLevelMap.size())) return;
  // A second selection within the swap lets the first finish, so that no bar is left behind.
  FinishSwap();
  NowShownMapIndex = index;
  ItemData& item = PlayerData::AllLevelMap[static_cast<std::size_t>(index)];
  item.RefreshData();
  const int levelId = item.LevelId;
  if (!MoveBar || !BarTra) {
    PlayerData::NowSelectLevel = levelId;
    RefreshMapLanguageInfo();
    return;
  }
  game::MoveBar& current = *MoveBar;
  game::MoveBar& incoming = engine::Instantiate(current, BarTra.Get());
  incoming.object().SetName(current.object().Name());
  // Compared before NowSelectLevel takes the new value below. Going from chapter 2 to 3 is
  // forward: the new bar starts at +kSwapDistance and the old one leaves to -kSwapDistance; from 3
  // to 2 both signs turn round.
  const bool forward = PlayerData::NowSelectLevel < levelId;
  const float y = engine::XY(current.transform().LocalPosition()).y;
  incoming.transform().SetLocalPosition(engine::Vec2{forward ? kSwapDistance : -kSwapDistance, y});
  if (forward) {
    incoming.setRightCur();
  } else {
    incoming.setLeftCur();
  }
  leaving = &current;
  entering = &incoming;
  // The end of this move has to come before that of the other, whose callback clears entering;
  // otherwise MoveBar would not pass to the new bar. Both last kSwapSeconds and this one is
  // started first.
  engine::tween::MoveLocalX(current.transform(), forward ? -kSwapDistance : kSwapDistance, kSwapSeconds)
      .Id(kSwapTween)
      .OnComplete(this, [this] {
        if (leaving) leaving->object().Destroy();
        leaving = nullptr;
        if (entering) {
          MoveBar = entering;
          MoveBar->RefreshBox(PlayerData::NowSelectLevel);
        }
      });
  PlayerData::NowSelectLevel = levelId;
  RefreshMapLanguageInfo();
  engine::tween::MoveLocalX(incoming.transform(), 0.f, kSwapSeconds).Id(kSwapTween).OnComplete(this, [this] {
    if (entering) entering->DoInForRight();
    entering = nullptr;
  });
  ShowStartCost();
}

void LobbyView::RefreshMapLanguageInfo() {
  const int index = NowShownMapIndex;
  if (index < 0 || index >= static_cast<int>(PlayerData::AllLevelMap.size())) return;
  const ItemData& item = PlayerData::AllLevelMap[static_cast<std::size_t>(index)];
  if (text_NowMap) text_NowMap->SetText(fmt::format("{}. {}", item.LevelId, item.LevelName));
  if (text_BestTime) {
    text_BestTime->SetText(MultilingualManager::GetValue(kBestTimeText).value_or("") +
                           AccountManager::ToTimeFormat(static_cast<float>(item.Record), true).value_or(""));
  }
}

void LobbyView::ShowStartCost() {
  if (text_StartCost) {
    // Capped as in startGameEvent: with chapter 7 selected and 4 reached, the cost shown is that
    // of chapter 4, the one a press would start.
    text_StartCost->SetText(
        fmt::format("x{}", EnergyCost(std::min(PlayerData::NowSelectLevel, PlayerData::LockLevelCount))));
  }
}

void LobbyView::startGameEvent() {
  ++GameData::level_int;
  GlabolData::CurMapKind = kStoryKind;
  PlayerData::NowEquipsList = WornGear();
  const int trueLevel = std::min(PlayerData::NowSelectLevel, PlayerData::LockLevelCount);
  if (PlayerData::Energy < EnergyCost(trueLevel)) {
    BuyTipPanel::OpenEnergy(startRequest);
    return;
  }
  // Challenges: a chapter that names a trial hero offers it first; either answer starts the chapter.
  if (CharAdsFreePanel::OfferTrialHero(trueLevel, {this, [this, trueLevel] { StartGame(trueLevel); }})) {
    // The answer to the offer starts the request later; without the hold, Press would end the wait
    // and enable the button meanwhile.
    startRequest.Hold();
    return;
  }
  StartGame(trueLevel);
}

void LobbyView::StartGame(int trueLevel) {
  LoadingPanel::Open(true);
  // After a trial offer the wait is still pending, so this becomes its next step and Send clears
  // the hold. The last callback runs only on the answer: an abandoned request lowers no energy
  // here and changes no scene.
  startRequest.Send(
      net::http::HttpApi::startGame,
      [trueLevel](engine::Action done) { Account().StartGame(kStoryKind, trueLevel, std::move(done)); },
      [this, trueLevel] {
        // The button stays off while the scene leaves.
        startRequest.Hold();
        LoadingPanel::Close();
        const engine::Action go{this, [this, trueLevel] {
                                  LoadingInterludePanel::ScaleDown(engine::Action::Unowned([trueLevel] {
                                    LoadingLevelMap::LoadSceneId = LoadingLevelMap::kGameScene;
                                    engine::scenes::Load("Loading");
                                    GlabolData::CurMapID = trueLevel;
                                    PlayerData::NowSelectLevel = trueLevel;
                                    LobbyUIController::ReportButton("18");
                                  }));
                                }};
        // With chapter 7 selected and 4 reached, the list is first sent back to cell 3, with the
        // iris step passed along as that selection's action; otherwise the iris closes straight
        // away.
        if (PlayerData::LockLevelCount < PlayerData::NowSelectLevel && scrollView) {
          scrollView->SelectCell(PlayerData::LockLevelCount - 1, go);
        } else {
          go();
        }
        // The answer does not carry the new energy, so it is lowered here before the scene changes.
        PlayerData::Energy -= EnergyCost(trueLevel);
        // Follows the subtraction, so the last argument is the energy left.
        PlayerData::UseGetGameCoin("gt_cost_res", "energy", "30050", "15", "5", std::to_string(PlayerData::Energy));
        Account().RecoverEnergy({});
      });
}

}  // namespace game
