/*
 * Runs the battle's display, clock, camera and pausing panels from one behaviour. LaunchUILogic
 * starts a repeating call that advances passTime, and Update compares that value with the pickup
 * and altar seconds to decide what to drop. Rewards, altars and level-ups reach their panels
 * through OpenWhenFree, a routine that waits for a free screen, stops game time and shows the
 * panel; CloseAnimation later hides it and asks whether the battle may resume. Animations here
 * that must play during such a pause run on real time. LateUpdate places the camera and, where the
 * view is clamped, the hero's bar.
 */
#include "battle/ui/ui_manager.h"

#include <fmt/core.h>

#include "battle/director/battle_kind.h"
#include "battle/director/game_manager.h"
#include "battle/director/level_manager.h"
#include "battle/entities/spawner.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"
#include "battle/ui/altar_panel.h"
#include "battle/ui/card_pool_data.h"
#include "battle/ui/game_boss_bar.h"
#include "battle/ui/lvup_controller.h"
#include "battle/ui/reward_panel.h"
#include "engine/animation/particle_system.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/analytics/analysis_manager.h"
#include "foundation/services/guide/game_guide_panel.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/state/game_data.h"
#include "foundation/state/glabol_data.h"
#include "foundation/state/player_data.h"
#include "foundation/state/reconnection_data.h"
#include "foundation/tables/Template/static_buff_data.h"
#include "foundation/tables/Template/static_weapon_attribute.h"
#include "foundation/tables/tab_get.h"

namespace game {

REGISTER_BEHAVIOUR(UIManager);

namespace {

/// The first battle's opening call, a row of the language table.
constexpr int kFirstBattleCall = 1089;
// Scale of the visible stick; ControlJoystickShow goes back to this value after hiding it with a
// scale of zero.
constexpr float kJoystickShown = 3.f;
/// Clock seconds at which the first, second and third altar appear.
constexpr int kAltarSeconds[] = {60, 240, 450};
/// Clock seconds between two free pickups (a magnet or a meat).
constexpr int kPickupSeconds = 60;
/// Experience the development key U adds.
constexpr int kDevExperience = 200;
constexpr float kCameraZ = -20.f;
// Furthest the camera may go to either side of x 0 in a corridor.
constexpr float kCorridorCameraX = 1.75f;
// A range rather than a point: x holds the lower bound and y the upper one. The same goes for the
// next constant.
constexpr engine::Vec2 kRushCameraX{-4.8f, 4.8f};
constexpr engine::Vec2 kRushCameraY{-0.5f, 0.5f};

engine::Object* MainCameraObject() {
  auto* camera = engine::render::MainCamera();
  return camera ? &camera->object() : nullptr;
}

}  // namespace

void UIManager::OnCreate() { Instance = this; }

void UIManager::OnStart() {
  if (pauseBtn) pauseBtn->onClick.Add(this, [this] { CallPauseWindow(); });
  CardPoolData::ClearList();
  CardPoolData::InitList();
  // A missing key counts like a stored 0, so a player with no entry gets the guide too.
  const int* controlGuide = PlayerData::NoviceGuide.Find("guide_control");
  if (!controlGuide || *controlGuide == 0) {
    // The tip panel waits hidden until it is opened.
    for (const engine::Ref<GameGuidePanel>& guide : engine::scenes::FindAllBehaviours<GameGuidePanel>(true)) {
      // Set before OpenPanel, so the callback is already in place should the panel use it while
      // opening.
      guide->controlJoystickShow = {this, [this](bool show) { ControlJoystickShow(show); }};
      guide->OpenPanel(MultilingualManager::GetValue(kFirstBattleCall).value_or(""), true, true, 6.f);
      // One panel is enough: the loop serves to take the first one found.
      break;
    }
  }
  killBossTimes = 0;
  expAddTimes = 0;
  platform::analytics::EventParameters parameters;
  parameters.Add("level_int", std::to_string(GameData::level_int));
  parameters.Add("level_id", std::to_string(GlabolData::CurMapID));
  parameters.Add("level_type", std::to_string(GlabolData::CurMapKind));
  VoskSingleton<AnalysisManager>::Instance().Analysis("gt_start_play", &parameters);
  if (GlabolData::CurMapKind != kBossRushKind && Spawner::Instance) Spawner::Instance->SpawnItem(1);
  // Has to come after the zeroing above, or a resumed battle would lose its boss kills.
  if (ReconnectionData::ChooseReconnect()) killBossTimes = ReconnectionData::GetValue(ReconnectEnum::ReKillBossTimes);
}

void UIManager::Update() {
  // Update runs many times within one clock second, so bonusTime remembers the second already
  // served: at 60 the first update drops an item, the rest of that second fails the last test, and
  // 120 passes again. Zero is ruled out because 0 % 60 is 0 as well.
  if (passTime != 0 && passTime % kPickupSeconds == 0 && passTime != bonusTime) {
    // The clock stands still in a boss fight, so this drops once per full minute.
    bonusTime = passTime;
    if (Spawner::Instance) Spawner::Instance->SpawnItem(0);
  }
  // An altar whose second went by unseen (a resumed battle) is never dropped, and the later ones wait for it.
  if (altarTimes < static_cast<int>(std::size(kAltarSeconds)) && passTime == kAltarSeconds[altarTimes]) {
    // Moves on to the next entry at once, so further updates in second 60 already compare with
    // 240. After the third altar the size test keeps the index inside the array.
    ++altarTimes;
    if (Spawner::Instance) Spawner::Instance->SpawnAltar();
  }
  if (engine::input::DevKeyDown("R")) OpenTreasure(1);
  if (engine::input::DevKeyDown("U") && HeroManager::Instance && HeroManager::Instance->HeroBaseProxy) {
    HeroManager::Instance->HeroBaseProxy->AddExp(kDevExperience);
  }
  if (engine::input::DevKeyDown("A")) OpenAltarPanel();
}

// Following late lets the camera use positions set during this frame's Update calls.
void UIManager::LateUpdate() { FollowCamera(); }

void UIManager::FollowCamera() {
  engine::Object* camera = MainCameraObject();
  if (!camera || !HeroManager::Instance) return;
  const engine::Vec3 hero = HeroManager::POS();
  engine::Vec3 at{hero.x, hero.y, kCameraZ};
  bool clamped = false;
  if (LevelManager::Instance && LevelManager::Instance->mapKind == LevelManager::kCorridorMap) {
    // A hero at x 3 leaves the camera at 1.75. The y is left free, so the view still travels along
    // the corridor.
    at.x = std::clamp(at.x, -kCorridorCameraX, kCorridorCameraX);
    clamped = true;
  } else if (GlabolData::CurMapKind == kBossRushKind) {
    // A rush holds both axes: a hero at (6, 2) puts the camera at (4.8, 0.5).
    at.x = std::clamp(at.x, kRushCameraX.x, kRushCameraX.y);
    at.y = std::clamp(at.y, kRushCameraY.x, kRushCameraY.y);
    clamped = true;
  }
  camera->transform().SetPosition(at);
  // With a clamped camera the hero can leave the middle of the view, so the bar has to be placed
  // from the hero's world position. This must follow the camera's move, because the conversion
  // reads where the camera stands.
  if (!clamped || !barGO) return;
  if (const engine::Object* parent = barGO->Parent()) {
    barGO->transform().SetAnchoredPosition(WorldToUGUIPosition(*parent, hero));
  }
}

void UIManager::OnQuit() {
  platform::analytics::EventParameters parameters;
  parameters.Add("time", std::to_string(static_cast<long long>(engine::game_time::RealNow())));
  VoskSingleton<AnalysisManager>::Instance().Analysis("Event_GameRunTime", &parameters);
}

// No separate counter is kept here: the number is parsed from the label's text, and is 0 without a
// label.
int UIManager::DeadNum() const { return deadText ? engine::ParseInt(deadText->GetText()) : 0; }

std::string UIManager::FinalTime() const { return timeText ? timeText->GetText() : std::string(); }

// `num` is the new total, not an increment, as it replaces the text.
void UIManager::EnemyDead(int num) {
  if (deadText) deadText->SetText(std::to_string(num));
}

// The bar shows progress within the current level: 30 of 120 fills a quarter. `lvupExp` is a
// divisor and must be above zero.
void UIManager::AddExp(int curExp, int lvupExp, int curLv, int /*lastLvNeedExp*/, bool lvup) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(Sfx::kExpGain);
  ++expAddTimes;
  if (expBar) expBar->SetFill(static_cast<float>(curExp) / static_cast<float>(lvupExp));
  // The hero starts at level 1: the count of level-ups taken, plus one.
  if (lvText) lvText->SetText(std::to_string(curLv + 1));
  if (!lvup) return;
  // Time stops here already, so the battle does not run on while the panel waits for its turn.
  engine::game_time::SetScale(0.f);
  if (HeroManager::Instance && HeroManager::Instance->HeroBaseProxy) HeroManager::Instance->HeroBaseProxy->LvUp();
  // Each level-up starts its own routine, so two in quick succession give two panels, the second
  // after the first has closed.
  StartRoutine(OpenWhenFree([this] { OpenLvUpPanel(); }));
}

// The bar is full when the mana equals the skill's cost, so 15 of a cost of 30 fills half. The
// cost comes from the hero, and without one the bar keeps its last fill.
void UIManager::RefreshMana(int curMana) {
  if (!manaBar || !HeroManager::Instance || !HeroManager::Instance->HeroBaseProxy) return;
  manaBar->SetFill(static_cast<float>(curMana) / static_cast<float>(HeroManager::Instance->HeroBaseProxy->SkillCost()));
}

// The bar's tween doubles as the skill's timer: the callback runs when the fill arrives at 0.
// Linear easing keeps the remaining fill in step with the remaining time, so a full bar over 10
// seconds is half empty after 5.
void UIManager::ManaDownToZero(engine::Action onDownFinish) {
  const float seconds = HeroManager::Instance ? HeroManager::Instance->SkillSustainTime : 0.f;
  if (!manaBar) {
    // No bar to run down, but the skill still ends when its time is up.
    CallAfter("manaDown", seconds, [done = std::move(onDownFinish)] { done(); });
    return;
  }
  // The tween holds its own reference and tests it at each step, since the image may be gone
  // before the time is up.
  engine::Ref<engine::ui::Image> bar = manaBar;
  engine::tween::To(
      this, [bar] { return bar ? bar->Fill() : 0.f; },
      [bar](const float& fill) {
        if (bar) bar->SetFill(fill);
      },
      0.f, seconds)
      .Ease(engine::Ease::Linear)
      .OnComplete(std::move(onDownFinish));
}

void UIManager::SetHeroIcon(const std::string& sprite) {
  if (GameBossBar) GameBossBar->SetHeroIcon(sprite);
}

void UIManager::LaunchUILogic() {
  // A resumed battle's clock is restored by the director.
  if (!ReconnectionData::ChooseReconnect()) passTime = 0;
  BeginCountDown();
}

// Starts the hub's clock together with the director's. OnBossDead calls openCount instead, which
// restarts the hub's clock without another LaunchClock.
void UIManager::BeginCountDown() {
  openCount();
  if (LevelManager::Instance) LevelManager::Instance->LaunchClock();
}

void UIManager::openCount() {
  // Lifted before the call is scheduled, because countDownOneSec counts nothing while the lock is
  // set.
  timeLock = false;
  CallEvery("countDownOneSec", 0.f, 1.f, &UIManager::countDownOneSec);
}

void UIManager::stopCount() {
  // The lock backs up the cancel: a tick that still arrives leaves passTime alone.
  timeLock = true;
  Cancel("countDownOneSec");
}

void UIManager::countDownOneSec() {
  if (timeLock) return;
  ++passTime;
  if (timeText) timeText->SetText(MappingTimeString());
  // The clock stops for good at the battle's length: every timer and delayed call of the hub goes.
  if (passTime >= GameManager::GameTotalTime) CancelAll();
}

// 125 gives "02:05". The width of two is a minimum, so 6000 gives "100:00".
std::string UIManager::MappingTimeString() const {
  const int minutes = passTime / 60;
  const int seconds = passTime % 60;
  return fmt::format("{:02}:{:02}", minutes, seconds);
}

void UIManager::ControlWaring(bool flag) {
  if (warningGO) warningGO->SetActive(flag);
}

void UIManager::ControlJoystickShow(bool show) {
  // Hidden by scale, so the stick keeps its object and its last vector.
  if (joystickScriptTrans) {
    joystickScriptTrans->transform().SetLocalScale(show ? engine::Vec3{kJoystickShown, kJoystickShown, 1.f}
                                                        : engine::Vec3{0.f, 0.f, 0.f});
  }
}

// Unlike OpenAltarPanel, this does not stop time itself; the battle runs on until the routine
// finds the screen free.
void UIManager::OpenTreasure(int result) {
  StartRoutine(OpenWhenFree([this, result] { OpenRewardPanel(result); }));
}

void UIManager::OpenAltarPanel() {
  engine::game_time::SetScale(0.f);
  StartRoutine(OpenWhenFree([this] { OpenAltar(); }));
}

// `open` must have its panel active by the time it returns, and the panel must be one that
// HasPanelActive checks. Otherwise the test at the end takes it for nothing to show and restarts
// the battle behind it.
engine::Routine UIManager::OpenWhenFree(std::function<void()> open) {
  // Opening a panel shows it at once, so waiting openers resume one at a time.
  co_await engine::WaitUntil([this] { return !HasPanelActive() && !BattleHeld(); });
  // A panel that waited behind another one opens over a running battle: it pauses it again.
  engine::game_time::SetScale(0.f);
  ControlJoystickShow(false);
  open();
  // A panel with nothing to show, or none in the scene, leaves the battle to go on.
  if (!HasPanelActive()) {
    // Goes back to the battle's own speed, which need not be 1.
    engine::game_time::SetScale(GlabolData::GameTimeScale);
    ControlJoystickShow(true);
  }
}

bool UIManager::HasPanelActive() const {
  const auto shown = [](const auto& panel) {
    // Some panels are held as plain objects and others as behaviours sitting on one, and the two
    // reach ActiveSelf differently, so the branch is picked at compile time. decay_t strips the
    // const reference that decltype reports for the parameter.
    if constexpr (std::is_same_v<std::decay_t<decltype(panel)>, engine::Ref<engine::Object>>) {
      return panel && panel->ActiveSelf();
    } else {
      return panel && panel->object().ActiveSelf();
    }
  };
  // An empty reference counts as not shown. The revive dialog and the end of the battle are left
  // to BattleHeld, so a new pausing panel belongs in this list.
  return shown(lvupGO) || shown(occupationGO) || shown(altarGO) || shown(rewardPanel) || shown(pausePanelGO);
}

// Opens at once instead of going through OpenWhenFree. While it is up, HasPanelActive keeps the
// waiting panels back.
void UIManager::CallPauseWindow() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(Sfx::kButtonPress);
  engine::game_time::SetScale(0.f);
  if (!pausePanelGO) return;
  pausePanelGO->transform().SetLocalScale(0.f);
  pausePanelGO->SetActive(true);
  // Game time stands at zero here, so a tween on game time would make no progress; RealTime lets
  // the window grow during the pause.
  engine::tween::Scale(pausePanelGO->transform(), 1.f, 0.25f).RealTime();
}

// Activates the whole panel but grows just the child at `index`, which must exist. `act` may be
// empty and runs once the growth has ended.
void UIManager::OpenAnimation(engine::Object& temp, int index, std::function<void()> act) {
  engine::Object& child = temp.Child(index);
  // Shrunk before anything is activated, so the child is not seen at full size first.
  child.transform().SetLocalScale(0.f);
  temp.SetActive(true);
  child.SetActive(true);
  engine::tween::Scale(child.transform(), 1.f, 0.3f)
      .Ease(engine::Ease::OutBack)
      .RealTime()
      .OnComplete(this, [act = std::move(act)] {
        if (act) act();
      });
}

void UIManager::CloseAnimation(engine::Object& temp, int index) {
  // The callback runs after this method has returned, so it keeps a testable reference rather than
  // the parameter.
  engine::Ref<engine::Object> panel = &temp;
  engine::tween::Scale(temp.Child(index).transform(), 0.f, 0.25f).RealTime().OnComplete(this, [this, panel] {
    if (panel) panel->SetActive(false);
    // Must follow the deactivation, since a panel that is still active would count as open and
    // hold the battle.
    ResumeWhenFree();
  });
}

void UIManager::BtnAnimation(engine::Transform& trans, std::function<void()> act) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(Sfx::kButtonPress);
  // The action waits for the punch to end, so the press is seen before its effect. Real time keeps
  // buttons working on panels that pause the battle.
  engine::tween::PunchScale(trans, 0.1f, 0.1f, 1, 1.f).RealTime().OnComplete(this, [act = std::move(act)] {
    if (act) act();
  });
}

// A weapon's Formula is compared whole, as a single buff id, whereas HasWeaponMatch splits a
// buff's Formula into several weapon ids.
bool UIManager::HasBuffMatch(std::string_view weaponId) const {
  if (!HeroManager::Instance) return false;
  const auto* weapon =
      Template::static_weapon_attribute::Tables.Find(TabGet::Get_static_Weapon_attribute_ORDERID(weaponId));
  if (!weapon) return false;
  for (const LvupItem& buff : HeroManager::Instance->HeroBuffs) {
    // Held buffs are LvupItem entries like the weapons, so a buff's id also sits in WeaponID.
    if (buff.WeaponID == weapon->Formula) return true;
  }
  return false;
}

// Lists the held weapons that the buff's formula names, in the formula's order and each followed
// by a bar: "a|b" with b and a held gives "a|b|". The result is empty when the buff is unknown or
// nothing matches.
std::string UIManager::HasWeaponMatch(std::string_view buffId) const {
  std::string matched;
  const auto* buff = Template::static_buff_data::Tables.Find(TabGet::Get_static_buff_data_ORDERID(buffId));
  if (!buff || !HeroManager::Instance) return matched;
  for (const std::string& part : engine::Split(buff->Formula, '|')) {
    for (const LvupItem& weapon : HeroManager::Instance->HeroWeapons) {
      if (weapon.WeaponID == part) matched += weapon.WeaponID + "|";
    }
  }
  return matched;
}

// Goes from world to frame, then to a 0 to 1 share of the frame, then to the rectangle measured
// from its middle. In a 1000 by 2000 frame the point (250, -500) becomes (0.75, 0.25), which on a
// 500 by 1000 rectangle is (125, -250).
engine::Vec2 UIManager::WorldToUGUIPosition(const engine::Object& canvasRect, engine::Vec3 worldPosition) {
  const engine::Vec2 size = canvasRect.transform().Size();
  const engine::Vec2 frame = engine::ui::Canvas::FrameSize();
  const auto* camera = engine::render::MainCamera();
  const engine::render::Camera view = camera ? engine::render::Camera::World(engine::XY(camera->transform().Position()),
                                                                             camera->orthographicSize, frame)
                                             : engine::render::Camera::Interface(frame);
  // The canvas's origin is the frame's middle.
  const engine::Vec2 canvas = view.ToCanvas(engine::XY(worldPosition));
  const engine::Vec2 viewport{canvas.x / frame.x + 0.5f, canvas.y / frame.y + 0.5f};
  return {viewport.x * size.x - size.x / 2.f, viewport.y * size.y - size.y / 2.f};
}

// Qualities 10, 20 and 30 stand alone, while from 40 on three neighbouring values share a tier: 41
// gives index 3 and 43 gives none. Type 1 takes its picture from spriteQualityBg, other types from
// spriteEquipTypeIconBg.
std::string UIManager::GetQualityTypeSpriteBg(int type, int qualityType) const {
  int index = -1;
  if (qualityType == 10)
    index = 0;
  else if (qualityType == 20)
    index = 1;
  else if (qualityType == 30)
    index = 2;
  else if (qualityType >= 40 && qualityType <= 42)
    index = 3;
  else if (qualityType >= 50 && qualityType <= 52)
    index = 4;
  else if (qualityType >= 60 && qualityType <= 62)
    index = 5;
  const std::vector<std::string>& sprites = type == 1 ? spriteQualityBg : spriteEquipTypeIconBg;
  // Catches both a quality without a tier, still at -1, and a list holding fewer pictures than
  // there are tiers.
  if (index < 0 || index >= static_cast<int>(sprites.size())) return {};
  return sprites[static_cast<std::size_t>(index)];
}

}  // namespace game
