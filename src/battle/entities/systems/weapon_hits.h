// What the hit tests on enemies and on bosses share: one frame's copy of the weapon entities, the gates every hit
// passes (immunity, reach, time windows, fan), the damage rules (level bonus, critical roll), the damage numbers,
// and the bookkeeping of a hit (package, carrier, statistics).
#pragma once

#include <utility>
#include <vector>

#include "battle/entities/components/weapon_components.h"
#include "battle/entities/systems/combat_links.h"
#include "engine/core/math.h"
#include "engine/ecs/entity.h"
#include "engine/ecs/uniform_grid.h"

namespace engine::ecs {
class CommandBuffer;
class World;
}  // namespace engine::ecs

namespace game {

struct EnemyFxComponent;

/// The positions and records of every entity with a position and a `WeaponComponent`, in query order, taken at
/// the start of a hit pass and unaffected by it. Candidates for each target come in that order, from the grid or,
/// with `useGrid` off, from the plain list; both give the same weapons for every reach test of the passes.
class WeaponSnapshot {
 public:
  void Take(engine::ecs::World& world);
  int Size() const { return static_cast<int>(weapons.size()); }
  const WeaponComponent& Weapon(int i) const { return weapons[i]; }
  engine::Vec3 Position(int i) const { return positions[i]; }

  /// With the grid: the targets' places in the order they will be asked about, which must not move meanwhile.
  /// Each weapon then finds the targets in its reach once, instead of each target searching the weapons.
  void Expect(const std::vector<engine::Vec2>& targets);
  /// `visit(int index)` for every weapon whose reach circle may hold target `k` (its place in `Expect`), in
  /// snapshot order, until it returns false.
  template <class Visit>
  void Candidates(int k, Visit&& visit) const {
    if (!useGrid) {
      for (int i = 0; i < Size(); ++i)
        if (!visit(i)) return;
      return;
    }
    for (int at = starts[k]; at < starts[k + 1]; ++at)
      if (!visit(reaching[at])) return;
  }

  bool useGrid = true;

 private:
  std::vector<engine::Vec3> positions;
  std::vector<WeaponComponent> weapons;
  engine::ecs::UniformGrid grid{1.f};
  /// Per target, from `starts[k]`: the weapons that may reach it, in rising index.
  std::vector<int> starts;
  std::vector<int> reaching;
  /// Scratch: (target, weapon) pairs in rising weapon index.
  std::vector<std::pair<int, int>> pairs;
  std::vector<int> scratch;
};

/// One hit pass of a frame: the hero's numbers, the time window, and the shared steps.
class HitPass {
 public:
  /// Shares of a hit added by the hero's gear abilities: on every hit, and on a target still at its full health.
  static constexpr float kFullHpBonus = 0.1f;
  static constexpr float kUnhurtBonus = 0.3f;
  /// The share of its touch damage a weakened target still deals.
  static constexpr float kWeakTouchShare = 0.3f;

  HitPass(engine::ecs::World& world, float dt);

  /// Only a destroy-on-touch weapon hits an enemy that is still immune.
  static bool Immune(const EnemyFxComponent& fx, const WeaponComponent& weapon);
  /// Near attacks hit in two windows of each second and halo attacks in one; a halo of level 2 weakens.
  bool OutsideWindow(const WeaponComponent& weapon, bool& weakState) const;
  /// A fan weapon reaches only within `share` of its opening, seen from the hero.
  bool OutsideFan(const WeaponComponent& weapon, engine::Vec3 target, float share) const;
  /// The weapon's damage with the damage card's bonus.
  static int BaseDamage(const WeaponComponent& weapon);
  struct Roll {
    int damage = 0;
    bool critical = false;
  };
  /// The critical roll, then every fifth damaging hit doubled while the hero has the ability.
  Roll RollCritical(int base);
  /// A package opens once: its scene object goes, its contents land at `at`, and the package itself ends.
  void OpenPackage(const WeaponComponent& weapon, engine::Vec3 at);
  /// Carrier follow-ups and a weapon's scene object that goes on contact.
  void AfterContact(const WeaponComponent& weapon, engine::Vec3 at);
  void Credit(const WeaponComponent& weapon, int amount);
  static engine::Color TextColor(int weaponLv);
  /// The step between the digits of a monster's damage number, in units.
  static constexpr float kDigitSpacing = 0.1f;
  /// One digit entity per character, `spacing` apart, and a critical mark when `critTemplate` is not null.
  void ShowNumber(int value, engine::ecs::Entity digitTemplate, engine::Vec3 at, float spacing, float z,
                  engine::Color color, engine::ecs::Entity critTemplate = {});
  /// Ramming only in running time: while paused it would hit every frame.
  bool CanRam() const { return hero.tankSwitch && dt > 0.f; }

  engine::ecs::World& world;
  engine::ecs::CommandBuffer& commands;
  CombatLinks& links;
  HeroHitStats hero;
  float dt;

 private:
  /// Seconds past the last whole second of battle time.
  double fraction;
};

}  // namespace game
