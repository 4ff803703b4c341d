// The spawner's part in a chosen card: the new level of a weapon or buff takes effect.
#include <fmt/core.h>

#include "battle/entities/spawner.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"
#include "engine/core/log.h"
#include "foundation/state/glabol_data.h"
#include "foundation/state/museum_data.h"

namespace game {

void Spawner::mappingWeaponLv(std::string_view id, int lv) {
  if (id.starts_with('J')) {
    if (HeroManager::Instance) HeroManager::Instance->ChangeMainWeaponLv(lv);
    return;
  }
  // The timed weapons read their level from the hero's list each time they fire; the orbiting blades and the
  // shield, built the moment they are chosen, are rebuilt by the weapons' own code once it is in the battle.
}

void Spawner::mappingBuffLv(std::string_view id, int lv) {
  // The artifact that counts picks of this buff, or 0.
  int museum = 0;
  if (id == "F001") {
    GlabolData::BulletScale = lv;
  } else if (id == "F002") {
    if (HeroManager::Instance) GlabolData::BulletCDLevel(lv);
  } else if (id == "F003") {
    GlabolData::BulletSpdPlus = lv;
  } else if (id == "F004") {
    GlabolData::ReductionDmg = lv;
    museum = 204;
  } else if (id == "F005") {
    GlabolData::ExpPlus = lv;
    museum = 205;
  } else if (id == "F006") {
    GlabolData::HpRegen = lv;
    museum = 206;
  } else if (id == "F008") {
    GlabolData::MoveSpeedLv = lv;
    if (HeroManager::Instance && HeroManager::Instance->HeroBaseProxy) HeroManager::Instance->HeroBaseProxy->SpeedUpRSkill();
    museum = 208;
  } else if (id == "F009") {
    // Written directly: the hero weapon's cooldown is not recomputed, unlike F002.
    GlabolData::MoreAckSpdLv = lv;
    museum = 209;
  } else if (id == "F010") {
    GlabolData::MoreDmgLv = lv;
    museum = 210;
  } else if (id == "F011") {
    engine::LogInfo(fmt::format("选择吸铁石-等级为：{}", lv));
    GlabolData::MagnetLv = lv;
    museum = 211;
  }
  if (museum != 0) MuseumData::AddMuseumExp(museum);
}

}  // namespace game
