// The passive weapons that fly off: streams of short shots in random directions, the spinning throw with its fire
// trail, and the stone package that bursts on the first enemy it meets.
#include <cmath>

#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/managed_components.h"
#include "battle/entities/components/tags.h"
#include "battle/entities/components/template_sprite.h"
#include "battle/entities/components/weapon_components.h"
#include "battle/entities/spawner.h"
#include "battle/entities/systems/combat_links.h"
#include "battle/entities/systems/combat_sounds.h"
#include "battle/entities/weapons/passive_weapons.h"
#include "battle/heroes/hero_manager.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "foundation/tables/Template/static_weapon_attribute.h"

namespace game {

using engine::Vec2;
using engine::Vec3;
using engine::ecs::Entity;

namespace {

// Counted from the moment a stream starts shooting, not from its appearance, so a stream is
// visible for about 3.8 seconds in all.
constexpr float kStreamSeconds = 3.5f;
/// Once a frame: shorter than any frame.
constexpr float kEveryFrame = 0.002f;

}  // namespace

// Starts a volley in two stages. The streams first appear and follow the hero under the
// invokingW006 timer; 0.3 seconds later delayW006Fire switches to the w006keepPos timer and lets
// the shots go.
void PassiveWeapons::insW006() {
  const int lv = Level("W006");
  if (lv == 0) return;
  // A follow timer left from the last volley would otherwise run alongside the new one.
  Cancel("w006keepPos");
  // Drops the references only. Streams of an earlier volley are not destroyed here; each has its
  // own timer for that.
  leiseFx.clear();
  const Vec3 hero = HeroManager::POS();
  for (int i = 0; i < (lv >= kEvolvedLevel ? 5 : lv); ++i) {
    const float degrees = engine::rng::Float(0.f, 360.f);
    engine::Object* stream =
        Effect(lv < kEvolvedLevel ? "FX_W006_projectile_1" : "FX_W006_projectile_2", {hero.x, hero.y, 0.f});
    stream->transform().SetLocalRotation(degrees);
    leiseFx.push_back(stream);
    // The angle is handed on so that the shots fly the way the picture points.
    StartRoutine(delayW006Fire(stream, degrees, lv));
  }
  CallEvery("invokingW006", 0.f, kEveryFrame, &PassiveWeapons::invokingW006);
}

// Moves all streams of the current volley to the hero, skipping those already destroyed.
void PassiveWeapons::invokingW006() {
  const Vec3 hero = HeroManager::POS();
  for (const auto& stream : leiseFx) {
    if (engine::Object* object = stream.Get()) object->transform().SetPosition(Vec3{hero.x, hero.y, 0.f});
  }
}

// Does the same work under a second timer name, so the stage before the shooting can be cancelled
// without touching the stage during it.
void PassiveWeapons::w006keepPos() { invokingW006(); }

void PassiveWeapons::cancleKeepRotW6() { Cancel("w006keepPos"); }

// Runs once per stream, so the timer switch below is repeated for each stream of the volley.
engine::Routine PassiveWeapons::delayW006Fire(engine::Ref<engine::Object> stream, float degrees, int lv) {
  co_await engine::WaitSeconds(0.3f);
  Cancel("invokingW006");
  // Only the first stream of the volley plays the sound, so five streams do not sound five times.
  if (!leiseFx.empty() && leiseFx.front() == stream) CombatLinks::Active().PlaySE(Sfx::kFlameStream);
  CallEvery("w006keepPos", 0.f, kEveryFrame, &PassiveWeapons::w006keepPos);
  if (engine::Object* object = stream.Get()) object->transform().SetLocalRotation(degrees);
  CallAfter("cancleKeepRotW6", kStreamSeconds, &PassiveWeapons::cancleKeepRotW6);
  // Bound to this one stream and not to the list, which a later volley may have refilled by then.
  // Destroying the stream is also what ends its chain of shots.
  CallAfter("leiseFxGone", kStreamSeconds, [stream] {
    if (engine::Object* object = stream.Get()) object->Destroy();
  });
  // The shots keep the level of the firing that released them.
  StartRoutine(leiseDmg(stream, degrees, lv));
}

// Releases a shot every 0.05 seconds from wherever the stream is, about 70 over its 3.5 seconds.
engine::Routine PassiveWeapons::leiseDmg(engine::Ref<engine::Object> stream, float degrees, int lv) {
  // Each chain follows its own stream, whatever later firings put in the list: it ends with that stream.
  for (;;) {
    co_await engine::WaitSeconds(0.05f);
    const engine::Object* object = stream.Get();
    if (!object || !Spawner::Instance) co_return;
    const float radians = degrees * engine::kRadiansPerDegree;
    // Zero degrees points up and angles grow anticlockwise: 90 gives (-1, 0), which is left.
    const Vec3 direction = engine::Normalize(Vec3{-std::sin(radians), std::cos(radians), 0.f});
    // The level is fixed, but the damage is worked out for every shot, so a change in the hero's
    // own damage counts from the next shot on.
    const Entity shot = Weapon(Spawner::Instance->w006Entity, object->transform().Position(),
                               WeaponComponent{.weaponId = 6,
                                               .weaponKind = WeaponComponent::kStraight,
                                               .weaponLv = lv,
                                               .spd = 17.f,
                                               .dmg = RWeaponFianlDmg(11, lv),
                                               .range = lv >= kEvolvedLevel ? 0.5f : 0.25f,
                                               .direction = direction});
    engine::ecs::World& world = World();
    if (!world.Has<engine::ecs::Rotation>(shot)) world.Set(shot, engine::ecs::Rotation{});
    world.Set(shot, engine::ecs::Rotation::FromDegrees(degrees));
    world.Set(shot, Lifetime{0.3f});
    // The evolved stream burns blue: the same template with a look of its own.
    if (lv >= kEvolvedLevel) {
      // Only this copy's sprite is changed. If the evolved picture cannot be found, the shot keeps
      // the template's look.
      if (TemplateSprite* look = world.TryGet<TemplateSprite>(shot)) {
        if (const auto* evolved = engine::render::FindSprite("Weapons/Passive/FlameEvolved")) look->sprite = evolved;
      }
    }
  }
}

// Throws one spinning weapon from 4 units above the hero, up to 2 units to either side. Once
// evolved, a routine follows it and lays fire along its path.
void PassiveWeapons::insW007() {
  const int lv = Level("W007");
  if (lv == 0) return;
  const int dmg = RWeaponFianlDmg(13, lv);
  const auto* row = Template::static_weapon_attribute::Tables.Find(13);
  // The speed is stored as text in the same table row as the damage; a missing row gives 0.
  const float speed = row ? engine::ParseFloat(row->MoveSpeed) : 0.f;
  const Vec3 hero = HeroManager::POS();
  // One entry per level from 1 to 6. The level is clamped before it is used as an index, so one
  // outside that range takes the nearest end.
  constexpr float kReach[] = {0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.8f};
  const Entity from = lv >= kEvolvedLevel ? Spawner::Instance->w0077Entity : Spawner::Instance->w007Entity;
  w007 = Weapon(from, {hero.x + engine::rng::Float(-2.f, 2.f), hero.y + 4.f, -1.f},
                WeaponComponent{.weaponId = 7,
                                .weaponKind = WeaponComponent::kSpinningThrow,
                                .weaponLv = lv,
                                .spd = speed,
                                .dmg = dmg,
                                .range = kReach[std::clamp(lv, 1, 6) - 1],
                                .willPlayFx = true});
  engine::ecs::World& world = World();
  // Level 3 gives a scale of 1.1.
  world.Set(w007, engine::ecs::NonUniformScale{Vec3(0.5f + 0.2f * static_cast<float>(lv))});
  world.Set(w007, Lifetime{7.f});
  // Given the entity itself and not the member w007, which the next throw overwrites.
  if (lv >= kEvolvedLevel) StartRoutine(insW007Bullets(w007, dmg));
}

// Checks the thrown weapon every 0.02 seconds and lays a spot of fire each time it is more than
// 0.5 units from the last one. It ends when the weapon has gone.
engine::Routine PassiveWeapons::insW007Bullets(Entity thrown, int dmg) {
  for (;;) {
    if (!Spawner::Instance) co_return;
    engine::ecs::World& world = World();
    const auto* place = world.TryGet<engine::ecs::Translation>(thrown);
    if (!place) co_return;
    // Copied, because the position is needed again after Weapon has added an entity to the world.
    const Vec3 at = place->value;
    if (engine::Distance(Vec2{at.x, at.y}, Vec2{w7LastPos.x, w7LastPos.y}) > 0.5f) {
      const Entity spot = Weapon(Spawner::Instance->w007FireRoadEntity, {at.x, at.y, 4.f},
                                 WeaponComponent{.weaponKind = WeaponComponent::kArea,
                                                 .weaponLv = 6,
                                                 .dmg = dmg,
                                                 .range = 0.3f,
                                                 .desSelfWhenTouch = true});
      world.Set(spot, Lifetime{5.f});
      // Kept in the object and not in the routine, so a new throw measures its first gap from the
      // last spot of the throw before.
      w7LastPos = at;
    }
    co_await engine::WaitSeconds(0.02f);
  }
}

// Returns an empty entity when no enemy is closer than 999 units, so callers must check the
// result. Height is ignored, fences are skipped, and of two enemies equally far the first one
// listed wins.
Entity PassiveWeapons::getNearestEnemy(float x, float y) {
  Entity nearest;
  float best = 999.f;
  World().Each<engine::ecs::Translation, engine::ecs::With<EnemyTag>, engine::ecs::Without<FenceTag>>(
      [&](Entity entity, const engine::ecs::Translation& place) {
        const float distance = engine::Distance(Vec2{place.value.x, place.value.y}, Vec2{x, y});
        if (distance < best) {
          best = distance;
          nearest = entity;
        }
      });
  return nearest;
}

// Throws a package that does no damage itself. Its packageID says what InsPackageContent makes
// where it bursts. Without an enemy to aim at nothing is thrown.
void PassiveWeapons::insW0015() {
  const int lv = Level("W015");
  if (lv == 0) return;
  const Vec3 hero = HeroManager::POS();
  const Entity target = getNearestEnemy(hero.x, hero.y);
  engine::ecs::World& world = World();
  const auto* aim = world.TryGet<engine::ecs::Translation>(target);
  if (!aim) return;
  engine::Object* trail = Effect("FX_R_shihua_Trail", hero);
  const Vec2 toward = engine::Normalize(Vec2{aim->value.x - hero.x, aim->value.y - hero.y});
  const Entity package = Weapon(Spawner::Instance->w0015Entity, trail->transform().Position(),
                                WeaponComponent{.weaponId = 15,
                                                .weaponKind = WeaponComponent::kStraight,
                                                .weaponLv = lv,
                                                .spd = 3.f,
                                                .range = 0.3f,
                                                .desSelfWhenTouch = true,
                                                .direction = {toward.x, toward.y, 0.f},
                                                .packageID = 1});
  if (!world.Has<engine::ecs::Rotation>(package)) world.Set(package, engine::ecs::Rotation{});
  // The reverse of the tornado's link: here the entity does the flying and the trail is tied to
  // it.
  world.Set(package, FollowEntityTag{trail});
}

// Opens a package into two areas of equal reach at one place: one hurts, the other holds enemies
// still. Any packageID but 1 does nothing.
void PassiveWeapons::InsPackageContent(int packageID, Vec3 at, int lv) {
  if (packageID != 1 || !Spawner::Instance) return;
  engine::Object* burst = Effect(lv < kEvolvedLevel ? "FX_R_shihua1" : "FX_R_shihua2", {at.x, at.y, 3.f});
  if (lv < kEvolvedLevel) burst->transform().SetLocalScale(Vec3(1.3f + 0.2f * static_cast<float>(lv - 1)));
  const int dmg = RWeaponFianlDmg(45, lv);
  // At level 3 the reach is 0.9 while the picture is scaled by 1.7; the evolved reach is fixed at
  // 1.
  const float reach = lv < kEvolvedLevel ? 0.5f + 0.2f * static_cast<float>(lv - 1) : 1.f;
  const float artifact = Artifact(15);
  // Recorded: the hit pass that opened the package is still running.
  engine::ecs::CommandBuffer& commands = World().Commands();
  const Entity inner = Spawner::Instance->w0015InnerEntity;
  // Weapon would change the world at once, so its steps are written out here as recorded commands,
  // with self filled in by hand.
  const Entity hurt = commands.Instantiate(inner);
  commands.Set(hurt, engine::ecs::Translation{at});
  commands.Set(hurt, WeaponComponent{.weaponId = 15,
                                     .weaponKind = WeaponComponent::kArea,
                                     .weaponLv = lv,
                                     .dmg = lv < kEvolvedLevel ? dmg : static_cast<int>(static_cast<float>(dmg) * 0.2f),
                                     .range = reach,
                                     .self = hurt});
  // The evolved area carries a fifth of the damage but lasts far longer: with artifact level 3 it
  // stays 3.1 seconds against 0.8 for the ordinary one.
  commands.Set(hurt, Lifetime{(lv < kEvolvedLevel ? 0.2f : 2.5f) + 0.2f * artifact});
  // Carries neither level nor damage; stopping movement is its whole effect.
  const Entity hold = commands.Instantiate(inner);
  commands.Set(hold, engine::ecs::Translation{at});
  commands.Set(hold, WeaponComponent{.weaponId = 15,
                                     .weaponKind = WeaponComponent::kArea,
                                     .range = reach,
                                     .self = hold,
                                     .IsStopMoveAttack = true});
  // The hold does not depend on the weapon's level: artifact level 3 gives 3.6 seconds at every
  // level.
  commands.Set(hold, Lifetime{3.f + 0.2f * artifact});
}

}  // namespace game
