/*
 * Layers three kinds of attack on the base boss: waves run as routines behind a shared gate, a
 * loose blade moved every frame, and another driven by an aim and rush cycle. Timers ask for the
 * waves, while the health left at a hit releases the loose blades, each once. All blades are scene
 * objects of their own, copied from one template, so the boss has to destroy them when it dies.
 */
#include "battle/director/bosses/boss10.h"

#include "battle/entities/spawner.h"
#include "battle/heroes/hero_manager.h"
#include "battle/ui/ui_manager.h"
#include "engine/animation/skeleton.h"
#include "engine/core/random.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "foundation/services/sound/sfx.h"

namespace game {

REGISTER_BEHAVIOUR(Boss10);

namespace {
constexpr float kBelowTop = 1.5f;
constexpr engine::Vec2 kHalfBox{2.5f, 1.2f};
constexpr float kHitRadius = 1.5f;
constexpr int kWaveBlades = 5;
constexpr float kBladeGap = 0.5f;
constexpr float kFollowSpeed = 1.5f;
constexpr float kFirstPassive = 0.6f;
constexpr float kSecondPassive = 0.3f;
/// A loose blade hurts only once it has shown for a moment.
constexpr float kArmDelay = 0.1f;
constexpr float kLineWidth = 0.25f;
/// Seconds of one full turn of a flying blade.
constexpr float kSpinSeconds = 0.5f;

// The UI manager must exist. Limit1 is used as the arena's lower left corner and Limit2 as its
// upper right one.
const UIManager& Hub() { return *UIManager::Instance; }
}  // namespace

void Boss10::Init(int bossID_, int hp_, int dmg_, float spd_, engine::ecs::Entity entity_,
                  engine::ecs::World& entityManager_) {
  BossBase::Init(bossID_, hp_, dmg_, spd_, entity_, entityManager_);
  PinToArenaTop(kBelowTop, kHalfBox, kHitRadius);
  if (engine::animation::TrackEntry* show = Play("Show", false)) {
    show->OnComplete({this, [this] {
                        if (!isDead) Play("Idle", true);
                      }});
  }
  // These calls only ask: the first skill at 2, 4, 6 seconds, the second at 1, 4, 7. When the gate
  // refuses, nothing is queued and the next call asks again.
  CallEvery("Skill1", 2.f, 2.f, &Boss10::Skill1);
  CallEvery("Skill2", 1.f, 3.f, &Boss10::Skill2);
}

void Boss10::Skill1() {
  if (!isDead && skills.OpenFirst()) StartRoutine(Wave(1));
}

void Boss10::Skill2() {
  if (!isDead && skills.OpenSecond()) StartRoutine(Wave(2));
}

engine::Routine Boss10::Wave(int kind) {
  for (int i = 0; i < kWaveBlades; ++i) {
    // A boss that has fallen sends no more: a blade made now would outlive it.
    if (isDead) co_return;
    const float left = Hub().Limit1.x;
    const float right = Hub().Limit2.x;
    // The first blade flies 3 units below the top and the fifth 3 + 4 * 0.75 = 6 units below it.
    const float y = Hub().Limit2.y - 3.f - 0.75f * static_cast<float>(i);
    engine::Object& blade = MakeBlade({left, y, 0.f});
    allInsWeapon.emplace_back(&blade);
    Spawner::Instance->InsBoss10Blade(dmg, blade);
    PlaySE(Sfx::kBladeThrow);
    if (kind == 1) {
      // The lists run in step, one entry a leg: where to fly, how far to turn, which way to face.
      // This blade is gone after 2 * 2 = 4 seconds.
      Fly(&blade, {{right, y}, {left, y}}, {0.f, 0.f}, {1.f, -1.f}, 2.f, 0);
    } else {
      // The second leg drops one unit on its way back, hence the tilt of 15 degrees; the third is
      // level again. Three legs of 1.5 seconds take 4.5.
      Fly(&blade, {{right, y}, {left, y - 1.f}, {right, y - 1.f}}, {0.f, -15.f, 0.f}, {1.f, 1.f, -1.f}, 1.5f, 0);
    }
    co_await engine::WaitSeconds(kBladeGap);
  }
  // Five gaps of 0.5 seconds have passed by now, so the flag falls 10.5 or 12.5 seconds after the
  // wave began. The last blade left at 2 seconds and is gone by 6 or 6.5, well before that.
  co_await engine::WaitSeconds(kind == 1 ? 8.f : 10.f);
  (kind == 1 ? skills.isUseSkill1 : skills.isUseSkill2) = false;
}

// Each call starts one leg, and the tween's completion calls this again with the next index,
// handing the lists on by move. All three lists must be equally long, since leg indexes each of
// them. A blade destroyed on the way ends the chain at the first test.
void Boss10::Fly(engine::Ref<engine::Object> blade, std::vector<engine::Vec2> stops, std::vector<float> turns,
                 std::vector<float> facings, float seconds, std::size_t leg) {
  if (!blade) return;
  if (leg == stops.size()) {
    // The blade leaves the list before it is destroyed, so the list keeps only blades still in
    // flight.
    std::erase(allInsWeapon, blade);
    blade->Destroy();
    return;
  }
  engine::Transform& place = blade->transform();
  place.SetLocalRotation(turns[leg]);
  place.SetLocalScale({facings[leg], 1.f, 1.f});
  const engine::Vec2 stop = stops[leg];
  engine::tween::Move(place, stop, seconds)
      .Ease(engine::Ease::Linear)
      .OnComplete(this, [this, blade, stops = std::move(stops), turns = std::move(turns), facings = std::move(facings),
                         seconds, leg]() mutable {
        Fly(blade, std::move(stops), std::move(turns), std::move(facings), seconds, leg + 1);
      });
}

// WeaponPre must be set. The copy is switched on here because the template is kept hidden, and it
// spins only if it has a child "Saw".
engine::Object& Boss10::MakeBlade(engine::Vec3 at) {
  engine::Object& blade = engine::Instantiate(*WeaponPre);
  blade.transform().SetPosition(at);
  blade.transform().SetLocalRotation(0.f);
  blade.SetActive(true);
  if (engine::Object* saw = blade.FindChild("Saw")) {
    engine::tween::RotateBy(saw->transform(), -360.f, kSpinSeconds).Ease(engine::Ease::Linear).Loops(-1);
  }
  return blade;
}

engine::Vec3 Boss10::RandomPlace() {
  const UIManager& hub = Hub();
  // The top 3 units are left out, because the boss stands there.
  return {engine::rng::Float(hub.Limit1.x, hub.Limit2.x), engine::rng::Float(hub.Limit1.y, hub.Limit2.y - 3.f), 0.f};
}

// A sign of 1 follows the hero's side and -1 mirrors it: with the hero to the right, -1 gives a
// scale of -1. Equal x counts as the hero being on the left.
void Boss10::FaceHero(engine::Object& blade, float sign) {
  const bool heroRight = blade.transform().Position().x < HeroManager::POS().x;
  blade.transform().SetLocalScale({heroRight ? sign : -sign, 1.f, 1.f});
}

void Boss10::BeHit() {
  BossBase::BeHit();
  // The numbers are those of the hit before: a threshold is noticed one hit late.
  if (static_cast<float>(curHp) <= static_cast<float>(maxHp) * kFirstPassive && !isUsePS1) {
    // The flag is set first and never cleared here, so the skill runs once. With maxHp 1000 it
    // fires at 600 or less, and a drop from 700 to 200 sets off both skills in the same call.
    isUsePS1 = true;
    PassiveSkill1();
  }
  if (static_cast<float>(curHp) <= static_cast<float>(maxHp) * kSecondPassive && !isUsePS2) {
    isUsePS2 = true;
    PassiveSkill2();
  }
}

void Boss10::PassiveSkill1() {
  engine::Object& blade = MakeBlade(RandomPlace());
  PassiveSkillObj1 = &blade;
  PlaySE(Sfx::kBladeThrow);
  // The blade is already following the hero during this delay, as Update needs only the reference.
  // It is tested again when the call comes, since the blade may be gone by then.
  CallAfter("", kArmDelay, [this] {
    if (PassiveSkillObj1) Spawner::Instance->InsBoss10Blade(dmg, *PassiveSkillObj1);
  });
}

void Boss10::PassiveSkill2() {
  engine::Object& blade = MakeBlade(RandomPlace());
  PassiveSkillObj2 = &blade;
  PlaySE(Sfx::kBladeThrow);
  CallAfter("", kArmDelay, [this] {
    if (isDead || !PassiveSkillObj2) return;
    Spawner::Instance->InsBoss10Blade(dmg, *PassiveSkillObj2);
    engine::Object* line = PassiveSkillObj2->FindChild("RedLine");
    if (!line) return;
    // The rusher works on this boss, the blade and its line, so it is made only once all are known
    // to be there. Without a "RedLine" child the blade still hurts but never rushes.
    rusher = std::make_unique<RedLineRush>(*this, *PassiveSkillObj2, *line, kLineWidth);
    PassiveSkill2Atk();
  });
}

// Half of a loop: the end of the aim calls rushSkill, and the end of the rush calls this again.
// The loop breaks when rushSkill finds the boss dead or the blade gone.
void Boss10::PassiveSkill2Atk() {
  if (rusher) rusher->Aim([this] { rushSkill(); });
}

void Boss10::rushSkill() {
  if (isDead || !rusher || !PassiveSkillObj2) return;
  // The rushing blade shows its edge to the hero, the other way round from the following one.
  FaceHero(*PassiveSkillObj2, -1.f);
  rusher->Rush([this] { PassiveSkill2Atk(); });
}

void Boss10::Update() {
  if (!PassiveSkillObj1) return;
  engine::Transform& place = PassiveSkillObj1->transform();
  const engine::Vec2 toHero = engine::XY(HeroManager::POS()) - engine::XY(place.Position());
  const float distance = engine::Length(toHero);
  // Guards the division below when the blade is already on the hero.
  if (distance > 0.00001f) {
    // Capping the step at the distance keeps the blade from overshooting and jittering about the
    // hero: at 60 frames a second it moves 0.025 units, or less when nearer.
    const float step = std::min(distance, kFollowSpeed * engine::game_time::Delta());
    place.SetPosition(engine::XY(place.Position()) + toHero / distance * step);
  }
  FaceHero(*PassiveSkillObj1, 1.f);
}

void Boss10::Dead() {
  if (isDead) return;
  // The rush is stopped before its line and blade are destroyed, so that it does not go on driving
  // them.
  if (rusher) {
    rusher->Stop();
    if (rusher->line) rusher->line->Destroy();
  }
  if (PassiveSkillObj1) PassiveSkillObj1->Destroy();
  if (PassiveSkillObj2) PassiveSkillObj2->Destroy();
  for (auto blade = allInsWeapon.rbegin(); blade != allInsWeapon.rend(); ++blade) {
    if (*blade) (*blade)->Destroy();
  }
  allInsWeapon.clear();
  // Drops the skill calls and any arming delay still pending, which would otherwise act for a dead
  // boss.
  CancelAll();
  // A wave under way sends no later blade: those would fly on after the boss.
  StopRoutines();
  BossBase::Dead();
}

}  // namespace game
