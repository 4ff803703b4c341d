#include "battle/heroes/hero_manager.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "foundation/state/glabol_data.h"
#include "foundation/state/museum_data.h"
#include "foundation/state/reconnection_data.h"

namespace game {

REGISTER_BEHAVIOUR(HeroManager);

void HeroManager::OnCreate() { Instance = this; }

void HeroManager::TotalManaChange() {
  // The attack-speed artifact (museum id 209) deepens every level of the buff.
  const auto owned = MuseumData::MuseumWeaponLv.find(MuseumData::kAttackSpeedArtifact);
  const float museumLevel = owned == MuseumData::MuseumWeaponLv.end() ? 0.f : static_cast<float>(owned->second);
  const float share = (museumLevel * 0.1f * 0.003f + 0.1f) * static_cast<float>(GlabolData::MoreAckSpdLv);
  TotalMana = TotalMana - TotalMana * share;
}

engine::Vec3 HeroManager::POS() {
  const engine::Object* hero = Instance ? Instance->HeroObject.Get() : nullptr;
  if (!hero) return {};
  const engine::Vec3 position = hero->transform().Position();
  return {position.x, position.y, -1.f};
}

void HeroManager::SyncPos(const engine::Vec3& position) {
  if (engine::Object* hero = HeroObject.Get()) hero->transform().SetPosition(position);
}

std::string HeroManager::GetOwnerWeaponData() const { return ReconnectionData::WeaponsText(HeroWeapons, HeroBuffs); }

}  // namespace game
