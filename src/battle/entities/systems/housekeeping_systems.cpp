/*
 * Applies small per-entity rules each frame: ages lifetimes, removes spent fences, moves linked
 * scene objects and slides traps. The first two must agree with the death system on who counts a
 * monster out, so that the living count drops once per monster.
 */
#include "battle/entities/systems/housekeeping_systems.h"

#include "battle/entities/spawner.h"
#include "battle/entities/systems/job_grain.h"
#include "engine/scene/object.h"

namespace game {

using engine::ecs::Entity;

void TimeoutSystem::OnUpdate(float dt) {
  engine::ecs::World& world = this->world();
  engine::ecs::CommandBuffer& commands = world.Commands();
  timed.Each([&](Entity entity, Lifetime& lifetime) {
    lifetime.Value -= dt;
    if (lifetime.Value > 0.f) return;
    commands.Destroy(entity);
    const EnemyComponent* enemy = world.TryGet<EnemyComponent>(entity);
    // A monster already at 0 health or marked is counted by its death, so counting it here would
    // take it off twice. Fences are left out of the count as well.
    if (!enemy || enemy->Hp <= 0 || enemy->DeadBySystem || enemy->IsFence) return;
    commands.Destroy(enemy->shieldEntity);
    commands.Destroy(enemy->burningEntity);
    if (Spawner* spawner = Spawner::Instance.Get()) --spawner->CurMonsterNumber;
  });
}

void FenceCheckSystem::OnUpdate(float) {
  engine::ecs::CommandBuffer& commands = world().Commands();
  fences.Each([&](Entity entity, EnemyComponent& fence) {
    // Turning the mark into 0 health lets one test below cover both ways to go.
    if (fence.DeadBySystem) fence.Hp = 0;
    if (fence.Hp == 0) commands.Destroy(entity);
  });
}

void PrefabSystem::OnUpdate(float) {
  linked.Each([](PrefabTag& tag, engine::ecs::Translation& place) {
    if (engine::Object* prefab = tag.prefab.Get()) prefab->transform().SetPosition(place.value);
  });
}

void TrapSystem::OnUpdate(float dt) {
  traps.ParallelEach(
      [dt](TrapTag& trap, engine::ecs::Translation& place) {
        if (trap.TrapID == 1) {
          place.value.y -= kSpeed * dt;
        } else if (trap.TrapID >= 2 && trap.TrapID <= 4) {
          place.value.y += kSpeed * dt;
        }
      },
      kBattleJobGrain);
}

}  // namespace game
