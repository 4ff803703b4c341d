/*
 * Sets up the hero for a battle and keeps its scene object and its entity in step. On creation the
 * manager turns the hidden template children into entity templates; InsHero then makes the entity
 * and the figure, gathers the statistics from table rows, player totals and skills, and starts the
 * cooldown. Skills are decoded before the actor has its numbers, so the halo and the fort penalty
 * are only marked as pending and carried out after InitHeroBase. The hero's place is held twice,
 * in the entity's translation and in the object's transform: ChangePos writes the first, SyncPos
 * the second and SyncPos2 both.
 */
#include "battle/heroes/hero_manager.h"

#include <fmt/core.h>

#include "battle/director/level_manager.h"
#include "battle/entities/authoring/conversion.h"
#include "battle/entities/battle_world.h"
#include "battle/entities/components/managed_components.h"
#include "battle/entities/components/tags.h"
#include "battle/entities/spawner.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/joystick_mover.h"
#include "battle/heroes/shared/fx.h"
#include "battle/heroes/shared/weapon_spawn.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/strings.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "foundation/state/glabol_data.h"
#include "foundation/state/player_data.h"
#include "foundation/state/reconnection_data.h"
#include "foundation/tables/Template/static_character_attribute.h"
#include "foundation/tables/Template/static_gearskill_data.h"
#include "foundation/tables/Template/static_weapon_attribute.h"
#include "platform/preferences/preferences.h"

namespace game {

REGISTER_BEHAVIOUR(HeroManager);

using engine::ecs::Entity;

namespace {

/// The preference that names the hero of the next battle.
constexpr const char* kHeroPreference = "HERO";
/// The halo's place below the hero, drawn under everything.
constexpr float kHaloDepth = -5.f;

// The tables keep decimal values as text.
float Decimal(const std::string& text) { return engine::ParseFloat(text); }

// Without a level manager the map counts as kind 1, which leaves the corridor limits off.
int mapKind() { return LevelManager::Instance ? LevelManager::Instance->mapKind : 1; }

}  // namespace

void HeroManager::OnCreate() {
  Instance = this;
  entityManager = &battle_world::Get();
  if (engine::Object* camera = engine::scenes::Find("Main Camera")) {
    joystick = camera->Get<JoystickMover>();
    if (!joystick) joystick = &camera->Add<JoystickMover>();
  }
  // Needs the entity world fetched above, which the conversion writes into.
  ConvertTemplates();
  FindBar();
  SkillTotalDmg = 0;
  CanFlipHero = true;
}

void HeroManager::FindBar() {
  if (engine::Object* bar = engine::scenes::Find("Canvas/MainPanel/BAR/Mp")) {
    mpBarGO = bar;
    if (engine::Object* fill = bar->FindChild("MP")) mpImage = fill->Get<engine::ui::Image>();
  }
}

void HeroManager::OnDestroy() {
  // Cleared only while it still names this manager, so that one destroyed late does not wipe out
  // its successor.
  if (Instance.Get() == this) Instance = nullptr;
}

void HeroManager::ConvertTemplates() {
  // Ties a child's name to the two fields it fills, so that one loop serves them all. A new weapon
  // template needs its fields and a row here.
  struct Pair {
    const char* name;
    engine::Ref<engine::Object>* prefab;
    Entity* entity;
  };
  // The order of conversion, which differs from the order of the fields.
  const Pair pairs[] = {{"bullet1Prefab", &bullet1Prefab, &bullet1Entity},
                        {"bullet1BPrefab", &bullet1BPrefab, &bullet1BEntity},
                        {"bullet1RangePrefab", &bullet1RangePrefab, &bullet1RangeEntity},
                        {"bullet2Prefab", &bullet2Prefab, &bullet2Entity},
                        {"bullet5Prefab", &bullet5Prefab, &bullet5Entity},
                        {"bullet5BottlePrefab", &bullet5BottlePrefab, &bullet5BulletBottle},
                        {"bullet5FirePrefab", &bullet5FirePrefab, &bullet5BulletFire},
                        {"bullet5NewPrefab", &bullet5NewPrefab, &bullet5BulletNew},
                        {"bullet6Prefab1", &bullet6Prefab1, &bullet6Entity1},
                        {"bullet6Prefab2", &bullet6Prefab2, &bullet6Entity2},
                        {"bulletEmptyPrefab", &bulletEmptyPrefab, &bulletEmptyEntity},
                        {"fxPrefab", &fxPrefab, &fxEntity},
                        {"addfxPrefab", &addfxPrefab, &addHpfxEntity},
                        {"walkBombPrefab", &walkBombPrefab, &walkbombEntity},
                        {"hero4RangePrefab", &hero4RangePrefab, &hero4RangeEntity},
                        {"hero10RangePrefab", &hero10RangePrefab, &hero10RangeEntity},
                        {"bullet7Prefab", &bullet7Prefab, &bullet7Entity},
                        {"bullet12Prefab", &bullet12Prefab, &bullet12Entity},
                        {"bullet12SkillPrefab", &bullet12SkillPrefab, &bullet12SkillEntity},
                        {"bullet14Prefab", &bullet14Prefab, &bullet14Entity},
                        {"bullet14RangePrefab", &bullet14RangePrefab, &bullet14RangeEntity}};
  engine::Object* holder = nullptr;
  if (!weaponTemplates.empty() && engine::resources::Has("template", weaponTemplates)) {
    // Hidden, so that no template object shows or runs; the conversion reads them as they are.
    holder = &engine::Instantiate(weaponTemplates, &object());
    // The halo has no row in the table: skill8 converts it separately, and only for a battle that
    // has the skill.
    HaloPrefab = holder->FindChild("HaloPrefab");
  }
  Conversion conversion(*entityManager);
  // Without the holder or the named child, the prefab is null and the entity empty, so code that
  // spawns from a template has to allow for its absence.
  for (const Pair& pair : pairs) {
    *pair.prefab = holder ? holder->FindChild(pair.name) : nullptr;
    *pair.entity = *pair.prefab ? conversion.Convert(pair.prefab->Get()) : Entity{};
  }
}

std::string HeroManager::HeroTemplate(int heroID) { return fmt::format("Heroes/Hero{}", heroID); }

int HeroManager::ChosenHero() {
  const int chosen = platform::preferences::GetInt(kHeroPreference, kDefaultHero);
  // A preference from an older build, or written by hand, may name no hero. A hero is a row with a figure: the
  // table also keeps a filler row that no figure goes with.
  const bool known = Template::static_character_attribute::Tables.ContainsKey(chosen) &&
                     engine::resources::Has("template", HeroTemplate(chosen));
  return known ? chosen : kDefaultHero;
}

void HeroManager::InsHero(int heroID) {
  // Looks again in case the interface was not there yet when the manager was created.
  if (!mpImage) FindBar();
  engine::ecs::World& world = *entityManager;
  heroEntity = Spawner::Instance ? Spawner::Instance->SpawnHeroEntity() : world.Create();
  world.Set(heroEntity, HeroTag{});
  world.Set(heroEntity, engine::ecs::Translation{});
  heroTranslation = world.Get<engine::ecs::Translation>(heroEntity).value;

  const auto& c = Template::static_character_attribute::Tables[heroID];
  engine::Object& hero = engine::Instantiate(HeroTemplate(heroID));
  hero.transform().SetPosition(engine::Vec3{});
  HeroObject = &hero;
  HeroBaseProxy = &hero.Require<HeroBase>();
  if (PlayerData::NoviceGuide["guide_control"] == 0 && engine::resources::Has("template", "TutoBoard")) {
    engine::Instantiate("TutoBoard");
  }

  // A player total of 0 counts as not set, and the table's base value is used in its place.
  const int hp = PlayerData::HP != 0 ? PlayerData::HP : c.Hp;
  const int dph = PlayerData::ATK != 0 ? PlayerData::ATK : c.Dph;
  weaponId = c.Weapon;
  // Must come before the critical values, which read the skill flags, and before InitHeroBase,
  // after which the pending effects are carried out.
  initWeaponSkill();

  // In percent, with the skills adding points: a row of 10 with both skills gives 20.
  Crit = static_cast<float>(c.Crit);
  if (isSkill2010) Crit += 5.f;
  if (isSkill2018) Crit += 5.f;
  CritDmg = Decimal(c.CritDamage);
  if (isSkill2013) CritDmg += 0.5f;

  const auto& w = Template::static_weapon_attribute::Tables[weaponId];
  HeroBaseProxy->InitHeroBase(c.OrderId, hp, dph, c.SkillRecharge, c.Weapon, Decimal(c.MoveSpeed), c.ExpLevel,
                              Decimal(c.ExpLevelPlus), mapKind(), Decimal(w.DpgRate), Decimal(w.DpgMutiply));
  // The skills that depend on the hero's statistics act once these are set up.
  if (haloPending) skill8();
  if (AbilityFort >= 1 && fortPenaltyPending) HeroBaseProxy->ReduceSpeedForFort();
  hero.transform().SetPosition(engine::Vec3{});

  // The stick is bound only now, when the actor has its speed and the figure stands at the origin.
  if (joystick) joystick->Bind(hero, *HeroBaseProxy);
  insHeroWeapon(heroID);
  CallEvery("HpRegen", 0.f, 10.f, &HeroManager::HpRegen);
  // Pads the number to three digits: hero 5 gives S005 and hero 12 gives S012. An id outside 0 to
  // 99 leaves the text as it was.
  if (heroID >= 10 && heroID <= 99) {
    SkillWeaponId = fmt::format("S0{}", heroID);
  } else if (heroID >= 0 && heroID <= 9) {
    SkillWeaponId = fmt::format("S00{}", heroID);
  }
  // Hero 11 charges its weapon by walking as well, so it uses the other cooldown. Both kinds need
  // the length that insHeroWeapon has just set.
  if (heroID == 11) {
    mpCanAddUp();
  } else {
    mpUp();
  }
}

void HeroManager::insHeroWeapon(int heroID) {
  const auto& c = Template::static_character_attribute::Tables[heroID];
  weaponId = c.Weapon;
  const auto& w = Template::static_weapon_attribute::Tables[weaponId];
  Weapon.emplace(1, weaponId, w.Dph, w.DphAdd, Decimal(w.DpgRate), Decimal(w.CD), false);
  HeroWeapons.emplace_back(w.WeaponId, 1, 0);
  float cd = Weapon->cd;
  // The two shares compound, since the second is taken from what the first leaves: with 10 and 20
  // percent, a cooldown of 2 s becomes 1.8 s and then 1.44 s, not 1.4 s.
  for (const auto& [held, row] : {std::pair{isSkill2001, 2001}, std::pair{isSkill2014, 2014}}) {
    if (!held) continue;
    const float percent = static_cast<float>(Template::static_gearskill_data::Tables[row].Param1);
    cd = cd + cd * (percent / -100.f);
  }
  SetTotalMana(cd);
}

// Clears the pending marks before going through the list, because decoding is what sets them;
// clearing them afterwards would lose the halo and the fort penalty.
void HeroManager::initWeaponSkill() {
  AbilitySpeedFood = 0;
  fortPenaltyPending = false;
  haloPending = false;
  for (const int id : GlabolData::WeaponSkillList) analysisSkill(id);
}

void HeroManager::DestroyHero() {
  // Only the scene object goes; the hero entity and its last place are left as they are.
  if (engine::Object* hero = HeroObject.Get()) hero->Destroy();
}

engine::Vec3 HeroManager::POS() {
  const engine::Object* hero = Instance ? Instance->HeroObject.Get() : nullptr;
  // Without a hero the depth is 0 as well, not the usual -1.
  if (!hero) return {};
  const engine::Vec3 position = hero->transform().Position();
  return {position.x, position.y, -1.f};
}

int HeroManager::Dect() const {
  const engine::Object* hero = HeroObject.Get();
  // A missing hero also gives -1, so the result alone does not show that there is one.
  return hero && hero->transform().LocalScale().x > 0.f ? 1 : -1;
}

int HeroManager::Damage() const { return HeroObject && HeroBaseProxy ? HeroBaseProxy->Dmg() : 0; }

// Needs a living hero: unlike Damage, it has no fallback value.
int HeroManager::CurHeroID() const { return HeroBaseProxy->ID(); }

void HeroManager::ChangePos(const engine::Vec3& newPos) {
  // The figure is not touched here; a caller that needs both moved at once uses SyncPos2.
  heroTranslation = newPos;
  if (entityManager) entityManager->Set(heroEntity, engine::ecs::Translation{newPos});
}

void HeroManager::SyncPos(const engine::Vec3& position) {
  if (engine::Object* hero = HeroObject.Get()) hero->transform().SetPosition(position);
}

void HeroManager::SyncPos2(const engine::Vec3& position) {
  SyncPos(position);
  ChangePos(position);
}

std::string HeroManager::GetOwnerWeaponData() const { return ReconnectionData::WeaponsText(HeroWeapons, HeroBuffs); }

// --- Skills that act at set-up ---

void HeroManager::skill8() {
  engine::LogInfo("skill8");
  if (!HaloPrefab || !HeroObject) return;
  Conversion conversion(*entityManager);
  const Entity halo = conversion.ConvertSeparately(HaloPrefab.Get());
  SpawnFx("Fx/Buff_shuailao", {.position = {0.f, 0.f, 1.f}, .parent = HeroObject.Get()});
  const engine::Vec3 at = POS();
  // The damage is one and a half times the hero's attack at this moment, with the fraction
  // dropped: an attack of 41 gives 61. This is why the halo waits until the actor has its
  // statistics.
  WeaponComponent weapon{.weaponId = 999,
                         .weaponKind = WeaponComponent::kCarried,
                         .weaponLv = 1,
                         .dmg = static_cast<int>(1.5f * static_cast<float>(HeroBaseProxy->Dmg())),
                         .range = 1.f,
                         .isHaloAttack = true};
  SpawnHit(*entityManager, halo, {at.x, at.y, kHaloDepth}, weapon, {.link = false, .follow = true});
}

void HeroManager::skill14() {
  AbilityRecover = 1;
  // The timer belongs to the manager, not to the hero, so it can run while there is no hero;
  // addHpPer3Secs checks for that.
  CallEvery("addHpPer3Secs", 0.f, 3.f, &HeroManager::addHpPer3Secs);
}

void HeroManager::skill24() {
  AbilityFort = 1;
  // The penalty is a share of the base speed, which is still 0 while skills are decoded at set-up;
  // taken at once, it would come to nothing.
  fortPenaltyPending = true;
}

void HeroManager::addHpPer3Secs() {
  if (HeroBaseProxy) HeroBaseProxy->HpAddShare(0.01f);
}

}  // namespace game
