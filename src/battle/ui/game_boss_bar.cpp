/*
 * Turns battle seconds into positions on the bar. OnStart adds up the level's rows once into the
 * total and the boss times; Update then draws by map kind, reading the clock from UIManager and
 * the boss state from LevelManager. thisTime holds the last second drawn, so the bar's fill is
 * recomputed only when the second changes. A boss rush uses none of these sums and goes by the
 * boss index alone.
 */
#include "battle/ui/game_boss_bar.h"

#include "battle/director/battle_kind.h"
#include "battle/director/level_manager.h"
#include "battle/ui/ui_manager.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/state/glabol_data.h"
#include "foundation/state/reconnection_data.h"

namespace game {

REGISTER_BEHAVIOUR(GameBossBar);

namespace {
constexpr float kArrowY = 25.f;
constexpr float kTrackStart = -300.f;
constexpr float kTrackEnd = 278.f;
// The midpoint of the track: (-300 + 278) / 2.
constexpr float kRushMiddle = -11.f;
/// In a boss rush the boss's health hangs this far under the progress bar.
constexpr float kRushBossBarDrop = 100.f;

void SetX(const engine::Ref<engine::Object>& object, float x) {
  if (!object) return;
  const engine::Vec2 at = object->transform().AnchoredPosition();
  object->transform().SetAnchoredPosition({x, at.y});
}

void ShowParent(const engine::Behaviour* widget) {
  if (widget && widget->object().Parent()) widget->object().Parent()->SetActive(true);
}
}  // namespace

float GameBossBar::MarkerX(int t) const {
  return 578.f / static_cast<float>(totalTime) * static_cast<float>(t) - 300.f;
}

void GameBossBar::PlaceArrow(float x) {
  if (Arrow) Arrow->transform().SetAnchoredPosition({x, kArrowY});
}

void GameBossBar::OnStart() {
  if (Img_Num) Img_Num->object().SetActive(false);
  UIManager* hub = UIManager::Instance.Get();
  // A rush returns before the sums, so totalTime and bossCount stay 0.
  if (GlabolData::CurMapKind == kBossRushKind) {
    if (Boss3) {
      Boss3->SetActive(true);
      SetX(&Boss3->Child(0), kTrackStart);
      SetX(&Boss3->Child(1), kRushMiddle);
    }
    if (hub && hub->bossHpGO) hub->bossHpGO->SetActive(true);
    return;
  }
  const auto& rows = LevelManager::Instance->LogKeepers();
  for (const LogKeeper& row : rows) {
    // The row's time is added before the boss test, so a boss time is the end of its row: rows of
    // 60, 60 and 60 with the boss in the second give 120. A third boss is only counted, without a
    // time of its own.
    totalTime += row.KeepTime;
    if (row.eventWave > 0) {
      if (boss1Time == 0) {
        boss1Time = totalTime;
      } else if (boss2Time == 0) {
        boss2Time = totalTime;
      }
      ++bossCount;
    }
  }
  // Outside gold battles the last row is left out, so the bar is full when that row begins.
  if (GlabolData::CurMapKind != kGoldKind && !rows.empty()) totalTime -= rows.back().KeepTime;
  if (Boss2) Boss2->SetActive(bossCount == 2);
  if (Boss3) Boss3->SetActive(bossCount == 3);
  PlaceArrow(kTrackStart);
  // The last marker of each set keeps its layout place: the arrow stands at the end during the last boss.
  if (bossCount == 2 && Boss2) SetX(&Boss2->Child(0), MarkerX(boss1Time));
  if (bossCount == 3 && Boss3) {
    SetX(&Boss3->Child(0), MarkerX(boss1Time));
    SetX(&Boss3->Child(1), MarkerX(boss2Time));
  }
  // After a reconnect the clock may already be past 0, so the arrow starts at its second and not
  // at the left end.
  if (ReconnectionData::ChooseReconnect() && hub) PlaceArrow(MarkerX(hub->passTime));
  if (GlabolData::CurMapKind == kGoldKind && Img_Bar) Img_Bar->transform().SetSizeDelta({598.5f, 25.95f});
  countdown = totalTime - 5;
}

void GameBossBar::Update() {
  if (!UIManager::Instance || !LevelManager::Instance) return;
  switch (GlabolData::CurMapKind) {
    case kGoldKind: UpdateGold(); break;
    case kBossRushKind: UpdateRush(); break;
    default: UpdateStory(); break;
  }
}

void GameBossBar::UpdateStory() {
  const int passTime = UIManager::Instance->passTime;
  const LevelManager& director = *LevelManager::Instance;
  if (passTime != thisTime && totalTime > 0) {
    thisTime = passTime;
    int t = passTime;
    // The arrow waits at a boss's marker until that boss is dead.
    if (director.BossIndex == 0) t = std::min(t, boss1Time);
    if (director.BossIndex == 1) t = std::min(t, boss2Time);
    const float fill = static_cast<float>(t) / static_cast<float>(totalTime);
    if (Img_Bar) Img_Bar->SetFill(fill);
    // Close to the end the arrow snaps to the last place: second 595 of 600 fills 0.992 and puts
    // it at 278 instead of about 273.
    PlaceArrow(fill >= 0.99f ? kTrackEnd : MarkerX(t));
  }
  // Runs every frame, not only on a new second, so that the arrow jumps to the boss's marker as
  // soon as the fight begins. From the third boss on it stands at the end.
  if (director.isBossFight && totalTime > 0) {
    const int at = director.BossIndex == 0 ? boss1Time : director.BossIndex == 1 ? boss2Time : totalTime;
    PlaceArrow(MarkerX(at));
  }
}

void GameBossBar::UpdateGold() {
  const int passTime = UIManager::Instance->passTime;
  // The fill tested is the one from the previous drawing, so the second that fills the bar still
  // passes once and hides the last digit below.
  if (!Img_Bar || Img_Bar->Fill() >= 1.f || passTime == thisTime || totalTime <= 0) return;
  thisTime = passTime;
  Img_Bar->SetFill(static_cast<float>(passTime) / static_cast<float>(totalTime));
  // The wider gold bar runs to 300.
  PlaceArrow(600.f / static_cast<float>(totalTime) * static_cast<float>(passTime) - 300.f);
  if (!Img_Num) return;
  // With a totalTime of 300, countdown is 295 and seconds 295 to 299 show sprites 0 to 4.
  const bool counting = thisTime >= countdown && thisTime <= countdown + 4;
  Img_Num->object().SetActive(counting);
  // Before the countdown the difference is negative and wraps to a huge index; it is used only
  // after counting has been tested.
  const std::size_t digit = static_cast<std::size_t>(thisTime - countdown);
  if (counting && digit < numSprites.size()) Img_Num->SetSprite(numSprites[digit]);
}

void GameBossBar::UpdateRush() {
  const int round = LevelManager::Instance->BossIndex;
  const struct {
    float x;
    float fill;
  } kRounds[] = {{kTrackStart, 0.f}, {kRushMiddle, 0.5f}, {kTrackEnd, 1.f}};
  // Any other index leaves the arrow and the fill where they were.
  if (round >= 0 && round < 3) {
    PlaceArrow(kRounds[round].x);
    if (Img_Bar) Img_Bar->SetFill(kRounds[round].fill);
  }
  UIManager& hub = *UIManager::Instance;
  if (hub.bossHpGO) {
    hub.bossHpGO->SetActive(true);
    const float y = transform().LocalPosition().y;
    hub.bossHpGO->transform().SetLocalPosition(engine::Vec3{-18.f, y - kRushBossBarDrop, 0.f});
  }
  ShowParent(hub.lvText.Get());
  ShowParent(hub.expBar.Get());
}

void GameBossBar::StartAni(int bossIndex) {
  if (bossIndex < 0) return;
  // Every count but 2 takes Boss3, including the 0 of a boss rush.
  const engine::Ref<engine::Object>& set = bossCount == 2 ? Boss2 : Boss3;
  if (!set || bossIndex >= set->ChildCount()) return;
  getTra = &set->Child(bossIndex);
  // The loop has no end of its own; StopAni has to be called to finish it.
  tweener =
      engine::tween::PunchScale(getTra->transform(), 0.2f, 0.2f, 1, 1.f).RealTime().Loops(-1, engine::LoopType::Yoyo);
}

void GameBossBar::StopAni() {
  tweener.Kill();
  // A tween killed halfway leaves the marker at an in-between size, so its scale is set back by
  // hand.
  if (getTra) getTra->transform().SetLocalScale(1.f);
}

void GameBossBar::SetHeroIcon(const std::string& sprite) {
  if (Img_ManaIcon) Img_ManaIcon->SetSprite(sprite);
}

}  // namespace game
