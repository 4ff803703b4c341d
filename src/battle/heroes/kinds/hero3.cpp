/*
 * Gathers the hero's numbered drones, puts more of them in service as the weapon level rises, and
 * sends all of them out for the skill. Update drives the routine work: a change of position makes
 * the active drones follow, and a change of weapon level runs addPlanes. The list of drones in
 * service is left alone by the skill, which is how its end can tell the drones that stay from
 * those that only joined the ring.
 */
#include "battle/heroes/kinds/hero3.h"

#include <algorithm>

#include <fmt/core.h>

#include "battle/entities/components/weapon_components.h"
#include "battle/heroes/hero_manager.h"
#include "battle/heroes/kinds/plane_base.h"
#include "engine/core/log.h"
#include "engine/render/drawable.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"

namespace game {

REGISTER_BEHAVIOUR(Hero3);

namespace {

constexpr int kDrones = 12;

}  // namespace

void Hero3::OnCreate() {
  HeroBase::OnCreate();
  for (int number = 1; number <= kDrones; ++number) {
    // A figure without this child leaves a gap in the map, so Plane can return null and its
    // callers check for that.
    if (engine::Object* drone = object().FindChild(fmt::format("plane{}", number))) {
      planes[number] = drone->Get<PlaneBase>();
    }
  }
  lastPos = transform().Position();
  // No gun: the cooldown bar has nothing to show.
  if (HeroManager::Instance) HeroManager::Instance->StopRenderManaUI();
}

void Hero3::OnStart() {
  engine::LogInfo(fmt::format("weaponLv  {}", weaponLv));
  if (weaponLv == kEvolvedLevel) changeMat();
}

void Hero3::OnDestroy() {
  // The drones fly loose of the hero, so they go with it here.
  for (auto& [number, drone] : planes) {
    if (drone) drone->object().Destroy();
  }
  HeroBase::OnDestroy();
}

PlaneBase* Hero3::Plane(int number) const {
  const auto found = planes.find(number);
  return found == planes.end() ? nullptr : found->second.Get();
}

void Hero3::Update() {
  HeroBase::Update();
  const engine::Vec3 now = transform().Position();
  // While energying, lastPos stands still, so ground covered meanwhile counts as one move
  // afterwards. The threshold is a squared length: 1e-10 means a step of 0.00001 units.
  if (!energying) {
    const engine::Vec3 moved = now - lastPos;
    if (engine::Dot(moved, moved) >= 1e-10f) {
      state = HeroState::MOVE;
      for (auto& [number, drone] : planes) {
        if (drone && drone->object().ActiveSelf()) drone->FollowTarget();
      }
    } else {
      state = HeroState::IDLE;
    }
    lastPos = now;
  }
  // curWeaponLv starts at 1, so a hero that begins at a higher level catches up here in a single
  // call.
  if (weaponLv != curWeaponLv) {
    curWeaponLv = weaponLv;
    addPlanes();
  }
}

bool Hero3::owns(int number) const { return std::ranges::find(ownPlanes, number) != ownPlanes.end(); }

// A number joins ownPlanes only if its drone exists. Passing false skips the duplicate check,
// which suits the one drone that is new at a level.
void Hero3::launch(int number, bool unlessOwned) {
  if (unlessOwned && owns(number)) return;
  PlaneBase* drone = Plane(number);
  if (!drone) return;
  drone->LaunchPlane(number, weaponLv);
  ownPlanes.push_back(number);
}

void Hero3::addPlanes() {
  // A level skipped (a resumed battle) still brings in its drones.
  switch (curWeaponLv) {
    case 2: launch(5, false); break;
    case 3:
      launch(7, false);
      launch(5);
      break;
    case 4:
      launch(9, false);
      launch(5);
      launch(7);
      break;
    case 5:
      launch(3, false);
      // Going straight from level 1 to 5 turns 1, 11 into 1, 11, 3, 5, 7, 9; coming from level 4
      // adds only 3.
      for (const int number : {5, 7, 9}) launch(number);
      break;
    case kEvolvedLevel:
      for (auto& [number, drone] : planes) {
        if (drone && drone->object().ActiveSelf()) drone->ChangeAttackDist();
      }
      for (const int number : {5, 7, 9, 3}) launch(number);
      changeMat();
      break;
    default: break;
  }
  for (auto& [number, drone] : planes) {
    if (drone) drone->SetLv(weaponLv);
  }
}

void Hero3::changeMat() {
  for (auto& [number, drone] : planes) {
    if (!drone) continue;
    if (auto* look = drone->object().Get<engine::render::SpriteRenderer>()) look->sprite = sprite2;
  }
}

// --- The skill ---

void Hero3::LaunchSkill() {
  for (int number = 1; number <= kDrones; ++number) {
    PlaneBase* drone = Plane(number);
    if (!drone) continue;
    const int i = number - 1;
    // Drone 1 gets 0 and drone 12 gets 5.72; twelve steps make 6.24, close to a full turn in
    // radians.
    drone->RotOffset = 0.52f * static_cast<float>(i);
    // Called directly rather than through launch, so that ownPlanes does not grow and SkillFinish
    // can still dismiss the extra drones.
    drone->LaunchPlane(number, weaponLv);
    drone->ARoundFire(curWeaponLv == kEvolvedLevel, i);
  }
}

void Hero3::SkillFinish() {
  for (auto& [number, drone] : planes) {
    if (!drone) continue;
    if (owns(number)) {
      drone->StopAroundFire();
    } else {
      drone->DisablePlane();
    }
  }
}

}  // namespace game
