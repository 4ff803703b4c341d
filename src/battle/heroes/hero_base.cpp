#include "battle/heroes/hero_base.h"

#include <algorithm>

#include "engine/scene/behaviour_type.h"

namespace game {

REGISTER_BEHAVIOUR(HeroBase);

bool HeroBase::HpChange(int dmg) {
  if (dmg <= 0 || isDamaging || curHp <= 0) return false;
  isDamaging = true;
  curHp = std::max(curHp - dmg, 0);
  CallAfter("unlockDmg", kDamageLockSeconds, &HeroBase::unlockDmg);
  return true;
}

void HeroBase::unlockDmg() { isDamaging = false; }

void HeroBase::HpAdd(int add) { curHp = std::min(curHp + std::max(add, 0), maxHp); }

void HeroBase::AddExp(int add) {
  curExp += add;
  // The next bar is longer by a share of this one: a third while the level is low, an eighth later.
  const float share = curLv < 13 ? 0.35f : 0.12f;
  const int longer = static_cast<int>(share * static_cast<float>(nextLvExp));
  if (curExp < nextLvExp) return;
  curLv += 1;
  nextLvExp = curExp + longer;
  curExp = 0;
}

}  // namespace game
