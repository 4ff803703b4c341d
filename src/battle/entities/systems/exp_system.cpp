/*
 * Drives each gem through burst, rest, hop and flight, then pays the hero once and leaves a flash.
 * `isAni` separates the two halves: while false, a gem bursts or rests and is tested for
 * attraction; once true, `part` alone decides its motion and the test is never made again.
 * Entities are created and destroyed through the command buffer.
 */
#include "battle/entities/systems/exp_system.h"

#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"
#include "engine/core/random.h"
#include "foundation/state/glabol_data.h"

namespace game {

using engine::Vec3;
using engine::ecs::Entity;

namespace {

constexpr float kGemDepth = 3.f;
/// Where a landed gem's burst is close enough to its end.
constexpr float kArrived = 0.1f;
constexpr float kEveryDistance = 999.f;
constexpr int kBossRush = 3;
constexpr float kMagnetStep = 0.4f;
constexpr float kSkillBonus = 0.05f;

float Planar(const Vec3& a, const Vec3& b) { return engine::Distance(engine::XY(a), engine::XY(b)); }

/// Moves towards the target at `speed` over the three-dimensional gap, then settles at the gems' depth.
void Step(Vec3& at, const Vec3& target, float speed, float dt) {
  // The depth gap takes its share of the speed. With the hero 3 away in the plane and 4 in depth,
  // the gap is 5, so a flight at 25 covers only 15 a second in the plane.
  const Vec3 way = engine::Normalize(target - at);
  at.x += way.x * speed * dt;
  at.y += way.y * speed * dt;
  at.z = kGemDepth;
}

}  // namespace

void ExpSystem::OnUpdate(float dt) {
  engine::ecs::CommandBuffer& commands = world().Commands();
  const Vec3 hero = HeroManager::POS();
  HeroManager* manager = HeroManager::Instance.Get();
  const int facing = manager ? manager->Dect() : 1;
  const float magnetReach = static_cast<float>(GlabolData::MagnetLv) * kMagnetStep;

  gems.Each([&](Entity entity, ExpTag& gem, engine::ecs::Translation& place) {
    Vec3& at = place.value;
    if (gem.isAni) {
      if (gem.part == kHop) {
        Step(at, gem.targetPos, kHopSpeed, dt);
        if (Planar(at, gem.targetPos) < kArrived) gem.part = kFly;
      } else if (gem.part == kFly) {
        Step(at, hero, kFlySpeed, dt);
        if (Planar(at, hero) >= kPickUpDistance) return;
        gem.part = kTaken;
        int paid = gem.ExpValue;
        // The bonus is cut to a whole number: a gem of 50 adds 2, not 2.5, and one below 20 adds
        // nothing.
        if (manager && manager->isSkill2012) paid += static_cast<int>(static_cast<float>(gem.ExpValue) * kSkillBonus);
        if (HeroBase* taker = manager ? manager->HeroBaseProxy.Get() : nullptr) taker->AddExp(paid);
        const Entity flash = commands.Instantiate(gem.expFxEntity);
        commands.Set(flash, engine::ecs::Translation{at});
        commands.Destroy(entity);
      }
      return;
    }
    // At magnet level 2 a resting gem reacts within 0.72 + 0.8 = 1.52.
    if (Planar(at, hero) <= gem.checkDist + magnetReach) {
      // The hop target is fixed here and does not follow the hero; only the flight afterwards
      // does.
      gem.targetPos = {at.x + static_cast<float>(facing), at.y + engine::rng::Float(0.5f, 1.5f), kGemDepth};
      gem.isAni = true;
      return;
    }
    if (!gem.AppearAni) return;
    Step(at, gem.AppearPos, kBurstSpeed, dt);
    if (Planar(at, gem.AppearPos) < kArrived) {
      gem.AppearAni = false;
      // Landing overwrites the distance the gem carried during its burst.
      gem.checkDist = GlabolData::CurMapKind == kBossRush ? kEveryDistance : kRestingCheckDist;
    }
  });
}

void ExpFxSystem::OnUpdate(float dt) {
  engine::ecs::CommandBuffer& commands = world().Commands();
  flashes.Each([&](Entity entity, engine::ecs::NonUniformScale& scale) {
    scale.value.x -= dt;
    scale.value.y -= dt;
    // Only x decides the end; y shrinks by the same amount but is not tested.
    if (scale.value.x <= 0.f) commands.Destroy(entity);
  });
}

}  // namespace game
