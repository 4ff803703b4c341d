/*
 * Builds the talent tree, shows the panel for a pressed talent and carries out its unlock. The
 * first showing builds a frame and a row per level, and later showings redraw them. A press leaves
 * its selection in talentOrderId or MainTalentOrderId; OnClickBtnUnLock checks the price, blocks
 * input and sends the request. The answer goes to GeneralDone or CoreDone, which update the local
 * state, while a request that is refused or given up goes to GiveBack. The rows and core nodes
 * live in lists on GameData::PlayerData shared with TalentItem and MainTalentItem.
 */
#include "lobby/collection/talent_view.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/analytics/analysis_manager.h"
#include "foundation/framework/vosk_singleton.h"
#include "foundation/services/guide/guide_manager.h"
#include "foundation/services/guide/guide_mask.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/state/game_data.h"
#include "foundation/state/glabol_data.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_dna_data.h"
#include "lobby/collection/card_face.h"
#include "lobby/collection/collection_links.h"
#include "lobby/collection/main_talent_item.h"
#include "lobby/collection/talent_item.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(TalentView);

namespace {

using Template::static_dna_data;

/// A first chapter survived this long opens the shop, announced once the tutorial is over.
constexpr int kShopChapterSeconds = 180;
constexpr int kShopSystemRow = 1;
// Length of one of the three steps of the pop, 0.3 seconds in all.
constexpr float kPopStep = 0.1f;
constexpr engine::Color kShort{1.f, 0.f, 0.f, 1.f};
constexpr engine::Color kEnough{1.f, 1.f, 1.f, 1.f};

void PlaySound(int id) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(id);
}

}  // namespace

// Returns the login data's own record, creating it when absent, so writes to it last. Before login
// it returns a shared blank that is reset on each call, so writes there are lost.
account::Talent& TalentView::Progress() {
  auto& login = AccountManager::Instance().LoginData;
  if (login && login->body && login->body->gameData) {
    auto& talent = login->body->gameData->talent;
    if (!talent) talent.emplace();
    return *talent;
  }
  static account::Talent none;
  none = {};
  return none;
}

// A guide with no entry counts as done; just a stored 0 means that it is still running.
bool TalentView::GuideDone() {
  const int* done = PlayerData::NoviceGuide.Find(kGuide);
  return !done || *done != 0;
}

// Gives the first non-zero stat column: a row with AttackAdd 0 and HpAdd 20 gives 1. -1 means that
// the row raises none of the four.
int TalentView::StatIndex(int orderId) {
  const static_dna_data& row = static_dna_data::Tables[orderId];
  const int columns[] = {row.AttackAdd, row.HpAdd, row.BlockAdd, row.HealAdd};
  for (int i = 0; i < 4; ++i) {
    if (columns[i] != 0) return i;
  }
  return -1;
}

// Type 0 returns the bonus as text. Type 2 adds it to the player's running sum and returns
// nothing, so it must run once per unlock: a second call would count the bonus twice.
std::optional<std::string> TalentView::GetTalentInfo(int orderId, int type) {
  const int stat = StatIndex(orderId);
  if (stat < 0) return std::nullopt;
  const static_dna_data& row = static_dna_data::Tables[orderId];
  const int value = std::array{row.AttackAdd, row.HpAdd, row.BlockAdd, row.HealAdd}[stat];
  if (type == 0) return fmt::format("{}", value);
  if (type == 2) {
    int* sums[] = {&PlayerData::AttackAdd, &PlayerData::HpAdd, &PlayerData::BlockAdd, &PlayerData::HealAdd};
    *sums[stat] += value;
  }
  return std::nullopt;
}

void TalentView::OnCreate() {
  trans_unLockInfo->SetActive(false);
  trans_lockInfo->SetActive(false);
  button_closeInfo->object().SetActive(false);
  // A request given up (its notice closed) leaves the tree as it was before the press.
  unlockRequest.onAbandoned = [this] { GiveBack(); };
}

void TalentView::OnShow() {
  if (!built) {
    // Build runs once; later showings just redraw, as a second build would add every row again.
    Build();
  } else {
    RefreshItems();
  }
  // The tutorial points at a fixed place in the tree, so scrolling is locked until it is over.
  scrollRect->locked = !GuideDone();
}

void TalentView::OnHide() {
  // Before the first showing there are no rows to judge the dot by.
  if (!built) return;
  CollectionLinks::SetTabDot("Talent", HasRedDot());
}

// Compares the coins with the price of the row's first key, whichever of its talents is still
// unowned.
bool TalentView::HasRedDot() const {
  for (const auto& row : GameData::PlayerData->AllTalents) {
    if (row && row->CanUnLock() && PlayerData::Coin >= static_dna_data::Tables[row->orderIds.at(0)].Gold) return true;
  }
  return false;
}

void TalentView::Build() {
  built = true;
  mainTalentOrderId = kLastCore;
  // Matches no real level, so the first general talent starts a row.
  int previousLevel = -1;
  for (const static_dna_data& row : static_dna_data::Tables) {
    if (row.Core != 0) continue;
    // One frame and one item per level: table rows with levels 1, 1, 1, 2, 2 make two. Talents of
    // a level must therefore stand together in the table.
    if (row.OrderId == kFirstKey || row.PlayerLevel != previousLevel) {
      AllFarme.emplace_back(&engine::Instantiate(*FrameItem, AllTalentTrans.Get()));
      AllFarme.back()->SetActive(true);
      // The row waits in the pool, since its frame is found from the total number of frames, known
      // when the loop ends.
      engine::Object& made = engine::Instantiate(*talentItemPre, talentPool.Get());
      made.SetActive(true);
      made.Require<TalentItem>().InitData(*this, row.OrderId, 0);
    }
    previousLevel = row.PlayerLevel;
  }
  RefreshAllItems();
  button_closeInfo->onClick.Add(this, [this] { OnClickBtnClose(); });
  unlockRequest.Bind(button_unLock, [this] { OnClickBtnUnLock(); });
  button_mainTalent->onClick.Add(this, [this] { OnClickBtnMain(); });
  // The rows are shown only once this showing has reached them: the step that points at one waits a frame.
  if (!GuideDone()) {
    CallAfter("GuideFirstTalent", 0.f, [] {
      if (GuideManager::Self) GuideManager::Self->GuideStepAction(kGuide, 1);
    });
  }
}

void TalentView::RefreshAllItems() {
  // Must come first: it makes each frame the parent of its row, and the owned height below is read
  // from that parent.
  for (const auto& row : GameData::PlayerData->AllTalents) row->MoveToContent();
  // The frames stack from the top, highest level first; the owned part of the tree sits at the bottom of the view.
  float height = 0.f;
  for (const auto& frame : AllFarme) {
    frame->transform().SetAnchoredPosition({0.f, -height});
    height += frame->transform().Size().y;
  }
  AllTalentTrans->transform().SetSizeDelta({AllTalentTrans->transform().SizeDelta().x, height});
  talentContent->transform().SetSizeDelta({talentContent->transform().SizeDelta().x, height + kHeadroom});
  float owned = 0.f;
  for (const auto& row : GameData::PlayerData->AllTalents) {
    // A partly owned row counts with its full height.
    if (row->isLock == 1) owned += row->object().Parent()->transform().Size().y;
  }
  // With ten rows of 200 and three of them begun, the position is 600 / 2000 = 0.3; an empty tree
  // gives 0 and avoids the division.
  scrollRect->SetVerticalPosition(height > 0.f ? owned / height : 0.f);
}

void TalentView::RefreshItems() {
  for (const auto& row : GameData::PlayerData->AllTalents) {
    if (row) row->RefreshView();
  }
  for (const auto& node : GameData::PlayerData->AllMainTalents) {
    if (node) node->RefreshTalent();
  }
}

// Relies on the panel's child order: name, description, then the price with its text as child 1
// and its icon as child 2.
void TalentView::FillInfo(engine::Object& panel, int orderId, bool withPrice) {
  const static_dna_data& row = static_dna_data::Tables[orderId];
  engine::Object& body = panel.Child(0);
  body.Child(0).Require<engine::ui::Text>().SetText(LanguageText(row.Name));
  std::string description = LanguageText(row.Desc);
  if (row.Core == 0) {
    // A general talent's text ends where its number goes.
    description = description.substr(0, description.find("%s")) + GetTalentInfo(orderId, 0).value_or("");
  }
  body.Child(1).Require<engine::ui::Text>().SetText(description);
  if (!withPrice) return;
  engine::Object& price = body.Child(2);
  const bool core = row.Core != 0;
  const int cost = core ? row.Dna : row.Gold;
  // Core talents are paid in genes and general ones in coins; missing props count as no genes.
  const int held = core ? (PlayerData::PropsData ? PlayerData::PropsData->Gene : 0) : PlayerData::Coin;
  auto& text = price.Child(1).Require<engine::ui::Text>();
  text.SetText(fmt::format("{}", cost));
  text.color = held < cost ? kShort : kEnough;
  price.Child(2).Require<engine::ui::Image>().SetSprite(core ? dna : gold);
}

void TalentView::ShowUnLockInfo(int orderId, engine::Transform& buttontrans, const std::function<void()>& act) {
  FillInfo(*trans_unLockInfo, orderId, true);
  trans_lockInfo->SetActive(false);
  trans_unLockInfo->transform().SetPosition(engine::XY(buttontrans.Position()));
  trans_unLockInfo->SetActive(true);
  // The guide moves on when the pop has ended, so its next step finds the panel at full size.
  ScaleAnimation(trans_unLockInfo->transform(), kPopStep, 0, [this] {
    if (GuideManager::Self) GuideManager::Self->GuideStepAction(kGuide, 2);
  });
  // During the tutorial the close button stays hidden, so the panel cannot be dismissed.
  button_closeInfo->object().SetActive(GuideDone());
  // Runs at once, not after the pop; it lets the pressed button take input again.
  if (act) act();
}

void TalentView::ShowLockInfo(int orderId, engine::Transform& buttontrans, const std::function<void()>& act) {
  FillInfo(*trans_lockInfo, orderId, false);
  trans_unLockInfo->SetActive(false);
  trans_lockInfo->transform().SetPosition(engine::XY(buttontrans.Position()));
  trans_lockInfo->SetActive(true);
  ScaleAnimation(trans_lockInfo->transform(), kPopStep, 0, {});
  button_closeInfo->object().SetActive(true);
  if (act) act();
}

void TalentView::ScaleAnimation(engine::Transform& temp, float time, int type, const std::function<void()>& action) {
  if (type == 0) temp.SetLocalScale(0.f);
  // Ends an earlier pop on the same panel, so that two sequences do not fight over the scale.
  engine::tween::KillTarget(temp);
  engine::tween::NewSequence()
      .Append(engine::tween::Scale(temp, 1.1f, time))
      .Append(engine::tween::Scale(temp, 0.9f, time))
      .Append(engine::tween::Scale(temp, 1.f, time))
      .OnComplete(this, [action] {
        if (action) action();
      });
}

void TalentView::OnClickBtnClose() {
  PlaySound(Sfx::kButtonBack);
  trans_unLockInfo->SetActive(false);
  trans_lockInfo->SetActive(false);
  button_closeInfo->object().SetActive(false);
}

void TalentView::SetInput(bool on) {
  // Without a lobby controller or event system there is nothing to switch, and the call does
  // nothing.
  const LobbyUIController* lobby = LobbyUIController::Instance.Get();
  if (lobby && lobby->EventSystem) lobby->EventSystem->SetActive(on);
}

void TalentView::DelayOpenEventSystem(float seconds) {
  CallAfter("OpenEventSystem", seconds, [] { SetInput(true); });
}

// Input goes off before anything else, so a second press cannot send a second request; each
// outcome has to bring it back.
void TalentView::OnClickBtnUnLock() {
  PlaySound(Sfx::kButtonPress);
  SetInput(false);
  trans_unLockInfo->SetActive(false);
  trans_lockInfo->SetActive(false);
  button_closeInfo->object().SetActive(false);
  TalentGold = 0;
  const int genes = PlayerData::PropsData ? PlayerData::PropsData->Gene : 0;
  // A general talent that costs 500 with 300 coins held fails here, and as its press cleared
  // MainTalentOrderId, the core branch fails too and GiveBack runs.
  if (talentOrderId != 0 && PlayerData::Coin >= static_dna_data::Tables[talentOrderId].Gold) {
    // The price is fixed as the request goes out; GeneralDone takes off this amount.
    TalentGold = static_dna_data::Tables[talentOrderId].Gold;
    SendUnlock(talentOrderId, &TalentView::GeneralDone);
  } else if (MainTalentOrderId != 0 && genes >= static_dna_data::Tables[MainTalentOrderId].Dna) {
    SendUnlock(MainTalentOrderId, &TalentView::CoreDone);
  } else {
    GiveBack();
  }
}

// The account call takes the EvolveId, the number that progress is counted in, not the table key.
// `done` picks the handler for the kind of talent.
void TalentView::SendUnlock(int orderId, void (TalentView::*done)()) {
  const int evolveId = static_dna_data::Tables[orderId].EvolveId;
  unlockRequest.Send(
      net::http::HttpApi::unlockTalent,
      [evolveId](engine::Action answered) { AccountManager::Instance().UnLockTalent(evolveId, std::move(answered)); },
      [this, done] { (this->*done)(); });
}

void TalentView::GiveBack() {
  SetInput(true);
  // The tutorial's hole was over the unlock button, which has gone: the player must be able to go on.
  if (!GuideDone()) {
    if (GuideMask::Self) GuideMask::Self->Close();
    // Frees the first button, which OnClickBtnTalent keeps pressed during the tutorial.
    if (TalentItem* row = SelectedRow()) row->Button(1).SetInteractable(true);
  }
}

// Matches both the key and its place in the row. The size test comes first, because even rows hold
// two keys and the index may be 2. Returns null when no row matches.
TalentItem* TalentView::SelectedRow() const {
  for (const auto& row : GameData::PlayerData->AllTalents) {
    if (row && orderIdIndex < static_cast<int>(row->orderIds.size()) && row->orderIds[orderIdIndex] == talentOrderId) {
      return row.Get();
    }
  }
  return nullptr;
}

void TalentView::GeneralDone() {
  const static_dna_data& row = static_dna_data::Tables[talentOrderId];
  const AnalysisParameters parameters{
      {"level_int", std::to_string(GameData::level_int)}, {"talent_id", std::to_string(talentOrderId)}, {"method", ""}};
  VoskSingleton<AnalysisManager>::Instance().Analysis("talent_upgrade", &parameters);
  // The remaining coins are worked out here, before the balance changes below: 800 held and a
  // price of 500 report 300. Lowering the balance earlier would take the price off twice in this
  // figure.
  PlayerData::UseGetGameCoin("gt_cost_res", "coin", "10024", "", std::to_string(row.Gold),
                             std::to_string(PlayerData::Coin - row.Gold));
  if (TalentItem* owner = SelectedRow()) {
    owner->Owned(talentIndex) = 1;
    owner->isLock = 1;
    // Also starts the one-second wait that turns input back on.
    owner->UnLockFx(talentIndex);
    // Adds the bonus to the player's sums before UpdataAttributeData runs at the end.
    GetTalentInfo(talentOrderId, 2);
    // Redraws after the ownership flags are set, since it reads them.
    owner->RefreshView();
    if (talentIndex == 1 && !GuideDone() && GuideManager::Self) {
      GuideManager::Self->CompleteGuide(kGuide, {this, &TalentView::AfterGuide});
    }
  }
  PlayerData::Coin -= TalentGold;
  AccountManager::Instance().TopInfoChanged();
  PlayerData::UpdataAttributeData();
}

void TalentView::AfterGuide() {
  // Lifts the lock set in OnShow without waiting for another showing.
  scrollRect->locked = false;
  // A best time of 200 seconds in the first chapter announces the shop and 150 does not; the empty
  // test protects the index.
  if (!PlayerData::AllLevelMap.empty() && PlayerData::AllLevelMap[0].Record >= kShopChapterSeconds) {
    CollectionLinks::AnnounceSystem(kShopSystemRow);
  }
}

void TalentView::CoreDone() {
  const static_dna_data& row = static_dna_data::Tables[MainTalentOrderId];
  auto& skills = GlabolData::WeaponSkillList;
  skills.push_back(row.CoreBuff);
  // Keeps the skill list in ascending order after each addition.
  std::ranges::sort(skills);
  // One gene, whatever the row's price: the server takes one too.
  if (PlayerData::PropsData) PlayerData::PropsData->changeGene(-1);
  for (const auto& node : GameData::PlayerData->AllMainTalents) {
    if (!node || node->OrderId != MainTalentOrderId) continue;
    // Set before RefreshTalent, so that the node is redrawn with its new state.
    node->isLock = 1;
    for (const auto& segment : GameData::PlayerData->AllMainTalentsLine) {
      // Every link segment with the node's level turns to the owned look together with it.
      if (segment && segment->level == node->level) segment->ChangeLine(0);
    }
    node->UnLockFx();
    node->RefreshTalent();
  }
  AccountManager::Instance().TopInfoChanged();
}

void TalentView::OnClickBtnMain() {
  CollectionLinks::Bars(false);
  CollectionLinks::Open("MainTalent");
}

}  // namespace game
