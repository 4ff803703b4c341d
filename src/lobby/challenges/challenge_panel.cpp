/*
 * Turns the cached challenge state into three level rows and leads a tap on a row to a battle or a
 * sweep. Opening copies the listed levels into the two flag arrays, from which the rows are then
 * unlocked. A tap holds its own request, plays the click animation and tests the chances before a
 * battle or sweep is asked for. Success lowers the cached count that this panel and the challenge
 * screen both display. Level numbers `n` run from 1, list and array indices from 0.
 */
#include "lobby/challenges/challenge_panel.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/services/guide/guide_manager.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/tables/Template/static_level_data.h"
#include "lobby/challenges/challenge_battle.h"
#include "lobby/challenges/challenge_view.h"
#include "lobby/challenges/pop_in.h"
#include "lobby/shell/cached_record.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/reward_on_lobby_panel.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(ChallengePanel);

namespace {

constexpr const char* kGuide = "guide_goldchallenge";

AccountManager& Account() { return AccountManager::Instance(); }

/// The cached challenge state, which starts and sweeps lower locally.
account::ChallengeBody* Challenge() {
  // The pointer leads into the account manager's own record, so a write through it changes what
  // the counters read next. It is null while there is no answer or the answer has no body.
  auto& answer = Account().ChallengeData;
  return answer && answer->body ? &*answer->body : nullptr;
}

void UseChance() {
  // Keeps the cached count in step without another fetch: 3 becomes 2, and 0 stays 0. Without a
  // cached state nothing happens.
  if (account::ChallengeBody* body = Challenge()) body->goldLevel = std::max(0, body->goldLevel - 1);
}

void PlayPress() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(Sfx::kButtonPress);
}

// An index outside the list gives null, so a scene that fills in fewer than three entries is
// simply skipped by callers that test the result.
template <class T>
T* Nth(const std::vector<engine::Ref<T>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].Get() : nullptr;
}

}  // namespace

void ChallengePanel::OnCreate() {
  LobbyPopup::OnCreate();
  for (int i = 0; i < kLevels; ++i) {
    const int n = i + 1;
    const auto index = static_cast<std::size_t>(i);
    // Only a button that exists is bound. The press handlers depend on this, since they use their
    // button without testing it.
    if (engine::ui::Button* start = Nth(btn_challenge, i)) startPress[index].Bind(start, [this, n] { PressStart(n); });
    if (engine::ui::Button* sweep = Nth(btn_sweep, i)) sweepPress[index].Bind(sweep, [this, n] { PressSweep(n); });
  }
}

void ChallengePanel::OpenPanel() {
  PopIn(*this, {btn_Close}, [] {
    if (GuideManager::Self) GuideManager::Self->GuideStepAction(kGuide, 2);
  });
  // Cleared first, so that a level absent from the current answer does not keep its flag from an
  // earlier opening.
  levelIsLock.fill(0);
  levelSweep.fill(0);
  if (const account::ChallengeBody* body = Challenge()) {
    // Entry i is gold level i + 1; a longer list than the three levels is cut.
    const auto& levels = Listed(body->LevelData);
    for (std::size_t i = 0; i < std::min<std::size_t>(levels.size(), kLevels); ++i) {
      // Being listed is what opens a level. Two entries with results 1 and 0 give `levelIsLock` 1,
      // 1, 0 and `levelSweep` 1, 0, 0, so only the first level offers a sweep.
      levelIsLock[i] = 1;
      levelSweep[i] = levels[i].gameResult;
    }
  }
  // Reads the two arrays, so it has to follow the loop that fills them.
  Lock();
  RefreshView();
}

void ChallengePanel::Lock() {
  for (int i = 0; i < kLevels; ++i) {
    const auto index = static_cast<std::size_t>(i);
    if (levelIsLock[index] != 1) continue;
    if (engine::ui::Image* image = Nth(levelMaterial, i)) image->material = engine::render::Material::Normal;
    if (engine::ui::Button* start = Nth(btn_challenge, i)) start->SetActive(true);
    // Set either way for an open level, so a sweep button left visible is hidden when the result
    // is not 1.
    if (engine::ui::Button* sweep = Nth(btn_sweep, i)) sweep->SetActive(levelSweep[index] == 1);
    if (engine::Object* lock = Nth(lockIcon, i)) lock->SetActive(false);
  }
}

void ChallengePanel::RefreshView() {
  if (tex_chance) ChallengeView::ShowChances(*tex_chance);
}

int ChallengePanel::LevelIdOf(int n) const {
  // With the first row at 11, level 1 reads row 11 and level 3 reads row 13.
  return Template::static_level_data::Tables[kFirstLevelRow + n - 1].LevelId;
}

bool ChallengePanel::NoChances(LobbyRequest& press) {
  // False lets the caller go on with the press untouched; after true the press is already over and
  // the caller must return.
  if (ChallengeView::ChancesLeft() > 0) return false;
  if (LobbyUIController::Instance) {
    // A missing language row gives an empty toast text.
    LobbyUIController::Instance->OpenOtherTip(MultilingualManager::GetValue(kNoChancesText).value_or(""));
  }
  // A refused press sends nothing, so no answer would ever give the button back.
  press.End();
  return true;
}

void ChallengePanel::PressStart(int n) {
  // A reference to a member of the panel, which the animation's callback uses later; that callback
  // is tied to the panel as its owner.
  LobbyRequest& press = startPress[static_cast<std::size_t>(n - 1)];
  press.Hold();
  engine::ui::Button* button = Nth(btn_challenge, n - 1);
  LobbyUIController::ClickAni(button->transform(), {this, [this, n, &press] {
                                                      // The first level finishes the challenge's tutorial first.
                                                      if (n != 1 || !GuideManager::Self) {
                                                        // Levels 2 and 3, or a lobby without a guide
                                                        // manager, need no tutorial step and start at once.
                                                        StartLevel(n);
                                                        return;
                                                      }
                                                      // One request object serves two calls in turn: the
                                                      // battle is started from the handler of the
                                                      // tutorial's answer, so the tutorial is recorded
                                                      // first.
                                                      press.Send(
                                                          net::http::HttpApi::noviceGuide,
                                                          [](engine::Action done) {
                                                            GuideManager::Self->CompleteGuide(kGuide, std::move(done));
                                                          },
                                                          [this, n] { StartLevel(n); });
                                                    }});
}

void ChallengePanel::StartLevel(int n) {
  LobbyRequest& press = startPress[static_cast<std::size_t>(n - 1)];
  PlayPress();
  // Tested after the animation and any tutorial call, so it sees the count as it stands just
  // before the start.
  if (NoChances(press)) return;
  // The chance is spent only once the battle is sure to load.
  StartChallengeBattle(press, kGoldKind, LevelIdOf(n), n, [] { UseChance(); });
}

void ChallengePanel::PressSweep(int n) {
  LobbyRequest& press = sweepPress[static_cast<std::size_t>(n - 1)];
  press.Hold();
  engine::ui::Button* button = Nth(btn_sweep, n - 1);
  LobbyUIController::ClickAni(
      button->transform(), {this, [this, n, &press] {
                              PlayPress();
                              if (NoChances(press)) return;
                              // Worked out here so that the send handler carries just the number
                              // and not the panel.
                              const int level = LevelIdOf(n);
                              press.Send(
                                  net::http::HttpApi::sweepGoldLevel,
                                  [level](engine::Action done) { Account().SweepGoldLevel(level, std::move(done)); },
                                  [this] {
                                    // Comes before both refreshes below, so that they show the
                                    // lowered count.
                                    UseChance();
                                    const auto* swept = Cached(Account().SweepGoldLevelData);
                                    // The reward window needs the cached answer, its reward and a
                                    // lobby. If one of them is lacking, the chance is still used
                                    // and the counters are still rewritten.
                                    if (swept && swept->reward && LobbyUIController::Instance &&
                                        LobbyUIController::Instance->RewardOnLobbyPanel) {
                                      LobbyUIController::Instance->RewardOnLobbyPanel->OpenPanel(*swept->reward, 0, {});
                                    }
                                    // The screen has a counter of its own, which does not follow
                                    // the panel's.
                                    if (ChallengeView* view = ChallengeView::Instance()) {
                                      view->RefreshView();
                                    }
                                    RefreshView();
                                  });
                            }});
}

}  // namespace game
