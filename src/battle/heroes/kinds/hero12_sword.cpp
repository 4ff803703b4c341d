/*
 * Flies the swords by chained tweens and keeps the resting ones on their turning slots. IsAkting
 * is the handover between the two: a launch sets it, the slot then leaves the sword alone, and
 * Rest clears it at the end of the way back. Rest also hides the sword, and the slot's next Update
 * puts it in place and shows it again. The hit entity is made once, on the first showing, and is
 * kept through all later flights.
 */
#include "battle/heroes/kinds/hero12_sword.h"

#include <cmath>

#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"
#include "battle/heroes/shared/weapon_spawn.h"
#include "engine/ecs/world.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

namespace game {

REGISTER_BEHAVIOUR(Hero12Sword);
REGISTER_BEHAVIOUR(Hero12Pos);

namespace {

constexpr int kWeaponId = 1012;
/// How far out a flight starts, in the ring's units.
constexpr float kReach = 3.f;
/// Within these of the centre, a sweeping and a striking sword on their way back are hidden.
constexpr float kSweepHideWithin = 1.25f;
constexpr float kStrikeHideWithin = 1.5f;
/// The ring turns a degree a frame; slots stand 30 degrees apart.
constexpr float kSlotDegrees = 30.f;

// Null while there is no manager or no hero, so callers test it before touching the manager.
const HeroBase* Hero() { return HeroManager::Instance ? HeroManager::Instance->HeroBaseProxy.Get() : nullptr; }

bool Paused() { return engine::game_time::Scale() == 0.f; }

// Scales to length 1 and leaves a zero vector as zero instead of dividing by it. It doesn't drop
// z; callers do that first.
engine::Vec3 Flat(engine::Vec3 v) {
  const float length = engine::Length(v);
  return length > 0.f ? v / length : engine::Vec3{};
}

}  // namespace

void Hero12Sword::OnCreate() {
  Fx1 = object().FindChild("Fx1");
  Fx6 = object().FindChild("Fx6");
}

void Hero12Sword::OnShow() {
  // A sword is hidden and shown again after each flight; this guard keeps that from making a
  // second hit entity. Later showings only play the flash.
  if (IsFrist) {
    IsFrist = false;
    IsShow = true;
    const HeroBase* hero = Hero();
    if (hero) {
      // The hit lives as long as the sword: it follows it wherever it flies, and rests with it on the ring.
      WeaponComponent hit = AreaHit(kWeaponId, hero->WeaponLv(), hero->WeaponFinalDmg(), 0.3f);
      hit.isMainWeapon = true;
      hit.hitFx = 2;
      _entity = SpawnHit(*HeroManager::Instance->entityManager, HeroManager::Instance->bullet12Entity,
                         transform().Position(), hit, {.link = false, .onObject = &object()});
    }
  }
  InsFx();
}

void Hero12Sword::InsFx() {
  if (FxShow.empty()) return;
  engine::Object& flash = engine::Instantiate(FxShow, &object());
  flash.transform().SetLocalPosition(engine::Vec3{});
  flash.transform().SetLocalRotation(0.f);
}

void Hero12Sword::Update() {
  if (Paused()) return;
  engine::Object* centre = bindingModel.Get();
  // Copying the parent's scale cancels a mirror: with the parent at x -1 the centre gets -1 too,
  // and the two multiply back to 1, so the ring doesn't flip.
  if (centre && centre->Parent()) centre->transform().SetLocalScale(centre->Parent()->transform().LocalScale());
}

void Hero12Sword::ShowFx(int lv) {
  if (Fx1) Fx1->SetActive(lv < kEvolvedLevel);
  if (Fx6) Fx6->SetActive(lv >= kEvolvedLevel);
}

void Hero12Sword::UpLevel() {
  const HeroBase* hero = Hero();
  // A sword that hasn't been shown yet has no hit entity to update.
  if (!hero || !HeroManager::Instance->entityManager->Exists(_entity)) return;
  HeroManager::Instance->entityManager->Get<WeaponComponent>(_entity).dmg = hero->WeaponFinalDmg();
}

void Hero12Sword::PointAlong(engine::Vec2 toward) {
  // The sword's tip lies along its own +y, while atan2 counts from +x; 270 makes up the quarter
  // turn. Pointing up gives 90 + 270 = 360, no turn at all.
  transform().SetRotation(std::atan2(toward.y, toward.x) * engine::kDegreesPerRadian + 270.f);
}

// --- The sweep ---

engine::Vec3 Hero12Sword::GetVerticalDir(engine::Vec3 dir) {
  // The slope below divides by dir.x, so a vertical direction is answered directly. Otherwise y
  // comes out positive: (0.6, 0.8) gives (-0.8, 0.6).
  if (dir.x == 0.f) return {1.f, 0.f, 0.f};
  const float k = -dir.y / dir.x;
  return engine::Vec3{k, 1.f, 0.f} / std::sqrt(k * k + 1.f);
}

engine::Vec3 Hero12Sword::GetBezierPoint(float t, engine::Vec3 start, engine::Vec3 center, engine::Vec3 end) {
  const float u = 1.f - t;
  return start * (u * u) + center * (2.f * t * u) + end * (t * t);
}

std::vector<engine::Vec3> Hero12Sword::Path(engine::Vec3 start, engine::Vec3 end, float centerCtl, int segmentNum) {
  const engine::Vec3 out = engine::Length(start) <= 1e-5f ? engine::Vec3{} : Flat(start);
  // The control point is the midpoint pushed away from the centre. From (3, 0) to (3, 0.5) with
  // 0.5 it is (3.5, 0.25), and the curve bulges to x 3.25 halfway.
  const engine::Vec3 center{(start.x + end.x) / 2.f + out.x * centerCtl, (start.y + end.y) / 2.f + out.y * centerCtl,
                            out.z * centerCtl};
  std::vector<engine::Vec3> points;
  points.reserve(static_cast<std::size_t>(segmentNum));
  // Starts at 1 because the sword already stands at the start; the last point is exactly the end.
  for (int i = 1; i <= segmentNum; ++i) {
    points.push_back(GetBezierPoint(static_cast<float>(i) / static_cast<float>(segmentNum), start, center, end));
  }
  return points;
}

void Hero12Sword::LaunchAtk() {
  // Set before the first tween, or the slot's Update would pull the sword back to its place every
  // frame.
  IsAkting = true;
  const engine::Vec3 out = Flat(engine::WithZ(engine::XY(transform().LocalPosition()), 0.f)) * kReach;
  engine::tween::MoveLocal(transform(), engine::XY(out), 0.2f).OnComplete(this, &Hero12Sword::Sweep);
}

void Hero12Sword::Sweep() {
  const engine::Vec3 s = engine::WithZ(engine::XY(transform().LocalPosition()), 0.f);
  const engine::Vec3 f = s + GetVerticalDir(Flat(s)) * 0.5f;
  // Moving right is clockwise above the centre and anticlockwise below it. From (0, 3) the end is
  // (0.5, 3), so the sword spins by -180.
  const bool clockwise = (s.y > 0.f && s.x < f.x) || (s.y <= 0.f && s.x >= f.x);
  engine::tween::RotateBy(transform(), clockwise ? -180.f : 180.f, 0.5f);
  std::vector<engine::Vec2> points;
  for (const engine::Vec3& point : Path(s, f, 0.5f, 100)) points.push_back(engine::XY(point));
  engine::tween::Path(transform(), std::move(points), 0.5f, engine::PathCurve::CatmullRom, engine::Space::Local)
      .Ease(engine::Ease::Linear)
      .OnComplete(this, [this] { Return(kSweepHideWithin, false); });
}

// --- The evolved strike ---

void Hero12Sword::LaunchAtk(engine::Vec2 targetPos) {
  // The same pair Hero12 starts its target position with; the two must be changed together.
  if (targetPos == engine::Vec2{999.f, 999.f}) {
    LaunchAtk();
    return;
  }
  IsAkting = true;
  const engine::Vec3 out = Flat(engine::WithZ(engine::XY(transform().LocalPosition()), 0.f)) * kReach;
  TeMove = engine::tween::MoveLocal(transform(), engine::XY(out), 0.25f).OnComplete(this, [this, targetPos] {
    // Off the ring for the strike, so that a walking hero doesn't drag the sword along. The target
    // is a copied point: an enemy that moves on isn't followed.
    object().SetParent(nullptr, true);
    TeMove.Kill();
    engine::tween::Move(transform(), targetPos, 0.7f)
        .OnUpdate(this, [this, targetPos] { PointAlong(targetPos - engine::XY(transform().Position())); })
        .OnComplete(this, [this] { Return(kStrikeHideWithin, true); });
  });
}

void Hero12Sword::Return(float hideWithin, bool reattach) {
  engine::Object* centre = bindingModel.Get();
  if (!centre) return;
  const auto pointHome = [this, hideWithin] {
    engine::Object* home = bindingModel.Get();
    if (!home) return;
    const engine::Vec2 back = engine::XY(home->transform().Position()) - engine::XY(transform().Position());
    PointAlong(back);
    // Hidden shortly before arrival, but IsAkting stays set until the tween ends, so the slot
    // doesn't show it early.
    if (engine::Length(back) < hideWithin) object().SetActive(false);
  };
  const auto done = [this, reattach] {
    // Back under the centre before Rest frees the sword, because the slot then writes local
    // positions that are meant for the centre's space.
    if (reattach && bindingModel) object().SetParent(bindingModel.Get(), true);
    Rest();
  };
  if (reattach) {
    engine::tween::Move(transform(), engine::XY(centre->transform().Position()), 0.8f)
        .OnUpdate(this, pointHome)
        .OnComplete(this, done);
  } else {
    engine::tween::MoveLocal(transform(), engine::Vec2{}, 0.8f).OnUpdate(this, pointHome).OnComplete(this, done);
  }
}

void Hero12Sword::Rest() {
  object().SetActive(false);
  IsAkting = false;
}

// --- The slots ---

void Hero12Pos::OnStart() {
  if (engine::Object* centre = bindingModel.Get()) {
    // Slot 3 starts 90 degrees round; indices 0 to 11 fill the circle.
    transform().RotateAround(engine::XY(centre->transform().Position()), static_cast<float>(Index) * kSlotDegrees);
  }
}

void Hero12Pos::Update() {
  // The turn below is a fixed step per frame with no time in it, so a pause has to be checked by
  // hand.
  if (Paused()) return;
  engine::Object* centre = bindingModel.Get();
  if (centre) transform().RotateAround(engine::XY(centre->transform().Position()), 1.f);
  Hero12Sword* sword = BindSword.Get();
  // IsShow keeps swords the hero's level hasn't brought into play hidden.
  if (!sword || !sword->IsShow || sword->IsAkting) return;
  sword->object().SetActive(true);
  sword->transform().SetLocalPosition(transform().LocalPosition());
  sword->transform().SetLocalRotation(transform().LocalRotation());
}

}  // namespace game
