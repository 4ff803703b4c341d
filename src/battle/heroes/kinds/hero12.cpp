/*
 * Builds the sword ring, decides how many swords are in play and when each flies, and runs the
 * skill's field. OnCreate gathers swords and slots by name under one centre, in index order, and
 * the other methods walk the front of that list. An attack only starts a routine that sends the
 * swords off one at a time; each sword then runs its own flight and is skipped while still out.
 * The skill records where its field was laid, and Update measures the hero's distance from that
 * point for the card's shelter.
 */
#include "battle/heroes/kinds/hero12.h"

#include <fmt/core.h>

#include "battle/entities/components/managed_components.h"
#include "battle/heroes/hero_manager.h"
#include "battle/heroes/kinds/hero12_sword.h"
#include "battle/heroes/shared/fx.h"
#include "battle/heroes/shared/target_search.h"
#include "battle/heroes/shared/weapon_spawn.h"
#include "engine/ecs/world.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"

namespace game {

REGISTER_BEHAVIOUR(Hero12);

namespace {

// The field's hit carries the same number as the swords' own hits.
constexpr int kWeaponId = 1012;
constexpr int kRingSize = 12;
constexpr float kLaunchGap = 0.05f;
/// Seconds the field lies, and how near it the card keeps the hero unhurt.
constexpr float kFieldSeconds = 8.f;
constexpr float kFieldShelter = 2.3f;

}  // namespace

// Level 1 gives 4 swords, level 3 gives 8 and level 5 already fills the ring with 12; past that
// the formula would overrun the ring, so the evolved count is fixed.
int Hero12::SwordsCount(int weaponLv) { return weaponLv >= kEvolvedLevel ? kRingSize : 2 * weaponLv + 2; }

void Hero12::OnCreate() {
  HeroBase::OnCreate();
  // The ring's centre holds the slots and the swords side by side, so that a sword takes its slot's local place.
  engine::Object* centre = object().FindChild("bindingModel");
  FxFire = object().FindChild("FxFire");
  // Without a centre the loop never runs and the list stays empty, which is why later loops check
  // its size as well as the count.
  for (int i = 0; i < kRingSize && centre; ++i) {
    Hero12Sword* sword = nullptr;
    if (engine::Object* found = centre->FindChild(fmt::format("Sword{}", i))) sword = found->Get<Hero12Sword>();
    if (sword) sword->bindingModel = centre;
    // A sword that isn't found still takes an entry, so the list index stays equal to the sword's
    // number; users test for null.
    allSwords.emplace_back(sword);
    if (engine::Object* slot = centre->FindChild(fmt::format("Slot{}", i))) {
      Hero12Pos& place = slot->Require<Hero12Pos>();
      place.bindingModel = centre;
      place.BindSword = sword;
    }
  }
}

void Hero12::OnStart() {
  Manager().SkillSustainTime = kFieldSeconds;
  ShowRing();
}

void Hero12::ShowRing() {
  swordsCount = SwordsCount(weaponLv);
  for (int i = 0; i < swordsCount && i < static_cast<int>(allSwords.size()); ++i) {
    if (Hero12Sword* sword = allSwords[static_cast<std::size_t>(i)].Get()) {
      sword->object().SetActive(true);
      sword->ShowFx(weaponLv);
    }
  }
  if (FxFire && weaponLv > 5) FxFire->SetActive(true);
}

void Hero12::ChangeWeaponLv(int lv) {
  HeroBase::ChangeWeaponLv(lv);
  swordsCount = SwordsCount(weaponLv);
  for (int i = 0; i < swordsCount && i < static_cast<int>(allSwords.size()); ++i) {
    if (Hero12Sword* sword = allSwords[static_cast<std::size_t>(i)].Get()) {
      sword->object().SetActive(true);
      // Swords already in play get the new damage here; one shown for the first time takes the
      // hero's damage of that moment when its hit is made.
      sword->UpLevel();
      sword->ShowFx(lv);
    }
  }
  if (FxFire && lv > 5) FxFire->SetActive(true);
}

void Hero12::findNearestTarget() {
  const std::optional<FoundEnemy> found = NearestEnemy(world(), engine::XY(transform().Position()));
  // With no enemy found the last seen position is kept, so swords strike there. Until a first
  // sighting it holds 999, 999, which the sword answers with a sweep.
  targetEntity = found ? found->entity : engine::ecs::Entity{};
  if (found) targetEntityPos = found->position;
}

void Hero12::WeaponAttack() {
  swordsCount = SwordsCount(weaponLv);
  // The count goes in by value: a level gained midway doesn't change how many swords this attack
  // sends. Twelve swords leave over 0.6 s.
  StartRoutine(IELaunchAtk(swordsCount));
}

engine::Routine Hero12::IELaunchAtk(int count) {
  for (int i = 0; i < count && i < static_cast<int>(allSwords.size()); ++i) {
    co_await engine::WaitSeconds(kLaunchGap);
    Hero12Sword* sword = allSwords[static_cast<std::size_t>(i)].Get();
    // A sword still out on its last flight is left to finish it: sent again from where it flies, it would take
    // the world's origin for its ring.
    if (!sword || sword->IsAkting) continue;
    if (weaponLv >= kEvolvedLevel) {
      // Looked up again for each sword, so one attack can strike several enemies.
      findNearestTarget();
      sword->LaunchAtk(targetEntityPos);
    } else {
      sword->LaunchAtk();
    }
  }
}

void Hero12::LaunchSkill() { StartRoutine(Skill()); }

engine::Routine Hero12::Skill() {
  IsUseKill = true;
  co_await engine::WaitSeconds(0.1f);
  SkillPos = transform().Position();
  engine::Object& field = SpawnFx(FxSkill, {.position = SkillPos});
  // The fraction is cut off: 101 damage gives 121.
  WeaponComponent hit = AreaHit(kWeaponId, 0, static_cast<int>(1.2f * static_cast<float>(WeaponFinalDmg())), 2.f);
  hit.isMainWeapon = true;
  hit.IsStopMoveAttack = Manager().isSkill56;
  const engine::ecs::Entity entity = SpawnHit(world(), Manager().bullet12SkillEntity, SkillPos, hit, {.link = false});
  world().Set(entity, EntityGameObjectComponent{.gameobject = &field, .desSelf = true, .destroyTime = kFieldSeconds});
}

void Hero12::Update() {
  HeroBase::Update();
  // Worked out afresh each frame: stepping out of the shelter ends the protection and stepping
  // back in restores it.
  Invincible = Manager().isSkill57 && IsUseKill && engine::Length(transform().Position() - SkillPos) < kFieldShelter;
}

void Hero12::SkillFinish() {
  Invincible = false;
  // Must be cleared along with Invincible, or the next Update could switch the protection back on.
  IsUseKill = false;
}

}  // namespace game
