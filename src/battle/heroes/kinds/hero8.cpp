/*
 * Works out a whole chain at once and then lets it play over time. WeaponAttack fills linkList
 * through findNearestTarget, searching each time from the last place struck, then gives every link
 * an ElecFxLogic that delays itself by its index and makes the hit. A blow taken goes through
 * beHitIE, which marks the next chain and, with either of two card skills, calls WeaponAttack
 * itself. The skill is a separate pulse driven by two scale tweens.
 */
#include "battle/heroes/kinds/hero8.h"

#include <algorithm>

#include "battle/heroes/hero_manager.h"
#include "battle/heroes/kinds/hero8_elec_fx_logic.h"
#include "battle/heroes/shared/fx.h"
#include "battle/heroes/shared/hero_sounds.h"
#include "battle/heroes/shared/target_search.h"
#include "battle/heroes/shared/weapon_spawn.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

namespace game {

REGISTER_BEHAVIOUR(Hero8);

namespace {

/// The longest jump of the chain.
constexpr float kCheckArea = 2.f;
/// Seconds the evolved chain takes off the cooldown.
constexpr float kEvolvedCooldownCut = 1.f;
constexpr float kPulseSeconds = 1.f;

}  // namespace

void Hero8::initHeroMore() {
  // Covers a hero that starts at the evolved level; ChangeWeaponLv makes the same cut when the
  // level is reached in play.
  if (weaponLv == kEvolvedLevel) Manager().ShortenTotalMana(kEvolvedCooldownCut);
}

engine::Vec2 Hero8::findNearestTarget(engine::Vec2 oriPos) {
  engine::ecs::World& entities = world();
  // A struck place is struck once: enemies standing on one point make one link.
  const auto notStruck = [&](engine::ecs::Entity enemy) {
    const engine::Vec2 at = engine::XY(entities.Get<engine::ecs::Translation>(enemy).value);
    return std::find(linkList.begin(), linkList.end(), at) == linkList.end();
  };
  const std::optional<FoundEnemy> found = NearestEnemy(entities, oriPos, kCheckArea, notStruck);
  if (!found) return kNoTarget;
  linkList.push_back(found->position);
  return found->position;
}

void Hero8::WeaponAttack() {
  PlaySfx(Sfx::kChainSpark);
  playOnce("Attack2", "Idle2", "Move2");
  // hit3 is cleared at the end of the attack, so one blow changes the trail of one chain, whether
  // a card strikes back at once or the next ordinary attack uses it.
  const bool struckBack = hit3;
  // Level 1 allows 5 jumps and level 6 allows 15. This is an upper limit: a search that finds
  // nobody adds no link and leaves the start where it was, so the list may end up shorter, or
  // empty with no trail drawn.
  linkLen = skill52 ? 1 : 2 * weaponLv + 3;
  linkList.clear();
  engine::Vec2 from = engine::XY(transform().Position());
  for (int i = 0; i < linkLen; ++i) {
    const engine::Vec2 next = findNearestTarget(from);
    if (next != kNoTarget) from = next;
  }
  const char* trail = struckBack                  ? "Fx/FX_J008_atkend_3_Trail"
                      : weaponLv >= kEvolvedLevel ? "Fx/FX_J008_atkend_2_Trail"
                                                  : "Fx/FX_J008_atkend_1_Trail";
  engine::Vec3 start = transform().Position();
  for (std::size_t i = 0; i < linkList.size(); ++i) {
    const engine::Vec3 end = engine::WithZ(linkList[i], 0.f);
    SpawnFx(trail, {.position = start}).Require<ElecFxLogic>().InitElec(start, end, static_cast<int>(i), weaponLv);
    start = end;
  }
  hit3 = false;
}

void Hero8::beHit() { StartRoutine(beHitIE()); }

engine::Routine Hero8::beHitIE() {
  co_await engine::NextFrame();
  hit3 = true;
  // Card skill 53 answers with a full chain and takes precedence over 52, whose chain is cut to
  // one jump by a flag raised just for the call. With neither, hit3 stays set for the next attack.
  if (Manager().isSkill53) {
    WeaponAttack();
  } else if (Manager().isSkill52) {
    skill52 = true;
    WeaponAttack();
    skill52 = false;
  }
}

void Hero8::ChangeWeaponLv(int lv) {
  HeroBase::ChangeWeaponLv(lv);
  if (lv == kEvolvedLevel) Manager().ShortenTotalMana(kEvolvedCooldownCut);
}

void Hero8::LaunchSkill() { StartRoutine(insSkillEntity()); }

// The hit's 2 s lifetime matches the two 1 s tweens that follow one another, so a change to
// kPulseSeconds needs the same change there.
engine::Routine Hero8::insSkillEntity() {
  co_await engine::NextFrame();
  engine::Object& pulse = SpawnFx("Fx/FX_J008_atkend_J", {.position = transform().Position(), .scale = 0.f});
  // A pulse that swells to 2.5 and back to nothing over its 2 s, kept on the effect, which stays on the hero.
  SpawnHit(world(), Manager().bulletEmptyEntity, HeroManager::POS(),
           {.weaponId = 0,
            .weaponKind = WeaponComponent::kPulse,
            .weaponLv = weaponLv,
            .dmg = WeaponFinalDmg(),
            .range = 0.f},
           {.self = false, .lifetime = 2.f, .onObject = &pulse});
  pulse.SetParent(&object());
  pulse.transform().SetLocalPosition(engine::Vec3{});
  // The pulse is the hero's child and may be destroyed before a tween ends, so the callbacks keep
  // a reference they can test.
  engine::Ref<engine::Object> held = &pulse;
  engine::tween::Scale(pulse.transform(), 2.f, kPulseSeconds)
      .Ease(engine::Ease::Linear)
      .OnComplete(engine::Action::Unowned([held] {
        if (!held) return;
        engine::tween::Scale(held->transform(), 0.f, kPulseSeconds)
            .Ease(engine::Ease::Linear)
            .OnComplete(engine::Action::Unowned([held] {
              if (held) held->Destroy();
            }));
      }));
}

void Hero8::OnMove() {
  checkSkillWeapon();
  loopIfNot("Move2");
}

void Hero8::OnIdle() {
  loopIfNot("Idle2");
  checkAbilityFort();
}

}  // namespace game
