// The hero actor's battle level, experience and skill energy.
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"
#include "battle/heroes/shared/artifact.h"
#include "battle/heroes/shared/fx.h"
#include "battle/ui/ui_manager.h"
#include "engine/scene/object.h"
#include "foundation/state/glabol_data.h"

namespace game {

namespace {
/// The experience buff's artifact.
constexpr int kExpArtifact = 205;
/// Below this level each need grows by 35 %, from it on by 12 %.
constexpr int kSlowGrowthLevel = 13;
}  // namespace

void HeroBase::AddExp(int add) {
  const int bonus = static_cast<int>(ArtifactFactor(kExpArtifact, 0.12f, 0.01f) * static_cast<float>(add) *
                                     static_cast<float>(GlabolData::ExpPlus));
  curExp = curExp + add + bonus;
  const float growth = curLv < kSlowGrowthLevel ? 0.35f : 0.12f;
  const int grown = static_cast<int>(growth * static_cast<float>(nextLvExp));
  bool levelled = false;
  if (curExp >= nextLvExp) {
    curLv += 1;
    // What is over the need is dropped, not carried into the next level.
    nextLvExp = curExp + grown;
    curExp = 0;
    levelled = true;
  }
  const int lastLvNeedExp = curLv == 0 ? 0 : nextLvExp - grown;
  if (UIManager::Instance) {
    UIManager::Instance->AddExp(curExp, nextLvExp, curLv, lastLvNeedExp, levelled);
  } else if (levelled) {
    // Without the battle's interface there are no cards to choose: the level-up goes straight to the hero.
    LvUp();
  }
}

void HeroBase::AddEnergy() {
  if (energying) return;
  energy += 1;
  if (UIManager::Instance) UIManager::Instance->RefreshMana(energy);
  if (energy < skillCost) return;
  energying = true;
  SpawnFx("Fx/FX_bianshen", {.parent = &object()});
  LaunchSkill();
  if (UIManager::Instance) {
    UIManager::Instance->ManaDownToZero({this, &HeroBase::onDownFinish});
  } else {
    CallAfter("onDownFinish", HeroManager::Instance->SkillSustainTime, &HeroBase::onDownFinish);
  }
}

void HeroBase::onDownFinish() {
  energying = false;
  energy = 0;
  if (UIManager::Instance) UIManager::Instance->RefreshMana(0);
  SkillFinish();
}

}  // namespace game
