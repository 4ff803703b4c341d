// The staging of boss fights: the warning, the boss health bar, the fenced arena that keeps the hero near the boss,
// the boss itself, the bar's reaction to damage, the boss's death, and a boss rush's round intros.
#include <fmt/core.h>

#include "battle/director/battle_kind.h"
#include "battle/director/boss_factory.h"
#include "battle/director/bosses/boss4.h"
#include "battle/director/bosses/boss_base.h"
#include "battle/director/camera_mover.h"
#include "battle/director/level_manager.h"
#include "battle/entities/spawner.h"
#include "battle/heroes/hero_manager.h"
#include "battle/ui/game_boss_bar.h"
#include "battle/ui/ui_manager.h"
#include "engine/animation/particle_system.h"
#include "engine/ecs/world.h"
#include "engine/render/drawable.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/logging/game_debug.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/state/glabol_data.h"
#include "foundation/tables/Template/static_boss_attribute.h"

namespace game {

namespace {

constexpr float kIntroSeconds = 3.f;
constexpr int kIntroSteps = 10;
constexpr float kFenceStep = 0.35f;
constexpr float kFenceZ = -1.f;
/// An open map's arena: this far either side of the boss and above and below the hero.
constexpr float kArenaHalfWidth = 5.6f;
constexpr float kArenaHalfHeight = 4.f;
/// A corridor's arena: the corridor's width and this far above and below the hero, fenced by this many post pairs.
constexpr float kCorridorArenaHalfHeight = 3.f;
constexpr int kCorridorFencePairs = 19;
/// A boss comes in this far above the hero (or the world's middle in a rush), its entrance effect a little under it.
constexpr float kBossAbove = 1.5f;
constexpr float kEntranceBelow = 0.5f;
/// The second boss of a rush round stands this far right of the first.
constexpr float kRushPartnerX = 2.f;
/// Hits without a pause after which the preview bar stops waiting and catches up.
constexpr int kPreviewPatience = 10;
/// Fill units a second.
constexpr float kPreviewSpeed = 0.25f;

void PlaySound(int id) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(id);
}

void PlayMusic(int index) {
  if (SoundManager::Instance) SoundManager::Instance->PlayBGM(index);
}

engine::Ref<engine::ui::Image> FillOf(const engine::Ref<engine::ui::Image>& image, float fill) {
  if (image) image->SetFill(fill);
  return image;
}

}  // namespace

void UIManager::StartIntroTween(std::function<void()> onEnd) {
  introTweenValue = 0;
  engine::tween::To(this, &UIManager::introTweenValue, kIntroSteps, kIntroSeconds)
      .OnStart(this,
               [this] {
                 if (bossComingGO) {
                   bossComingGO->object().SetActive(true);
                   bossComingGO->Play();
                 }
               })
      .OnComplete(this, [this, onEnd = std::move(onEnd)] {
        if (bossComingGO) bossComingGO->object().SetActive(false);
        if (bossComingGO2) bossComingGO2->SetActive(true);
        onEnd();
      });
}

void UIManager::BossAppearUI(int bossID, float strength) {
  BossStrength = strength;
  PlaySound(Sfx::kVictory);
  if (GameBossBar && LevelManager::Instance) GameBossBar->StartAni(LevelManager::Instance->BossIndex);
  curBossID = bossID;
  stopCount();
  StartIntroTween([this] { CallAfter("BossUIFinish", 2.f, &UIManager::BossUIFinish); });
}

void UIManager::ShowBossBar(int bossID) {
  bossFight = true;
  PlayMusic(Bgm::kBoss);
  FillOf(hpImage, 0.f);
  FillOf(hpPreviewImage, 0.f);
  if (bossHpGO) bossHpGO->SetActive(true);
  ControlTopUI(false);
  if (nameText) {
    const auto& boss = Template::static_boss_attribute::Tables[bossID];
    nameText->SetText(MultilingualManager::LID == 1 ? boss.ChineseName : boss.EnglishName);
  }
  if (!hpImage) return;
  engine::Ref<engine::ui::Image> bar = hpImage;
  engine::Ref<engine::ui::Image> preview = hpPreviewImage;
  engine::tween::To(
      this, [bar] { return bar ? bar->Fill() : 0.f; },
      [bar](const float& fill) {
        if (bar) bar->SetFill(fill);
      },
      1.f, 2.f)
      .OnComplete(this, [preview] { FillOf(preview, 1.f); });
}

void UIManager::BossUIFinish() {
  ShowBossBar(curBossID);
  if (Spawner::Instance) Spawner::Instance->ClearAllEnemies();
  CallAfter("delayControl", 0.5f, &UIManager::delayControl);
}

void UIManager::delayControl() {
  CallAfter("bossAppear", 1.5f, &UIManager::bossAppear);
  CallAfter("playBossAppearFx", 1.5f, &UIManager::playBossAppearFx);
}

void UIManager::bossAppear() {
  if (bossComingGO2) bossComingGO2->SetActive(false);
  const engine::Vec3 hero = HeroManager::POS();
  bossFightMidPoint = hero;
  const bool corridor = LevelManager::Instance && LevelManager::Instance->mapKind == LevelManager::kCorridorMap;
  bossPos = {corridor ? 0.f : hero.x, hero.y + kBossAbove, 0.f};
  PlayEntrance();
}

void UIManager::PlayEntrance() {
  if (!bossAppearFx) return;
  bossAppearFx->transform().SetPosition(engine::Vec3{bossPos.x, bossPos.y - kEntranceBelow, 0.f});
  bossAppearFx->Play();
}

std::vector<float> UIManager::FencePosts(float from, float to) {
  // Every 0.35 units from the lower or left corner, each post reckoned from the corner, not from the last post; the
  // line ends after its first post at or past the far corner.
  std::vector<float> posts;
  for (int k = 0;; ++k) {
    const float at = from + static_cast<float>(k) * kFenceStep;
    posts.push_back(at);
    if (!(at < to)) return posts;
  }
}

void UIManager::BuildArena(bool sides) {
  Spawner& spawner = *Spawner::Instance;
  for (const float x : FencePosts(Limit1.x, Limit2.x)) {
    spawner.SpawnFence({x, Limit1.y, kFenceZ});
    spawner.SpawnFence({x, Limit2.y, kFenceZ});
  }
  if (sides) {
    for (const float y : FencePosts(Limit1.y, Limit2.y)) {
      spawner.SpawnFence({Limit1.x, y, kFenceZ});
      spawner.SpawnFence({Limit2.x, y, kFenceZ});
    }
  }
  if (JoystickMover* mover = CameraMover()) mover->SetLimit(Limit1, Limit2);
}

void UIManager::playBossAppearFx() {
  const engine::Vec3 hero = HeroManager::POS();
  const bool open = LevelManager::Instance && LevelManager::Instance->mapKind == LevelManager::kOpenMap;
  if (open) {
    FenceOpenArena();
  } else {
    Limit1 = {-LevelManager::kCorridorHalfWidth, hero.y - kCorridorArenaHalfHeight};
    Limit2 = {LevelManager::kCorridorHalfWidth, hero.y + kCorridorArenaHalfHeight};
    // Pairs across the corridor, the top one of each first; none on the sides.
    for (int k = 0; k < kCorridorFencePairs; ++k) {
      const float x = -LevelManager::kCorridorHalfWidth + static_cast<float>(k) * kFenceStep;
      Spawner::Instance->SpawnFence({x, Limit2.y, kFenceZ});
      Spawner::Instance->SpawnFence({x, Limit1.y, kFenceZ});
    }
    if (JoystickMover* mover = CameraMover()) mover->SetLimit(Limit1, Limit2);
  }
  const auto& row = Template::static_boss_attribute::Tables[curBossID];
  const int c = LevelManager::Instance ? LevelManager::Instance->curIndex : 0;
  PlaceBoss(curBossID, bossPos, row.Hp + c * row.HpAdd, row.Dph + c * row.DphAdd, engine::ParseFloat(row.Ms1),
            /*forRush=*/false, BossStrength);
}

void UIManager::PlaceBoss(int bossID, engine::Vec3 pos, int hp, int dmg, float spd, bool forRush, float strength) {
  engine::Object& boss = engine::Instantiate(BossFactory::InsBoss(bossID));
  const engine::ecs::Entity entity = forRush ? BossFactory::InsEntityBossForRush(bossID, pos, strength)
                                             : BossFactory::InsEntityBoss(bossID, pos, strength);
  boss.transform().SetPosition(pos);
  bossGO = &boss;
  BossBase& actor = boss.Require<BossBase>();
  actor.Init(bossID, hp, dmg, spd, entity, Spawner::Instance->EntityManagerProxy());
  // The splitting boss starts as its first form; it makes its later forms itself.
  if (Boss4* splitting = boss.Get<Boss4>()) splitting->InitState(1, 0, 0.f, 0.f);
}

void UIManager::ControlTopUI(bool bossShow) {
  const bool shown = bossShow && GlabolData::CurMapKind != kBossRushKind;
  for (const auto* widget :
       {static_cast<engine::Behaviour*>(deadText.Get()), static_cast<engine::Behaviour*>(expBar.Get()),
        static_cast<engine::Behaviour*>(lvText.Get())}) {
    if (widget && widget->object().Parent()) widget->object().Parent()->SetActive(shown);
  }
  // The clock goes with the first boss and stays hidden for the rest of the battle, as the progress bar tells the time.
  if (timeText && timeText->object().Parent()) timeText->object().Parent()->SetActive(false);
  if (nameText) nameText->object().SetActive(false);
}

void UIManager::BossAppearUIForRush(std::vector<BossRushUIData> datas) {
  PlaySound(Sfx::kVictory);
  stopCount();
  StartIntroTween([this, datas = std::move(datas)] { StartRoutine(RushRound(datas)); });
}

engine::Routine UIManager::RushRound(std::vector<BossRushUIData> datas) {
  co_await engine::WaitSeconds(2.f);
  if (GameBossBar && LevelManager::Instance) GameBossBar->StartAni(LevelManager::Instance->BossIndex);
  if (Spawner::Instance) Spawner::Instance->ClearAllEnemiesWithoutFence();
  ShowBossBar(datas.front().bossID);
  co_await engine::WaitSeconds(0.5f);
  LevelManager& director = *LevelManager::Instance;
  director.BeginInsMonstersForRush();
  GameDebug::LogShowy(fmt::format("{}个boss", datas.size()), LogKind::MainThread);
  if (bossComingGO2) bossComingGO2->SetActive(false);
  bossFightMidPoint = HeroManager::POS();
  for (std::size_t i = 0; i < datas.size(); ++i) {
    const BossRushUIData& data = datas[i];
    bossPos = {i == 0 ? 0.f : kRushPartnerX, kBossAbove, 0.f};
    PlayEntrance();
    const auto& row = Template::static_boss_attribute::Tables[data.bossID];
    const float factor = director.HpPlus.at(static_cast<std::size_t>(data.waveID));
    PlaceBoss(data.bossID, bossPos, static_cast<int>(factor * static_cast<float>(row.Hp)), row.Dph,
              engine::ParseFloat(row.Ms1), /*forRush=*/true, data.strength);
  }
}

void UIManager::InsFenceBossRush() { FenceOpenArena(); }

void UIManager::FenceOpenArena() {
  const engine::Vec3 hero = HeroManager::POS();
  Limit1 = {bossPos.x - kArenaHalfWidth, hero.y - kArenaHalfHeight};
  Limit2 = {bossPos.x + kArenaHalfWidth, hero.y + kArenaHalfHeight};
  BuildArena(/*sides=*/true);
}

void UIManager::BossHpChange(int curHp, int maxHp, int bossID) {
  engine::Object* found = engine::scenes::Find(fmt::format("Boss{}(Clone)", bossID));
  BossBase* boss = found ? found->Get<BossBase>() : nullptr;
  FillOf(hpImage, static_cast<float>(curHp) / static_cast<float>(maxHp));
  FollowPreview();
  if (!boss) return;
  boss->BeHit();
  if (GlabolData::CurMapKind == kBossRushKind && LevelManager::Instance) {
    StartRoutine(
        DropRushExperience(curHp, maxHp, boss->transform().Position(), LevelManager::Instance->GetBossIndex(bossID)));
  }
}

void UIManager::BossHpChange2(int curHp, int maxHp, engine::Object& bossTrans) {
  FillOf(hpImage, static_cast<float>(curHp) / static_cast<float>(maxHp));
  FollowPreview();
  BossBase* boss = bossTrans.Get<BossBase>();
  if (!boss) return;
  boss->BeHit();
  // The bosses keep the numbers for their health thresholds.
  boss->GetCurHp(curHp, maxHp);
  if (GlabolData::CurMapKind == kBossRushKind && LevelManager::Instance) {
    StartRoutine(DropRushExperience(curHp, maxHp, bossTrans.transform().Position(),
                                    LevelManager::Instance->GetBossIndex(boss->bossID)));
  }
}

void UIManager::FollowPreview() {
  if (!hpPreviewImage || !hpImage) return;
  ++recFollowTimes;
  engine::Ref<engine::ui::Image> preview = hpPreviewImage;
  const float target = hpImage->Fill();
  const auto catchUp = [this, preview, target](float delay, std::function<void()> done) {
    followTc.Kill();
    followTc = engine::tween::To(
                   this, [preview] { return preview ? preview->Fill() : 0.f; },
                   [preview](const float& fill) {
                     if (preview) preview->SetFill(fill);
                   },
                   target, kPreviewSpeed)
                   .SpeedBased()
                   .Delay(delay)
                   .OnComplete(this, std::move(done));
  };
  if (recFollowTimes < kPreviewPatience) {
    catchUp(0.5f, [this] { recFollowTimes = 0; });
  } else if (!isFollowing) {
    // Continuous damage: the preview stops waiting for a pause, and later hits leave it alone.
    isFollowing = true;
    catchUp(0.f, [this] {
      isFollowing = false;
      recFollowTimes = 0;
    });
  }
}

engine::Routine UIManager::DropRushExperience(int curHp, int maxHp, engine::Vec3 pos, int bossIndex) {
  co_await engine::NextFrame();
  if (!LevelManager::Instance || !Spawner::Instance) co_return;
  const int owed = LevelManager::Instance->GiveStones(curHp, maxHp, bossIndex);
  if (owed != 0) Spawner::Instance->InsExpStone(pos, owed);
}

void UIManager::BossDead(engine::Object& bossTrans) {
  bossFight = false;
  ++killBossTimes;
  if (BossBase* boss = bossTrans.Get<BossBase>()) boss->Dead();
  if (SoundManager::Instance) SoundManager::Instance->PlayFightBGM();
}

void UIManager::Boss4Dead(engine::Object& bossTrans) {
  // A form of the splitting boss: no kill is counted and the fight goes on.
  if (BossBase* boss = bossTrans.Get<BossBase>()) boss->Dead();
}

void UIManager::OnBossDead() {
  if (bossHpGO) bossHpGO->SetActive(false);
  ControlTopUI(true);
  openCount();
}

void UIManager::OnBossDeadForRush() {
  if (bossHpGO) bossHpGO->SetActive(false);
  ControlTopUI(true);
}

void UIManager::ClearBoss() {
  if (bossGO) bossGO->Destroy();
}

void UIManager::InsBonusItems(engine::Vec3 pos) {
  engine::Object& first = engine::Instantiate("Fx/FX_WX_TY_ZB_random");
  engine::Object& second = engine::Instantiate("Fx/FX_WX_TY_ZB_random_Chip");
  bonus1 = &first;
  bonus2 = &second;
  StartRoutine(FlyToHero(bonus1, {-1.f, 1.f}));
  StartRoutine(FlyToHero(bonus2, {1.f, 1.f}));
  first.transform().SetPosition(pos);
  second.transform().SetPosition(pos);
}

engine::Routine UIManager::FlyToHero(engine::Ref<engine::Object> bonus, engine::Vec2 spread) {
  if (!bonus) co_return;
  const engine::Vec3 from = bonus->transform().Position();
  engine::tween::Move(bonus->transform(), engine::Vec2{from.x + spread.x, from.y + spread.y}, 0.5f);
  co_await engine::WaitSeconds(1.5f);
  // Each update re-aims a two-second move from where the effect stands, until it is near enough the hero.
  while (bonus) {
    const engine::Vec3 hero = HeroManager::POS();
    const engine::Vec3 at = bonus->transform().Position();
    if (engine::Length(engine::Vec2{hero.x - at.x, hero.y - at.y}) < 0.2f) {
      bonus->Destroy();
      co_return;
    }
    engine::tween::KillTarget(bonus->transform());
    engine::tween::Move(bonus->transform(), engine::XY(hero), 2.f);
    co_await engine::NextFrame();
  }
}

}  // namespace game
