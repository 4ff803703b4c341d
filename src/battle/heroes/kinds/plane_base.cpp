#include "battle/heroes/kinds/plane_base.h"

#include <cmath>

#include "battle/director/game_manager.h"
#include "battle/heroes/hero_manager.h"
#include "battle/heroes/kinds/hero3.h"
#include "battle/heroes/shared/aim.h"
#include "battle/heroes/shared/fx.h"
#include "battle/heroes/shared/target_search.h"
#include "battle/heroes/shared/weapon_spawn.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "foundation/tables/Template/static_weapon_attribute.h"

namespace game {

REGISTER_BEHAVIOUR(PlaneBase);

namespace {

/// The drones' row of the weapon table: its cooldown is their time between shots.
constexpr int kDroneRow = 17;
constexpr int kWeaponId = 103;
/// The strike of the card skill belongs to no weapon.
constexpr int kStrikeId = 999;
constexpr int kStrikeEvery = 200;
constexpr int kStrikeEveryWithSecondCard = 120;
constexpr float kStrikeDelay = 0.5f;
constexpr float kStrikeLife = 4.5f;
/// Units a second of a drone's bullet.
constexpr float kBulletSpeed = 12.f;
/// A drone farther than this from the hero flies back to it.
constexpr float kLeash = 3.f;
constexpr float kFollowSeconds = 0.3f;
constexpr float kRingEntrySeconds = 0.5f;
/// How far and how fast a resting drone bobs.
constexpr float kBob = 0.2f;
constexpr float kBobSpeed = 0.1f;
constexpr float kNoTarget = 999.f;

engine::ecs::World& World() { return *HeroManager::Instance->entityManager; }

engine::Object* Root() {
  const GameManager* battle = GameManager::Instance.Get();
  return battle ? battle->Root.Get() : nullptr;
}

}  // namespace

Hero3* PlaneBase::hero() const {
  if (!hero3 && HeroManager::Instance) hero3 = dynamic_cast<Hero3*>(HeroManager::Instance->HeroBaseProxy.Get());
  return hero3.Get();
}

engine::Vec3 PlaneBase::Post() const {
  return target ? target->transform().Position() + offset : transform().Position();
}

// --- Set-up and service ---

void PlaneBase::OnShow() {
  if (!init) SetUp();
}

void PlaneBase::SetUp() {
  init = true;
  fireRate = engine::ParseFloat(Template::static_weapon_attribute::Tables[kDroneRow].CD);
  target = object().Parent();
  offset = transform().LocalPosition();
  floating();
  CallEvery("fire", 1.f, fireRate, &PlaneBase::fire);
}

void PlaneBase::OnStart() {
  // Off the hero, so that it trails it rather than being carried; the hero may still be putting itself together when
  // the drone first shows.
  if (detached || !target) return;
  detached = true;
  object().SetParent(nullptr, true);
}

void PlaneBase::LaunchPlane(int id, int lv) {
  this->lv = lv;
  this->id = id;
  const bool setUpBefore = init;
  object().SetActive(true);
  // A drone sent out of sight after a skill comes back without its shots: it takes them up again.
  if (setUpBefore && !isRoundAttack && !Firing()) {
    isMoving = true;
    moveToTarget();
    CallEvery("fire", 1.f, fireRate, &PlaneBase::fire);
  }
}

void PlaneBase::ChangeAttackDist() {
  Cancel("fire");
  fxName = "FX_feixing_huang";
  FollowTarget();
  checkArea = 3.5f;
  CallEvery("fire", 0.f, fireRate, &PlaneBase::fire);
}

// --- Floating and following ---

void PlaneBase::floating() {
  isMoving = false;
  floatingTC.Kill();
  floatingTC = engine::tween::MoveY(transform(), transform().Position().y + kBob, kBobSpeed)
                   .SpeedBased()
                   .Ease(engine::Ease::Linear)
                   .Loops(-1, engine::LoopType::Yoyo);
}

void PlaneBase::moveToTarget() {
  floatingTC.Kill();
  targetTC.Kill();
  targetPos = Post();
  // In real time: the drones keep to the hero while the game is paused.
  targetTC = engine::tween::Move(transform(), engine::XY(targetPos), kFollowSeconds)
                 .Ease(engine::Ease::Flash)
                 .RealTime()
                 .OnUpdate(this,
                           [this] {
                             const engine::Vec3 post = Post();
                             const engine::Vec3 off = post - targetPos;
                             if (engine::Dot(off, off) < 1e-10f) return;
                             targetPos = post;
                             targetTC.ChangeEnd(engine::XY(post));
                           })
                 .OnComplete(this, &PlaneBase::floating);
}

void PlaneBase::FollowTarget() {
  if (isMoving) return;
  moveToTarget();
  isMoving = true;
}

void PlaneBase::Update() {
  const engine::Vec2 hero = engine::XY(HeroManager::POS());
  if (isRoundAttack) return;
  if (engine::Distance(engine::XY(transform().Position()), hero) > kLeash) {
    isMoving = true;
    moveToTarget();
  }
  if (!target) return;
  const engine::Vec3 mine = transform().LocalScale();
  const engine::Vec3 theirs = target->transform().LocalScale();
  if (mine.x != theirs.x) transform().SetLocalScale(theirs);
}

// --- Shooting ---

void PlaneBase::FindNearestTarget() {
  engine::ecs::World& world = World();
  const engine::Vec2 from = engine::XY(transform().Position());
  if (targetEntity) {
    // The same enemy while it lives and stays in reach; one empty call to give it up.
    const auto* place = world.TryGet<engine::ecs::Translation>(targetEntity);
    if (world.Exists(targetEntity) && place && engine::Distance(engine::XY(place->value), from) <= checkArea) {
      TargetEntityPos = engine::XY(place->value);
    } else {
      targetEntity = {};
      TargetEntityPos = {kNoTarget, kNoTarget};
    }
    return;
  }
  if (const std::optional<FoundEnemy> found = NearestEnemy(world, from, checkArea)) {
    targetEntity = found->entity;
    TargetEntityPos = found->position;
  }
}

void PlaneBase::fire() {
  if (!HeroManager::Instance) return;
  FindNearestTarget();
  if (static_cast<int>(TargetEntityPos.x) != static_cast<int>(kNoTarget)) insPoint();
}

void PlaneBase::insPoint() {
  const engine::Vec2 aim = TargetEntityPos;
  engine::Object& marker =
      SpawnFx("Fx/FX_feixing_point",
              {.position = {aim.x + engine::rng::Float(-0.1f, 0.1f), aim.y + engine::rng::Float(-0.1f, 0.1f), 0.1f},
               .parent = Root()});
  const engine::Vec3 from = transform().Position();
  engine::Object& bullet = SpawnFx("Fx/" + fxName, {.parent = Root()});
  bullet.transform().SetPosition(from);
  bullet.transform().SetLocalScale(engine::Vec3{0.5f, 0.5f, 1.f});
  const engine::Vec2 toward = aim - engine::XY(from);
  if (engine::Dot(toward, toward) > 0.f) bullet.transform().SetLocalRotation(Heading(toward, HeadingSide::ByVector));
  engine::Ref<engine::Object> point = &marker;
  engine::Ref<engine::Object> shot = &bullet;
  const int level = lv;
  // The landing belongs to the bullet: it hits even if its drone has gone meanwhile.
  engine::tween::Move(bullet.transform(), aim, kBulletSpeed)
      .SpeedBased()
      .Ease(engine::Ease::Linear)
      .OnComplete(&bullet, [point, shot, level] {
        const HeroManager* heroes = HeroManager::Instance.Get();
        if (heroes && heroes->HeroBaseProxy && point) {
          SpawnHit(*heroes->entityManager, heroes->bulletEmptyEntity, point->transform().Position(),
                   {.weaponId = kWeaponId,
                    .weaponKind = WeaponComponent::kArea,
                    .weaponLv = level,
                    .dmg = heroes->HeroBaseProxy->WeaponFinalDmg(),
                    .range = 0.3f,
                    .desSelfWhenTouch = true,
                    .isMainWeapon = true},
                   {.link = false});
        }
        if (point) point->Destroy();
        if (shot) shot->Destroy();
      });
  curFireIndex += 1;
  Hero3* owner = hero();
  if (!owner || !HeroManager::Instance->isSkill41) return;
  const int every = HeroManager::Instance->isSkill42 ? kStrikeEveryWithSecondCard : kStrikeEvery;
  if (++owner->HitTimes < every) return;
  owner->HitTimes = 0;
  const engine::Vec3 spot{aim.x, aim.y, 0.f};
  SpawnFx("Fx/FX_Character3_Z", {.position = spot});
  CallAfter("strike", kStrikeDelay, [spot, level] {
    const HeroManager* heroes = HeroManager::Instance.Get();
    if (!heroes || !heroes->HeroBaseProxy) return;
    // It lingers, striking whatever stands in it.
    SpawnHit(*heroes->entityManager, heroes->bulletEmptyEntity, spot,
             AreaHit(kStrikeId, level, heroes->HeroBaseProxy->WeaponFinalDmg(), 0.3f),
             {.self = false, .link = false, .lifetime = kStrikeLife});
  });
}

// --- The ring ---

void PlaneBase::ARoundFire(bool isMaxLv, int index) {
  if (isMaxLv) fxName = "FX_feixing_huang";
  CancelAll();
  engine::tween::KillTarget(transform());
  floatingTC.Kill();
  targetTC.Kill();
  isMoving = true;
  isRoundAttack = true;
  // It flies to its place on the ring first, so that it joins the ring without a jump.
  transform().SetLocalRotation(0.f);
  targetPos = RingPlace();
  engine::tween::Move(transform(), engine::XY(targetPos), kRingEntrySeconds).OnComplete(this, [this, index] {
    CallEvery("round", 0.f, 0.004f, &PlaneBase::round);
    CallEvery("fire", static_cast<float>(index) * 0.2f, fireRate, &PlaneBase::fire);
  });
}

engine::Vec3 PlaneBase::RingPlace() const {
  // The turn is kept in the drone's own rotation, and read back as radians: a slow ring of radius 1.
  const float z = transform().LocalRotation();
  const engine::Vec3 hero = HeroManager::POS();
  return {hero.x + std::cos(z + RotOffset), hero.y + std::sin(z + RotOffset), 0.f};
}

void PlaneBase::round() {
  transform().SetLocalRotation(transform().LocalRotation() + 0.25f * engine::game_time::Delta());
  transform().SetPosition(RingPlace());
}

void PlaneBase::StopAroundFire() {
  isRoundAttack = false;
  CancelAll();
  floating();
  CallEvery("fire", 1.f, fireRate, &PlaneBase::fire);
}

void PlaneBase::DisablePlane() {
  isRoundAttack = false;
  CancelAll();
  engine::tween::KillTarget(transform());
  floatingTC.Kill();
  targetTC.Kill();
  object().SetActive(false);
}

}  // namespace game
