// The hero actor on the move: walking speed and its terms, the walking and standing steps, and the abilities they
// drive: the fort, the walking bomb and the healing after a hit.
#include <string>

#include "battle/director/level_manager.h"
#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/managed_components.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"
#include "battle/heroes/shared/artifact.h"
#include "battle/heroes/shared/fx.h"
#include "battle/heroes/shared/timing.h"
#include "battle/heroes/shared/weapon_spawn.h"
#include "engine/animation/skeleton.h"
#include "engine/ecs/world.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/joystick.h"
#include "foundation/state/glabol_data.h"

namespace game {

namespace {

/// The move-speed buff's artifact.
constexpr int kMoveSpeedArtifact = 208;
/// Seconds standing still before the fort rises.
constexpr float kFortDelay = 3.f;
/// The camera's reach within the corridor.
constexpr float kCorridorCameraReach = 2.5f;
/// The distance term, in speed units, a walking bomb waits for at level 1.
constexpr int kWalkBombStretch = 500;

}  // namespace

// --- Speed ---

void HeroBase::refreshSpd() {
  // The speed is rebuilt from the base every time, so a term can come or go in any order without
  // leaving a remainder behind. The shares set in this file are taken from oriSpd, not from the
  // current speed, so they add up instead of compounding: at a base of 10, the sprint's +3 and the
  // ice's -3 cancel out exactly.
  spd =
      oriSpd + spdPlus_rSkill + spdPlus_food + spdPlus_walking + spdPlus_skill27 - spdPlus_reduce - SpdPlus_reduce_ice;
}

void HeroBase::SpeedUpRSkill() {
  spdPlus_rSkill =
      ArtifactFactor(kMoveSpeedArtifact, 0.12f, 0.005f) * (oriSpd * static_cast<float>(GlabolData::MoveSpeedLv));
  refreshSpd();
}

void HeroBase::RefreshSpd() {
  // Each level gives 5 % of the base speed, up to 30 %: level 4 gives 20 %, and level 6 and above
  // stay at 30 %.
  spdPlus_food = oriSpd * std::min(0.05f * static_cast<float>(Manager().AbilitySpeedFood), 0.3f);
  refreshSpd();
}

void HeroBase::skill27SpdUp() {
  // A kill during the sprint leaves the bonus as it is and only restarts the 2 s, so sprints last
  // longer but never get faster.
  if (!skill27Spd) {
    spdPlus_skill27 = 0.3f * oriSpd;
    skill27Spd = true;
    refreshSpd();
  }
  Rearm(*this, "skill27SpdDown", 2.f, &HeroBase::skill27SpdDown);
}

void HeroBase::skill27SpdDown() {
  spdPlus_skill27 = 0.f;
  skill27Spd = false;
  refreshSpd();
}

void HeroBase::SpeedDownIce() {
  // Assigned, not added: a second patch within the 2 s renews the slowdown without deepening it.
  SpdPlus_reduce_ice = 0.3f * oriSpd;
  refreshSpd();
  Rearm(*this, "SpeedDownIce_Normal", 2.f, &HeroBase::SpeedDownIce_Normal);
}

void HeroBase::SpeedDownIce_Normal() {
  SpdPlus_reduce_ice = 0.f;
  refreshSpd();
}

void HeroBase::RefreshSpeedAdd() {
  refreshSpd();
  // The multiplier works on the finished sum and is not a term of it. The refresh just before
  // keeps repeated calls from compounding: a sum of 10 with a factor of 1.5 gives 15 each time,
  // not 15 and then 22.5.
  spd = spd * speepAdd;
}

void HeroBase::ReduceSpeedForFort() {
  // Unlike the ice, this term has no timer that takes it back.
  spdPlus_reduce = 0.3f * oriSpd;
  refreshSpd();
}

// --- Walking and standing ---

void HeroBase::loopIfNot(std::string_view name) {
  engine::animation::Skeleton* figure = skeleton();
  // Setting a clip that already plays would start it over, and a step repeated while walking would
  // hold the figure near its first frame.
  if (figure && figure->CurrentAnimation(0) != name) figure->SetAnimation(0, name, true);
}

void HeroBase::playOverlay(std::string_view name) {
  engine::animation::Skeleton* figure = skeleton();
  if (!figure) return;
  figure->SetAnimation(1, name, false);
  figure->ClearTrackAtEnd(1);
}

void HeroBase::playOnce(std::string_view name, std::string_view stand, std::string_view walk) {
  engine::animation::Skeleton* figure = skeleton();
  if (!figure) return;
  // The names are copied into strings because the views may point at text that is gone by the time
  // the clip ends. The stick is read at that moment too, so the loop that follows fits what the
  // player does then, not what they did when the clip began.
  figure->SetAnimation(0, name, false).OnComplete({this, [this, stand = std::string(stand), walk = std::string(walk)] {
                                                     const engine::ui::Joystick* stick = finger();
                                                     loopIfNot(stick && stick->IsPushed() ? walk : stand);
                                                   }});
}

void HeroBase::clampToCorridor() {
  if (specialMoveMode != 2) return;
  engine::Object* camera = engine::scenes::Find("Main Camera");
  const auto setCameraX = [camera](float x) {
    if (!camera) return;
    const engine::Vec3 at = camera->transform().Position();
    camera->transform().SetPosition(engine::Vec3{x, at.y, at.z});
  };
  // The hero entity leads the figure, so a wall moves both: the figure alone would be pulled back out.
  const auto setHeroX = [this](float x) {
    // The depth is written as 0 here, so a depth imposed by a boss fight has to be applied after
    // the clamping.
    const engine::Vec3 at{x, transform().Position().y, 0.f};
    if (HeroManager::Instance && HeroManager::Instance->HeroBaseProxy.Get() == this) {
      HeroManager::Instance->SyncPos2(at);
    } else {
      transform().SetPosition(at);
    }
  };
  const float x = transform().Position().x;
  if (x < -LevelManager::kCorridorHalfWidth) {
    setHeroX(-LevelManager::kCorridorHalfWidth);
  } else if (x < -kCorridorCameraReach) {
    setCameraX(-kCorridorCameraReach);
  }
  // Read again, because the left wall may just have moved the hero.
  const float now = transform().Position().x;
  if (now > LevelManager::kCorridorHalfWidth) {
    setHeroX(LevelManager::kCorridorHalfWidth);
  } else if (now > kCorridorCameraReach) {
    setCameraX(kCorridorCameraReach);
  }
  // Covers what the branches leave out: a hero stopped at a wall has only itself moved, and the
  // camera may still be past its reach. At x = -3.4 the hero goes back to -3 and this line brings
  // the camera to -2.5.
  if (camera) setCameraX(std::clamp(camera->transform().Position().x, -kCorridorCameraReach, kCorridorCameraReach));
}

void HeroBase::applyOverrideZ() {
  // 0 stands for no imposed depth, so depth 0 itself cannot be imposed this way.
  if (GlabolData::OverrideZ == 0.f) return;
  const engine::Vec3 at = transform().Position();
  transform().SetPosition(engine::Vec3{at.x, at.y, GlabolData::OverrideZ});
}

void HeroBase::OnMove() {
  loopIfNot("Move");
  // Clamping comes before the depth, since a push back from a wall resets the depth to 0.
  clampToCorridor();
  applyOverrideZ();
  checkSkillWeapon();
}

void HeroBase::OnIdle() {
  loopIfNot("Idle");
  checkAbilityFort();
}

// --- The fort ---

void HeroBase::checkAbilityFort() {
  if (Manager().AbilityFort <= 0 || stateFort) return;
  Rearm(*this, "recordFortTime", kFortDelay, &HeroBase::recordFortTime);
}

void HeroBase::recordFortTime() {
  stateFort = true;
  Manager().SetFortCooldown(true);
  FortFx = &SpawnFx("Fx/Buff_baolei", {.parent = &object(), .scale = 2.f});
}

void HeroBase::checkSkillWeapon() {
  HeroManager& manager = Manager();
  if (manager.AbilityFort > 0) {
    // A moving step drops the pending countdown, so the fort rises only after an unbroken stand.
    Cancel("recordFortTime");
    if (stateFort) {
      stateFort = false;
      // Leaving the fort takes its share back off; upgrades taken while it stood are kept.
      manager.SetFortCooldown(false);
      if (engine::Object* fx = FortFx.Get()) fx->Destroy();
    }
  }
  if (manager.AbilityWalkBomb <= 0) return;
  // The sum grows by the speed once per moving step, with no frame time in it, so it is not a
  // distance in world units. A faster hero drops bombs after fewer steps: at speed 5 and level 1
  // it takes 100 of them.
  walkDist += spd;
  // The division is between integers: level 2 waits for 250, level 3 for 166.
  if (walkDist < static_cast<float>(kWalkBombStretch / manager.AbilityWalkBomb)) return;
  walkDist = 0.f;
  const engine::Vec3 at = transform().Position();
  SpawnFx("Fx/Buff_zhadan", {.position = {at.x, at.y, 2.f}});
  // The blast comes half a second after the marker, so the marker's place is kept; the hero may
  // have walked on by then.
  walkBombPos = at;
  CallAfter("insWalkBomb", 0.5f, &HeroBase::insWalkBomb);
}

void HeroBase::insWalkBomb() {
  HeroManager& manager = Manager();
  if (!world().Exists(manager.walkbombEntity)) return;
  SpawnHit(world(), manager.walkbombEntity, {walkBombPos.x, walkBombPos.y, 0.f}, AreaHit(999, 0, 2 * dph, 1.f),
           {.lifetime = 0.1f});
}

// --- Healing after a hit ---

void HeroBase::Skill28RecHp() {
  // A hit during a running recovery neither restarts nor prolongs it.
  if (skil28Rec) return;
  skil28lv = 1;
  skil28Rec = true;
  CallEvery("skill28Fx", 0.f, 1.f, &HeroBase::skill28Fx);
}

void HeroBase::skill28Fx() {
  // The level rises before the heal, so the ten pulses use 2, 3 and so on up to 10, with 10 twice.
  // At ability level 1 and 200 maximum health the first pulse heals 4 and the last two 20 each.
  skil28lv = std::min(skil28lv + 1, 10);
  HpAdd(static_cast<int>(static_cast<float>(skil28lv * Manager().AbilityBeHitRecHp * maxHp) * 0.01f));
  skil28RecTimes += 1.f;
  // Clearing all three values after the tenth pulse lets the next hit start a fresh recovery.
  if (skil28RecTimes >= 10.f) {
    Cancel("skill28Fx");
    skil28Rec = false;
    skil28lv = 0;
    skil28RecTimes = 0.f;
  }
}

}  // namespace game
