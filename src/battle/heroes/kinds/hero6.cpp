#include "battle/heroes/kinds/hero6.h"

#include "battle/heroes/hero_manager.h"
#include "battle/heroes/kinds/hero6_cloud_logic.h"
#include "battle/heroes/kinds/hero6_elec_logic.h"
#include "battle/heroes/shared/aim.h"
#include "battle/heroes/shared/fx.h"
#include "battle/heroes/shared/weapon_spawn.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace game {

REGISTER_BEHAVIOUR(Hero6);

namespace {

/// Seconds each level card takes off the cooldown.
constexpr float kCooldownPerLevel = 0.5f;
constexpr int kSkillStrikes = 16;
constexpr float kSkillStrikeGap = 0.5f;
/// A bolt's area outlives no more than one hit: the enemies' immunity after a hit is 0.2 s.
constexpr float kStrikeLife = 0.15f;

}  // namespace

void Hero6::Strike(engine::Vec3 at, WeaponComponent weapon) {
  SpawnHit(*Manager().entityManager, Manager().bullet5BulletNew, at, weapon,
           {.lifetime = kStrikeLife, .look = TemplateLook{"Weapons/Hero6/Splash", 120.f}});
}

void Hero6::initHeroMore() {
  // Only the base speed's whole tenth, and only until the next refresh, which starts from the base again.
  spd += static_cast<float>(static_cast<int>(spd * 0.1f));
  crosshair = object().FindChild("Crosshair");
  CallEvery("rotWeapon", 0.f, 0.002f, &Hero6::rotWeapon);
  if (Manager().isSkill47) energy -= static_cast<int>(static_cast<float>(energy) * 0.3f);
}

void Hero6::rotWeapon() {
  if (crosshair) TrackStick(crosshair->transform(), finger(), -180.f);
}

void Hero6::WeaponAttack() {
  playOnce("Attack");
  const engine::Vec2 direction = Aim(finger());
  const bool evolved = weaponLv >= kEvolvedLevel;
  engine::Object& cloud = SpawnFx(evolved ? "Fx/FX_J006_atkend_2" : "Fx/FX_J006_atkend_1",
                                  {.position = transform().Position(), .scale = 1.25f});
  cloudGO = &cloud;
  cloud.Require<CloudLogic>().Init(direction, weaponLv);
  SpawnFx("Fx/W006_Temp", {.position = {0.f, 0.f, 1.f}, .parent = &object()});
  CallAfter("insNearDmg", 0.1f, &Hero6::insNearDmg);
}

void Hero6::insNearDmg() {
  // A jolt round the hero: the passive stream's number, the hero's plain attack, and no motion of its own.
  SpawnHit(world(), Manager().bullet6Entity2, HeroManager::POS(),
           {.weaponId = 6,
            .weaponKind = WeaponComponent::kBounce,
            .weaponLv = weaponLv,
            .spd = 0.f,
            .dmg = dph,
            .range = 1.f},
           {.self = false, .link = false});
}

void Hero6::ChangeWeaponLv(int lv) {
  HeroBase::ChangeWeaponLv(lv);
  Manager().ShortenTotalMana(kCooldownPerLevel);
}

void Hero6::LaunchSkill() {
  engine::Object* canvas = engine::scenes::Find("Canvas");
  skillGO = &SpawnFx("Fx/UI_J006_atkend_1", {.parent = canvas, .scale = 100.f, .life = 9.f});
  // Its storm darkens the field under the battle's bars, not the bars.
  skillGO->SetAsFirstSibling();
  for (int i = 1; i <= kSkillStrikes; ++i) {
    CallAfter("delayInsElec", kSkillStrikeGap * static_cast<float>(i), &Hero6::delayInsElec);
  }
}

void Hero6::delayInsElec() {
  if (engine::Object* carrier = skillGO.Get()) carrier->Require<ElecLogic>().Init();
}

void Hero6::OnMove() {
  checkSkillWeapon();
  clampToCorridor();
  loopIfNot("Move");
}

}  // namespace game
