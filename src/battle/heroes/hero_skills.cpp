// The decoding of the battle's gear and talent skill ids into the manager's ability levels and flags: one table from
// id to what it sets. A level is assigned, not added, so of two ids of one pair the later one wins.
#include <array>

#include "battle/heroes/hero_manager.h"

namespace game {

namespace {

// One row of the level table. The member pointer names the field to set, so a new id needs only a
// row and no branch in analysisSkill.
struct AbilityLevel {
  int id;
  int HeroManager::*ability;
  int level;
};

// Ids 14 and 24 have no row because analysisSkill handles them by calls of their own. Taking id 7
// and then 6 leaves AbilityZone at 1, not 2.
constexpr std::array kAbilityLevels{
    AbilityLevel{6, &HeroManager::AbilityZone, 1},          AbilityLevel{7, &HeroManager::AbilityZone, 2},
    AbilityLevel{8, &HeroManager::AbilityHalo, 1},          AbilityLevel{9, &HeroManager::AbilityHalo, 2},
    AbilityLevel{10, &HeroManager::AbilityCrit, 1},         AbilityLevel{11, &HeroManager::AbilityCrit, 2},
    AbilityLevel{12, &HeroManager::AbilityBomb, 1},         AbilityLevel{13, &HeroManager::AbilityBomb, 2},
    AbilityLevel{15, &HeroManager::AbilityFullHp, 1},       AbilityLevel{16, &HeroManager::AbilityShield, 1},
    AbilityLevel{18, &HeroManager::AbilityRecoverFood, 1},  AbilityLevel{19, &HeroManager::AbilitySpeedFood, 1},
    AbilityLevel{20, &HeroManager::AbilityDoubleSworld, 1}, AbilityLevel{21, &HeroManager::AbilityDoubleSworld, 2},
    AbilityLevel{22, &HeroManager::AbilityTail, 1},         AbilityLevel{23, &HeroManager::AbilityTail, 2},
    AbilityLevel{25, &HeroManager::AbilityFort, 2},         AbilityLevel{26, &HeroManager::AbilityMoreDmgFullHp, 1},
    AbilityLevel{27, &HeroManager::AbilityFullHpKill, 1},   AbilityLevel{28, &HeroManager::AbilityBeHitRecHp, 1},
    AbilityLevel{29, &HeroManager::AbilityBeHitRecHp, 2},   AbilityLevel{30, &HeroManager::AbilityWalkBomb, 1},
    AbilityLevel{31, &HeroManager::AbilityWalkBomb, 2},
};

// Like AbilityLevel, but for skills that are simply on or off.
struct SkillFlag {
  int id;
  bool HeroManager::*flag;
};

// Builds the id and the member name from one number, so they cannot drift apart: FLAG(43) gives 43
// and isSkill43. A number without a matching isSkill member fails to compile.
#define FLAG(id) \
  SkillFlag { id, &HeroManager::isSkill##id }
// The ids are not continuous: 60 and 61 are left out.
constexpr std::array kSkillFlags{
    FLAG(34),   FLAG(35),   FLAG(36),   FLAG(37),   FLAG(38),   FLAG(39),   FLAG(40),   FLAG(41),   FLAG(42),
    FLAG(43),   FLAG(44),   FLAG(45),   FLAG(46),   FLAG(47),   FLAG(48),   FLAG(49),   FLAG(50),   FLAG(51),
    FLAG(52),   FLAG(53),   FLAG(54),   FLAG(55),   FLAG(56),   FLAG(57),   FLAG(58),   FLAG(59),   FLAG(62),
    FLAG(63),   FLAG(64),   FLAG(65),   FLAG(66),   FLAG(2001), FLAG(2002), FLAG(2003), FLAG(2004), FLAG(2005),
    FLAG(2006), FLAG(2007), FLAG(2008), FLAG(2009), FLAG(2010), FLAG(2011), FLAG(2012), FLAG(2013), FLAG(2014),
    FLAG(2015), FLAG(2016), FLAG(2017), FLAG(2018), FLAG(2019), FLAG(2020), FLAG(2021),
};
#undef FLAG

/// The halo, the regeneration and the fort's speed penalty.
constexpr int kHaloSkill = 8;
constexpr int kRecoverSkill = 14;
constexpr int kFortSkill = 24;

}  // namespace

// An id found nowhere changes nothing. Flags are only raised here, never cleared. Id 18 given
// again sets AbilityRecoverFood back to 1, which also discards the meals MeatAdd has counted in
// it.
void HeroManager::analysisSkill(int skillID) {
  for (const AbilityLevel& entry : kAbilityLevels) {
    if (entry.id == skillID) this->*entry.ability = entry.level;
  }
  for (const SkillFlag& entry : kSkillFlags) {
    if (entry.id == skillID) this->*entry.flag = true;
  }
  // Id 8 also has a row in the level table, so it sets AbilityHalo to 1 and marks the halo as
  // pending.
  if (skillID == kHaloSkill) haloPending = true;
  if (skillID == kRecoverSkill) skill14();
  if (skillID == kFortSkill) skill24();
}

}  // namespace game
