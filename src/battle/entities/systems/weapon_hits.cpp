/*
 * Prepares and judges contacts between weapons and targets. The snapshot copies the weapons into
 * arrays and, when the grid is on, lists for each target the weapons whose range covers it; Take
 * must run before Expect, which reads those arrays. HitPass holds the steps for a single contact:
 * checks that rule it out, the damage roll, the after-effects, the credit and the floating number.
 * Its entity changes go through the world's command buffer.
 */
#include "battle/entities/systems/weapon_hits.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/managed_components.h"
#include "battle/entities/components/pickup_components.h"
#include "battle/entities/components/sprite_sheet_data.h"
#include "engine/core/random.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"
#include "engine/scene/object.h"
#include "foundation/state/glabol_data.h"

namespace game {

using engine::Vec2;
using engine::Vec3;
using engine::ecs::Entity;

namespace {

Vec2 Planar(Vec3 v) { return {v.x, v.y}; }

}  // namespace

void WeaponSnapshot::Take(engine::ecs::World& world) {
  positions.clear();
  weapons.clear();
  world.Each<engine::ecs::Translation, WeaponComponent>(
      [this](const engine::ecs::Translation& place, const WeaponComponent& weapon) {
        // Both arrays share one index, which Expect stores in its pairs, so they must grow
        // together.
        positions.push_back(place.value);
        weapons.push_back(weapon);
      });
}

void WeaponSnapshot::Expect(const std::vector<Vec2>& targets) {
  if (!useGrid) return;
  grid.Clear();
  for (int k = 0; k < static_cast<int>(targets.size()); ++k) {
    // A target with no finite position stays out of the grid but keeps its index, so it ends up
    // with an empty list and the others are not shifted.
    if (std::isfinite(targets[k].x) && std::isfinite(targets[k].y)) grid.Insert(k, targets[k]);
  }
  grid.Build();
  pairs.clear();
  for (int i = 0; i < Size(); ++i) {
    const float range = weapons[i].range;
    const Vec2 centre = Planar(positions[i]) - weapons[i].touchOffset;
    // A weapon that cannot reach anything, or stands nowhere, reaches no one.
    if (!(range > 0.f) || !std::isfinite(centre.x) || !std::isfinite(centre.y)) continue;
    grid.ForEach(centre, range, [&](int k, Vec2) { pairs.emplace_back(k, i); });
  }
  // A stable counting sort by target keeps each target's weapons in rising index.
  starts.assign(targets.size() + 1, 0);
  // Counts go one slot further on, so the running sum turns them into start positions. For two
  // targets and the pairs (1,0), (0,1), (1,2), starts becomes 0, 1, 3 and reaching becomes 1, 0,
  // 2: target 1 owns entries 1 and 2, weapons 0 and 2.
  for (const auto& [k, i] : pairs) ++starts[k + 1];
  for (std::size_t k = 1; k < starts.size(); ++k) starts[k] += starts[k - 1];
  reaching.resize(pairs.size());
  std::vector<int>& cursor = scratch;
  // Filling advances the cursors, so they are a copy; starts must keep marking where each target's
  // list begins and ends.
  cursor.assign(starts.begin(), starts.end() - 1);
  for (const auto& [k, i] : pairs) reaching[cursor[k]++] = i;
}

// The fraction of the current second is taken once, so one pass judges its contacts against the
// same moment: an elapsed time of 12.75 gives 0.75.
HitPass::HitPass(engine::ecs::World& world, float dt)
    : world(world),
      commands(world.Commands()),
      links(CombatLinks::Active()),
      hero(links.Hero()),
      dt(dt),
      fraction(world.ElapsedTime() - std::floor(world.ElapsedTime())) {}

// Any recovery time left shields the enemy, except from weapons flagged desSelfWhenTouch.
bool HitPass::Immune(const EnemyFxComponent& fx, const WeaponComponent& weapon) {
  return fx.recoverTime != 0.f && !weapon.desSelfWhenTouch;
}

bool HitPass::OutsideWindow(const WeaponComponent& weapon, bool& weakState) const {
  // Single-precision constants compared in double precision, as the windows were tuned.
  if (weapon.IsNearAttack && ((fraction > 0. && fraction < 0.4f) || (fraction > 0.5 && fraction < 0.9f))) return true;
  if (weapon.isHaloAttack) {
    if (fraction > 0. && fraction < 0.9f) return true;
    // The flag is only ever raised here, so the caller has to start it at false.
    if (hero.abilityHalo == 2) weakState = true;
  }
  return false;
}

bool HitPass::OutsideFan(const WeaponComponent& weapon, Vec3 target, float share) const {
  if (!weapon.IsFanAtk) return false;
  const Vec2 toTarget{target.x - hero.position.x, target.y - hero.position.y};
  const float lengths = engine::Length(toTarget) * engine::Length(weapon.Nor);
  float degrees = 0.f;
  // A target on the hero, or a weapon with no direction, would divide by zero; it counts as dead
  // ahead, at 0 degrees.
  if (!(lengths < 1e-15f)) {
    // Rounding can push the quotient just past 1, where acos has no result, hence the clamp.
    const float cosine = std::clamp(engine::Dot(toTarget, weapon.Nor) / lengths, -1.f, 1.f);
    degrees = std::acos(cosine) * 57.29578f;
  }
  // The limit applies to either side of the aim: an angle of 90 with a share of 0.5 accepts 45
  // degrees each way.
  return degrees > weapon.FanAngle * share;
}

int HitPass::BaseDamage(const WeaponComponent& weapon) {
  // The bonus is cut to a whole number before it is added: 30 damage at level 2 gains 4.8, so 34,
  // while 10 damage at level 1 gains nothing.
  const float bonus = static_cast<float>(GlabolData::MoreDmgLv) * 0.08f * static_cast<float>(weapon.dmg);
  return weapon.dmg + static_cast<int>(bonus);
}

HitPass::Roll HitPass::RollCritical(int base) {
  Roll roll{base, false};
  if (hero.crit >= static_cast<float>(engine::rng::Int(1, 100))) {
    roll = {static_cast<int>(hero.critDmg * static_cast<float>(base)), true};
  }
  // Attacks are counted only while the hero has this ability, as the test stops before the call
  // otherwise. The doubling stacks on a critical already rolled: base 10 with critDmg 1.5 becomes
  // 15, then 30.
  if (hero.abilityCrit > 0 && links.CountAttack() % 5 == 0) {
    roll.critical = true;
    roll.damage *= 2;
  }
  return roll;
}

void HitPass::OpenPackage(const WeaponComponent& weapon, Vec3 at) {
  if (weapon.packageID == 0) return;
  const FollowEntityTag* carried = world.TryGet<FollowEntityTag>(weapon.self);
  // No carried object, or one already destroyed, means the package has been opened, and the call
  // ends without effect.
  engine::Object* package = carried ? carried->TargetGameObject.Get() : nullptr;
  // Gone at once, so the enemies still ahead in this pass find it opened.
  if (!package) return;
  package->Destroy();
  links.OpenPackage(weapon.packageID, at, weapon.weaponLv);
  // The package itself deals nothing, so no hit would end it: it ends here, or flies on unseen.
  commands.Destroy(weapon.self);
}

void HitPass::AfterContact(const WeaponComponent& weapon, Vec3 at) {
  if (weapon.carrier && (weapon.weaponId == 114 || weapon.weaponId == 101)) {
    links.CarrierHit(weapon.weaponId, at, weapon.tempValue);
    commands.Destroy(weapon.self);
  }
  if (weapon.IsFxToEntityDes) {
    const EntityGameObjectComponent* link = world.TryGet<EntityGameObjectComponent>(weapon.self);
    if (engine::Object* shown = link ? link->gameobject.Get() : nullptr) shown->Destroy();
  }
}

void HitPass::Credit(const WeaponComponent& weapon, int amount) {
  if (weapon.isSkillWeapon) {
    links.AddSkillDamage(amount);
  } else {
    links.CreditWeapon(weapon.weaponId, amount);
  }
}

engine::Color HitPass::TextColor(int weaponLv) {
  if (weaponLv < 2) return {1.f, 1.f, 1.f, 1.f};
  if (weaponLv <= 3) return {0.95f, 0.58f, 0.f, 1.f};
  if (weaponLv == 4) return {0.97f, 0.29f, 0.f, 1.f};
  return {1.f, 0.f, 0.f, 1.f};
}

void HitPass::ShowNumber(int value, Entity digitTemplate, Vec3 at, float spacing, float z, engine::Color color,
                         Entity critTemplate) {
  if (!world.Exists(digitTemplate)) return;
  const std::string text = std::to_string(value);
  for (int j = 0; j < static_cast<int>(text.size()); ++j) {
    // A minus sign is skipped but still takes up its place in the spacing.
    if (text[j] < '0' || text[j] > '9') continue;
    const Entity digit = commands.Instantiate(digitTemplate);
    commands.Set(digit, engine::ecs::Translation{{at.x + spacing * static_cast<float>(j), at.y, z}});
    // A single frame makes the animation show a still cell, and beginXIndex picks it: 7 shows
    // column 7 of the 12. The grid and matIndex must agree with entry 1 of SheetMaterials.
    commands.Set(digit, SpriteSheetAnimation_Data{.currentFrame = 1,
                                                  .frameCount = 1,
                                                  .frameTimerCD = 2.f,
                                                  .UvGrid_X = 12,
                                                  .UvGrid_Y = 1,
                                                  .flip = 1,
                                                  .beginXIndex = text[j] - '0',
                                                  .firstKey = true,
                                                  .matIndex = 1,
                                                  .color = color});
  }
  if (!world.Exists(critTemplate)) return;
  const Entity mark = commands.Instantiate(critTemplate);
  commands.Set(mark, engine::ecs::Translation{{at.x + 0.1f, at.y + 0.1f, 0.f}});
  // CritSystem grows a mark from its current scale, so it has to start at zero to pop up.
  commands.Set(mark, engine::ecs::NonUniformScale{{0.f, 0.f, 0.f}});
}

}  // namespace game
