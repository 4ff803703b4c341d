#include "battle/director/bosses/boss4.h"

#include "battle/director/boss_factory.h"
#include "battle/director/game_manager.h"
#include "battle/director/level_manager.h"
#include "battle/entities/spawner.h"
#include "battle/heroes/hero_manager.h"
#include "battle/ui/ui_manager.h"
#include "engine/animation/skeleton.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/state/glabol_data.h"
#include "foundation/tables/Template/static_boss_attribute.h"

namespace game {

REGISTER_BEHAVIOUR(Boss4);

namespace {
constexpr int kBossRushKind = 3;
constexpr int kKind = 4;
constexpr float kHalfPause = 0.75f;
constexpr float kFinalPause = 0.35f;
constexpr float kMarkSeconds = 0.3f;
constexpr float kWalkSpeed = 2.f;
/// The landing hit comes this long after the boss is back in sight.
constexpr float kLandingDelay = 0.3f;
/// Shares of the row's health the later forms start their reports with; the entity has full health.
constexpr float kHalfShare = 0.3f;
constexpr float kFinalShare = 0.15f;
}  // namespace

void Boss4::Init(int bossID_, int hp_, int dmg_, float spd_, engine::ecs::Entity entity_,
                 engine::ecs::World& entityManager_) {
  BossBase::Init(bossID_, hp_, dmg_, spd_, entity_, entityManager_);
}

void Boss4::InitState(int state_, int index, float initX, float initY) {
  state = state_;
  bossIndex = index;
  if (state == 1) {
    GlabolData::Boss4State2Times = 0;
    GlabolData::Boss4State3Times = 0;
    GlabolData::Boss4FirstPosX = Position().x;
  } else {
    gTime = state == 2 ? kHalfPause : kFinalPause;
    transform().SetPosition(engine::Vec3{initX, initY, 0.f});
  }
  transform().SetLocalScale(engine::Vec3{0.f, 0.f, 0.f});
  CallAfter("bossAppearPart1", 0.1f, &Boss4::bossAppearPart1);
}

void Boss4::playAppearFx(engine::Vec3 /*pos*/) {}

// A form can be killed before it is in sight: every step of the rising stops on a dead form, which the death has
// already shrunk and whose end is under way.
void Boss4::bossAppearPart1() {
  if (isDead) return;
  const engine::Vec3 at = Position();
  EffectAt("Fx/FX_BossChu", {at.x, at.y, 0.f});
  controlBossInviable(true);
  CallAfter("bossAppearPart2", 0.8f, &Boss4::bossAppearPart2);
}

void Boss4::bossAppearPart2() {
  if (isDead) return;
  transform().SetLocalScale(engine::Vec3{1.f, 1.f, 1.f});
  controlBossInviable(false);
  CallAfter("Attack", 0.5f, &Boss4::Attack);
}

void Boss4::Attack() {
  if (isDead) return;
  if (engine::rng::Int(1, 3) == 1) {
    Walk();
  } else {
    Burrow();
  }
  ++attackTimes;
}

void Boss4::Walk() {
  Play("Move", true);
  moveTc = WalkTo(engine::XY(HeroManager::POS()), kWalkSpeed)
               .OnUpdate(this, [this] { FaceHero(); })
               .OnComplete(this, [this] {
                 Play("Idle", true);
                 CallAfter("Attack", 1.f, &Boss4::Attack);
               });
}

// From "Jump_in" until "Jump_out" has ended the boss cannot be hurt, so the burrow's steps need no death test.
void Boss4::Burrow() {
  controlBossInviable(true);
  if (engine::animation::TrackEntry* sinking = Play("Jump_in", false)) {
    sinking->OnComplete({this, [this] { OnJumpInEnd(); }});
  }
  const engine::Vec3 at = Position();
  // The mark shows at once at its own size and settles to the smaller one.
  engine::Object& mark = EffectAt("Fx/FX_Boss4_com", {at.x, at.y - particleoffset, 0.f});
  engine::tween::Scale(mark.transform(), particleScale, kMarkSeconds);
  appearFx = &mark;
  StartRoutine(insJumpFx(appearDelayTime, mark.transform().Position()));
}

engine::Routine Boss4::insJumpFx(float delay, engine::Vec3 pos) {
  co_await engine::WaitSeconds(delay);
  // A later burst takes the place of the reference; the earlier one removes itself.
  jumpFx = &EffectAt("Fx/FX_Boss4_chu", pos);
}

void Boss4::OnJumpInEnd() {
  transform().SetLocalScale(engine::Vec3{0.f, 0.f, 0.f});
  if (appearFx) engine::tween::Scale(appearFx->transform(), 0.f, kMarkSeconds);
  CallAfter("insJumpOutMark", gTime, &Boss4::insJumpOutMark);
}

void Boss4::insJumpOutMark() {
  targetPos = HeroManager::POS();
  if (appearFx) {
    engine::Transform& mark = appearFx->transform();
    engine::tween::Scale(mark, particleScale, kMarkSeconds);
    mark.SetPosition(engine::Vec3{targetPos.x, targetPos.y - particleoffset, 0.f});
    StartRoutine(insJumpFx(appearDelayTime + kMarkSeconds, mark.Position()));
  }
  CallAfter("JumpOut", gTime, &Boss4::JumpOut);
}

void Boss4::JumpOut() {
  transform().SetPosition(targetPos);
  if (engine::animation::TrackEntry* rising = Play("Jump_out", false)) {
    rising->OnComplete({this, [this] { OnJumpOutEnd(); }});
  }
  transform().SetLocalScale(engine::Vec3{1.f, 1.f, 1.f});
  PlaySE(Sfx::kBossSlam);
  CallAfter("delayDmg", kLandingDelay, &Boss4::delayDmg);
}

void Boss4::delayDmg() { Spawner::Instance->InsBoss4Bullet({targetPos.x, targetPos.y, 0.f}, dmg); }

void Boss4::OnJumpOutEnd() {
  if (jumpFx) jumpFx->Destroy();
  RemoveMark();
  controlBossInviable(false);
  Play("Idle", true);
  CallAfter("Attack", gTime, &Boss4::Attack);
}

void Boss4::RemoveMark() {
  if (!appearFx) return;
  engine::Ref<engine::Object> mark = appearFx;
  // The boss outlives the shrink: it can be hurt only from now, and its death takes longer.
  engine::tween::Scale(mark->transform(), 0.f, kMarkSeconds).OnComplete(this, [mark] {
    if (mark) mark->Destroy();
  });
}

void Boss4::onDeadFinish(engine::animation::TrackEntry& /*trackEntry*/) {
  // The last form to go bursts with the big effect.
  EffectAt(GlabolData::Boss4State3Times == 1 ? "Fx/FX_BossDie" : "Fx/FX_BossDie2", Position());
  CallAfter("delayDispose", 1.f, &Boss4::delayDispose);
  transform().SetLocalScale(engine::Vec3{0.f, 0.f, 0.f});
}

void Boss4::MakeForm(std::string_view templateName, float share, int nextState, int index, float x, float y) {
  const auto& row = Template::static_boss_attribute::Tables[kKind];
  const int c = LevelManager::Instance ? LevelManager::Instance->curIndex : 0;
  engine::Object& form = engine::Instantiate(BossFactory::InsBoss(templateName));
  form.transform().SetPosition(engine::Vec3{x, y, 0.f});
  const float strength = UIManager::Instance ? UIManager::Instance->BossStrength : 1.f;
  const engine::ecs::Entity entity = BossFactory::InsEntityBoss(kKind, {x, y, 0.f}, strength);
  Boss4& actor = form.Require<Boss4>();
  actor.Init(kKind, static_cast<int>(share * static_cast<float>(row.Hp + c * row.HpAdd)), row.Dph + c * row.DphAdd,
             engine::ParseFloat(row.Ms1), entity, Spawner::Instance->EntityManagerProxy());
  actor.InitState(nextState, index, x, y);
}

void Boss4::delayDispose() {
  const engine::Vec3 p = Position();
  if (state == 1) {
    const float aside = p.x > GlabolData::Boss4FirstPosX ? p.x - 1.f : p.x + 1.f;
    MakeForm("Boss4State2", kHalfShare, 2, 0, p.x, p.y);
    MakeForm("Boss4State2", kHalfShare, 2, 1, aside, p.y);
  } else if (state == 2) {
    MakeForm("Boss4State3", kFinalShare, 3, GlabolData::Boss4State2Times != 0 ? 2 : 0, p.x, p.y);
    ++GlabolData::Boss4State2Times;
  } else {
    const int gone = GlabolData::Boss4State3Times++;
    if (gone == 1) {
      if (GlabolData::CurMapKind == kBossRushKind) {
        if (!LevelManager::Instance->ClearAllBoss()) {
          object().Destroy();
          return;
        }
        GameManager::Instance->OnBossDeadForRush();
      } else {
        GameManager::Instance->OnBossDead();
      }
      Drops(p);
    }
  }
  object().Destroy();
}

}  // namespace game
