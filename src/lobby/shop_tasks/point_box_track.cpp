/*
 * Builds a row of reward boxes along a progress bar and carries a press through to a claim or a
 * preview. Init stores two callbacks that fetch the points and the box states, then makes one
 * button and one LobbyRequest per threshold, so box, threshold, state and request share an index.
 * Draw reads both callbacks afresh; state 1 glows and state 2 shows the box opened. A press holds
 * the box's request, and the claim or preview that follows has to release it, or the box takes no
 * more presses.
 */
#include "lobby/shop_tasks/point_box_track.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_award_level.h"
#include "foundation/tables/Template/static_mission_reward.h"
#include "foundation/tables/Template/static_reward_data.h"
#include "foundation/tables/tab_get.h"
#include "lobby/shell/loading_panel.h"
#include "lobby/shell/lobby_request.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/reward_on_lobby_panel.h"
#include "lobby/shell/rward_item.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(PointBoxTrack);

namespace {

/// Points that fill the bar of a missions tab.
constexpr float kFullPoints = 100.f;
constexpr float kEvenBoxScale = 0.7f;
/// The scale of a preview's reward icons; three in a row stand smaller to fit the bubble.
constexpr float kPreviewIconScale = 0.8f, kThreePreviewIconScale = 0.55f;
/// A preview's icons take one size whatever their kind, so that the bubble fits them.
constexpr engine::Vec2 kPreviewIconSize{100.f, 100.f};
/// The last box's reward, always in sight above it, stands small.
constexpr float kFinalIconScale = 0.4f;
/// Patrol coins are minutes of the chapter's coin rate.
constexpr int kMinutesPerHour = 60;

// Item ids as the ItemId column of static_reward_data writes them. PreviewReward skips a row with
// any other id, so a new kind of reward needs an entry here and a case there.
enum PreviewItem : int {
  kGems = 2,
  kCoins = 3,
  kExpBottles = 5,
  kRevive = 11,
  kWhiteKey = 12,
  kBlackKey = 13,
  kBlueprints = 16,
  kPatrolCoins = 23
};

void PlaySound(int id) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(id);
}

}  // namespace

// Defined here, where LobbyRequest is a complete type: the header merely declares it, and
// destroying the list of unique_ptr needs the full definition.
PointBoxTrack::PointBoxTrack() = default;
PointBoxTrack::~PointBoxTrack() = default;

void PointBoxTrack::OnCreate() {
  if (btn_closeRewardShow) btn_closeRewardShow->onClick.Add(this, &PointBoxTrack::ClosePreview);
}

// Turns a Point text such as "20|40|60" into 20, 40, 60. A row missing from the table gives an
// empty list, hence a track without boxes.
std::vector<int> PointBoxTrack::Thresholds(int row) {
  std::vector<int> thresholds;
  if (const auto* boxes = Template::static_mission_reward::Tables.Find(row)) {
    for (const std::string& point : engine::Split(boxes->Point, '|')) thresholds.push_back(engine::ParseInt(point));
  }
  return thresholds;
}

// With even marks, box i stands at (i + 1) / count, and the points between two thresholds are
// spread over one step. For thresholds 10, 20, 40, 80 the step is 0.25; 30 points lie halfway from
// 20 to 40, so the bar shows 0.25 * 2 + 0.5 * 0.25 = 0.625, midway between the second box and the
// third.
float PointBoxTrack::Fill(int points, const std::vector<int>& t, bool evenMarks) {
  if (!evenMarks) return std::clamp(static_cast<float>(points) / kFullPoints, 0.f, 1.f);
  const int count = static_cast<int>(t.size());
  // A single box has no segment to measure, so its bar is either empty or full. Returning here
  // also keeps t[1] and t.back() below within the list.
  if (count < 2) return count == 1 && points >= t[0] ? 1.f : 0.f;
  const float step = 1.f / static_cast<float>(count);
  if (points >= t.back()) return 1.f;
  // Below the first box the bar runs at the pace of the first segment.
  if (points < t[0]) return static_cast<float>(points) / static_cast<float>(std::max(t[1] - t[0], 1)) * step;
  for (int i = 0; i + 1 < count; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (points >= t[at] && points < t[at + 1]) {
      const float part = static_cast<float>(points - t[at]) / static_cast<float>(std::max(t[at + 1] - t[at], 1));
      return step * static_cast<float>(i + 1) + part * step;
    }
  }
  return 1.f;
}

// Picks group number index from the '|'-separated Reward column and turns its reward rows into the
// fields of a Reward. An unknown row, or an index outside the groups, gives an empty reward.
account::Reward PointBoxTrack::PreviewReward(int row, int index, bool withCoins) {
  account::Reward reward;
  const auto* boxes = Template::static_mission_reward::Tables.Find(row);
  if (!boxes) return reward;
  const std::vector<std::string> groups = engine::Split(boxes->Reward, '|');
  if (index < 0 || index >= static_cast<int>(groups.size())) return reward;
  std::vector<account::Backpack> items;
  for (const int key :
       TabGet::Get_static_reward_data_ORDERIDs(engine::ParseInt(groups[static_cast<std::size_t>(index)]))) {
    const auto& entry = Template::static_reward_data::Tables[key];
    const int amount = entry.ItemMinNum;
    switch (engine::TryParseInt(entry.ItemId).value_or(0)) {
      case kGems: reward.diamond = amount; break;
      case kCoins:
        if (withCoins) reward.gold = amount;
        break;
      case kRevive: reward.resurrection = amount; break;
      case kWhiteKey: reward.whiteSheepKey = amount; break;
      case kBlackKey: reward.blackSheepKey = amount; break;
      case kPatrolCoins:
        // The table amount is in hours: 2 hours at 50 coins a minute for the player's current
        // level give 2 * 50 * 60 = 6000 coins. Without a rate row for that level, gold is left as
        // it was.
        for (const auto& rate : Template::static_award_level::Tables) {
          if (rate.Level == PlayerData::LockLevelCount) {
            reward.gold = amount * rate.GoldPerMin * kMinutesPerHour;
            break;
          }
        }
        break;
      case kExpBottles: items.push_back({.type = account::kBackpackExpBottle, .amount = amount}); break;
      case kBlueprints:
        items.push_back({.id = kBlueprints, .type = account::kBackpackBlueprint, .subtype = 2, .amount = amount});
        break;
      default: break;
    }
  }
  if (!items.empty()) reward.backpack = std::move(items);
  return reward;
}

// The kind and the callbacks are replaced on each call, but once boxes exist no more are made. The
// kind has to be stored first, because Thresholds and Mark read it. A later call must not bring
// fewer thresholds, since Draw looks one up for each existing box.
void PointBoxTrack::Init(Kind trackKind, std::function<int()> pointsOf, std::function<std::vector<int>*()> statesOf) {
  kind = std::move(trackKind);
  points = std::move(pointsOf);
  states = std::move(statesOf);
  if (!boxButtons.empty() || !boxes) return;
  const int count = static_cast<int>(Thresholds().size());
  const float width = boxes->transform().Size().x;
  for (int i = 0; i < count; ++i) {
    engine::Object& box = engine::Instantiate("Lobby/PointBox", boxes.Get());
    box.SetName(fmt::format("Box{}", i + 1));
    // Mark runs from 0 to 1, while the position is measured from the middle of the bar: at a width
    // of 500, a mark of 0.2 lands at (0.2 - 0.5) * 500 = -150.
    box.transform().SetAnchoredPosition({(Mark(i, count) - 0.5f) * width, 0.f});
    // Eight boxes share the bar of five: they stand smaller.
    if (kind.evenMarks) box.transform().SetLocalScale(kEvenBoxScale);
    auto& button = box.Require<engine::ui::Button>();
    boxButtons.emplace_back(&button);
    requests.push_back(std::make_unique<LobbyRequest>());
    requests.back()->Bind(engine::Ref<engine::ui::Button>(&button), [this, i] { Press(i); });
  }
  if (showFinalTrans && showFinalTrans->ActiveSelf() && count > 0) {
    PreviewIcons(*showFinalTrans, count - 1, kFinalIconScale);
  }
}

// Agrees with Fill, so the bar reaches a box exactly at its threshold. A box for 40 points stands
// at 0.4 on a plain track; the second of eight even boxes stands at 0.25.
float PointBoxTrack::Mark(int index, int count) const {
  if (kind.evenMarks) return static_cast<float>(index + 1) / static_cast<float>(count);
  const std::vector<int> t = Thresholds();
  return std::clamp(static_cast<float>(t[static_cast<std::size_t>(index)]) / kFullPoints, 0.f, 1.f);
}

void PointBoxTrack::Draw() {
  const int now = points ? points() : 0;
  const std::vector<int> t = Thresholds();
  if (img_Bar) img_Bar->SetFill(Fill(now, t, kind.evenMarks));
  if (tex_Value) tex_Value->SetText(std::to_string(now));
  const std::vector<int>* list = states ? states() : nullptr;
  for (std::size_t i = 0; i < boxButtons.size(); ++i) {
    if (!boxButtons[i]) continue;
    // A missing list, or one shorter than the track, counts the box as not yet claimable.
    const int state = list && i < list->size() ? (*list)[i] : 0;
    const bool last = i + 1 == boxButtons.size();
    if (auto* image = boxButtons[i]->object().Get<engine::ui::Image>()) {
      image->SetSprite(state == 2 ? spriteGot : last ? spriteBigBox : spriteGet);
    }
    if (engine::Object* glow = boxButtons[i]->object().FindChild("Glow")) glow->SetActive(state == 1);
    if (engine::Object* label = boxButtons[i]->object().FindChild("Value")) {
      if (auto* text = label->Get<engine::ui::Text>()) text->SetText(std::to_string(t[i]));
    }
  }
}

// Goes by the states alone; Press also compares the points before it claims.
bool PointBoxTrack::AnyClaimable() const {
  const std::vector<int>* list = states ? states() : nullptr;
  return list && std::find(list->begin(), list->end(), 1) != list->end();
}

void PointBoxTrack::Press(int index) {
  PlaySound(Sfx::kButtonPress);
  LobbyRequest& request = *requests[static_cast<std::size_t>(index)];
  // Held before the animation, so that a second press can't start another claim while it runs.
  request.Hold();
  LobbyUIController::ClickAni(boxButtons[static_cast<std::size_t>(index)]->transform(),
                              {this, [this, index] {
                                 // Points and states are read after the animation, so the choice
                                 // rests on their values at that moment. A box in state 1 with too
                                 // few points gets the preview instead of a claim.
                                 const std::vector<int> t = Thresholds();
                                 const std::vector<int>* list = states ? states() : nullptr;
                                 const auto at = static_cast<std::size_t>(index);
                                 const bool open =
                                     list && at < list->size() && (*list)[at] == 1 && (points ? points() : 0) >= t[at];
                                 if (open) {
                                   Claim(index);
                                 } else if (!Preview(index)) {
                                   // Without a bubble there is no tween to release the request, so
                                   // it ends here.
                                   requests[at]->End();
                                 }
                               }});
}

void PointBoxTrack::Claim(int index) {
  LobbyRequest& request = *requests[static_cast<std::size_t>(index)];
  LoadingPanel::Open(true);
  request.Send(
      net::http::HttpApi::receiveActiveAward,
      [this, index](engine::Action done) {
        // The server counts boxes from 1, so index 0 is sent as 1.
        AccountManager::Instance().GetActiveAward(kind.missionType, index + 1, std::move(done));
      },
      [this, index] {
        LoadingPanel::Close();
        const auto& answer = AccountManager::Instance().GetActiveAwardData;
        const account::Reward reward =
            answer && answer->body && answer->body->reward ? *answer->body->reward : account::Reward{};
        if (kind.reason) PlayerData::AnalysisGet(reward, kind.reason);
        if (std::vector<int>* list = states ? states() : nullptr; list && index < static_cast<int>(list->size())) {
          (*list)[static_cast<std::size_t>(index)] = 2;
        }
        // Drawn once the state is 2 and before claimed runs, so the owner's callback finds both
        // the list and the picture up to date.
        Draw();
        if (claimed) claimed();
        LobbyUIController* lobby = LobbyUIController::Instance.Get();
        // Leaves before the Hold below, because without a pop-up nothing would end it.
        if (!lobby || !lobby->RewardOnLobbyPanel) return;
        // The box takes presses again once the reward pop-up has closed.
        requests[static_cast<std::size_t>(index)]->Hold();
        lobby->RewardOnLobbyPanel->OpenPanel(
            reward, {this, [this, index] { requests[static_cast<std::size_t>(index)]->End(); }});
      });
}

bool PointBoxTrack::Preview(int index) {
  const int count = static_cast<int>(boxButtons.size());
  if (kind.evenMarks && index == count - 1) return false;
  if (!showRewardTrans || !rewardTrans) return false;
  // Removes the icons of an earlier preview, which would otherwise stand beside the new ones.
  ClosePreview();
  const auto icons = RewardOnLobbyPanel::RewardIcons(PreviewReward(kind.row, index, kind.evenMarks));
  PreviewIcons(*rewardTrans, index, icons.size() == 3 ? kThreePreviewIconScale : kPreviewIconScale);
  for (const auto& icon : rewardTrans->Children()) icon->transform().SetSize(kPreviewIconSize);
  engine::Transform& pop = showRewardTrans->transform();
  const engine::Vec2 box = boxButtons[static_cast<std::size_t>(index)]->transform().AnchoredPosition();
  pop.SetAnchoredPosition({box.x, pop.AnchoredPosition().y});
  // Shrunk to nothing before it is switched on, so the first tween grows it from 0 and it doesn't
  // flash at full size.
  pop.SetLocalScale(0.f);
  showRewardTrans->SetActive(true);
  if (btn_closeRewardShow) btn_closeRewardShow->object().SetActive(true);
  // The box takes presses again once the bubble has settled.
  engine::tween::Scale(pop, 1.1f, 0.1f).OnComplete(this, [this, index] {
    engine::tween::Scale(showRewardTrans->transform(), 0.9f, 0.1f).OnComplete(this, [this, index] {
      engine::tween::Scale(showRewardTrans->transform(), 1.f, 0.1f).OnComplete(this, [this, index] {
        requests[static_cast<std::size_t>(index)]->End();
      });
    });
  });
  return true;
}

void PointBoxTrack::PreviewIcons(engine::Object& parent, int index, float scale) const {
  for (const auto& [item, amount] : RewardOnLobbyPanel::RewardIcons(PreviewReward(kind.row, index, kind.evenMarks))) {
    auto& icon = engine::Instantiate("UI/RwardItem", &parent).Require<RwardItem>();
    icon.initData(item, amount, false);
    icon.transform().SetLocalScale(scale);
  }
}

// Serves both the catcher's click and the start of Preview. The back sound depends on the catcher
// being up, so a preview opened from rest doesn't play it.
void PointBoxTrack::ClosePreview() {
  if (btn_closeRewardShow && btn_closeRewardShow->object().ActiveSelf()) PlaySound(Sfx::kButtonBack);
  if (showRewardTrans) showRewardTrans->SetActive(false);
  if (btn_closeRewardShow) btn_closeRewardShow->object().SetActive(false);
  if (!rewardTrans) return;
  const auto icons = rewardTrans->Children();
  for (auto icon = icons.rbegin(); icon != icons.rend(); ++icon) (*icon)->Destroy();
}

}  // namespace game
