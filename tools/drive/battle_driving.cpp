#include "drive/battle_driving.h"

#include <fmt/core.h>

#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "battle/director/battle_sandbox.h"
#include "battle/director/game_manager.h"
#include "battle/entities/battle_world.h"
#include "battle/entities/components/boss_components.h"
#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/pickup_components.h"
#include "battle/entities/components/tags.h"
#include "battle/entities/spawner.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"
#include "battle/ui/card_item.h"
#include "battle/ui/card_look.h"
#include "battle/ui/lvup_controller.h"
#include "battle/ui/ui_manager.h"
#include "engine/core/resources.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_weapon_attribute.h"
#include "foundation/tables/tab_get.h"
#include "platform/preferences/preferences.h"

namespace drive::battle {

namespace {

/// Monsters nearer than this push the hero away, the nearer the harder.
constexpr float kDangerRadius = 3.2f;
/// Gems nearer than this draw the hero to them.
constexpr float kGemRadius = 8.f;
/// On the open field gems are worth walking into a crowd's edge for; inside a boss's fence they wait.
constexpr float kGemPull = 2.5f;
constexpr float kArenaGemPull = 0.35f;
/// A boss is kept this far beyond its own hit radius, and weighs as much as a crowd: its touch hurts the most.
constexpr float kBossMargin = 3.f;
constexpr float kBossWeight = 8.f;
/// How much of the push from a boss turns sideways, so that the hero runs round it.
constexpr float kBossCircling = 1.2f;
/// Projectiles are side-stepped only when close.
constexpr float kBulletRadius = 1.6f;
constexpr float kBulletWeight = 2.f;
/// The pull back to the middle, per unit away from it: gentle on the open field, firm inside a boss's fence.
constexpr float kFieldPull = 0.01f;
constexpr float kArenaPull = 0.12f;

bool Shown(const engine::Ref<engine::Object>& screen) { return screen && screen->ActiveInHierarchy(); }

void Mix(std::uint64_t& hash, std::uint64_t value) {
  // FNV-1a over the value's bytes.
  for (int i = 0; i < 8; ++i) {
    hash ^= (value >> (i * 8)) & 0xff;
    hash *= 1099511628211ull;
  }
}

std::uint64_t Bits(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace

const char* Result() {
  const game::UIManager* hub = game::UIManager::Instance.Get();
  if (!hub) return "";
  if (Shown(hub->gamewinGO)) return "win";
  if (Shown(hub->gameoverGO)) return "lose";
  return "";
}

std::uint64_t Checksum() {
  std::uint64_t hash = 1469598103934665603ull;
  if (!game::battle_world::Exists()) return hash;
  engine::ecs::World& world = game::battle_world::Get();
  // What decides the battle: where each enemy, boss, pickup and hero is and the health they have. Each entity's
  // digest is summed, so the order in which the world keeps its entities does not count, and neither do the
  // passing effects and damage numbers.
  std::uint64_t entities = 0;
  const auto add = [&](const engine::ecs::Translation& place, std::uint64_t health) {
    std::uint64_t one = 1469598103934665603ull;
    Mix(one, Bits(place.value.x));
    Mix(one, Bits(place.value.y));
    Mix(one, health);
    entities += one;
  };
  world.Each<engine::ecs::Translation, game::EnemyComponent>(
      [&](const engine::ecs::Translation& place, const game::EnemyComponent& enemy) {
        add(place, static_cast<std::uint64_t>(enemy.Hp));
      });
  world.Each<engine::ecs::Translation, game::BossComponent>(
      [&](const engine::ecs::Translation& place, const game::BossComponent& boss) {
        add(place, static_cast<std::uint64_t>(boss.Hp));
      });
  world.Each<engine::ecs::Translation, engine::ecs::With<game::ExpTag>>(
      [&](const engine::ecs::Translation& place) { add(place, 0); });
  world.Each<engine::ecs::Translation, engine::ecs::With<game::HeroTag>>(
      [&](const engine::ecs::Translation& place) { add(place, 0); });
  Mix(hash, entities);
  if (const game::HeroBase* hero =
          game::HeroManager::Instance ? game::HeroManager::Instance->HeroBaseProxy.Get() : nullptr) {
    Mix(hash, static_cast<std::uint64_t>(hero->CurHp()));
  }
  return hash;
}

nlohmann::json Figures() {
  const game::UIManager* hub = game::UIManager::Instance.Get();
  if (!hub || engine::scenes::Current().Name() != "Game") return nullptr;
  const game::HeroBase* hero = game::HeroManager::Instance ? game::HeroManager::Instance->HeroBaseProxy.Get() : nullptr;
  const game::Spawner* spawner = game::Spawner::Instance.Get();
  nlohmann::json boss = nullptr;
  int gems = 0;
  if (game::battle_world::Exists()) {
    game::battle_world::Get().Each<engine::ecs::Translation, engine::ecs::With<game::ExpTag>>(
        [&](const engine::ecs::Translation&) { ++gems; });
    const engine::Vec3 at = game::HeroManager::POS();
    game::battle_world::Get().Each<engine::ecs::Translation, game::BossComponent>(
        [&](const engine::ecs::Translation& place, const game::BossComponent& b) {
          boss = {{"id", b.bossID},
                  {"hp", b.Hp},
                  {"max_hp", b.maxHp},
                  {"distance", engine::Distance(engine::XY(place.value), engine::XY(at))}};
        });
  }
  // The hero's weapons by id and level; level 6 is an evolved one.
  nlohmann::json weapons = nlohmann::json::object();
  if (game::HeroManager::Instance) {
    for (const game::LvupItem& weapon : game::HeroManager::Instance->HeroWeapons) weapons[weapon.WeaponID] = weapon.Lv;
  }
  return {{"clock", hub->passTime},
          {"boss", boss},
          {"gems", gems},
          {"kills", hub->DeadNum()},
          {"bosses", hub->KillBossTimes()},
          {"monsters", spawner ? spawner->CurMonsterNumber : 0},
          {"hero_level", hero ? hero->CurLv() : 0},
          {"hp", hero ? hero->CurHp() : 0},
          {"weapons", weapons},
          {"result", Result()},
          {"checksum", std::to_string(Checksum())}};
}

namespace {

/// The buff that evolves a weapon, from the weapon's own row; empty for none.
std::string EvolvingBuff(std::string_view weaponId) {
  const auto* row =
      game::Template::static_weapon_attribute::Tables.Find(game::TabGet::Get_static_Weapon_attribute_ORDERID(weaponId));
  return row ? row->Formula : std::string();
}

/// The buff can come to this battle: it is held, or in the account's loadout.
bool BuffWithinReach(std::string_view buffId) {
  if (buffId.empty() || !game::HeroManager::Instance) return false;
  if (game::card_look::First(game::HeroManager::Instance->HeroBuffs, buffId)) return true;
  for (const game::Treasure& treasure : game::PlayerData::NowUseTreasure) {
    if (treasure.CharId == buffId) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> AimedCard() {
  const game::LvupController* panel = game::LvupController::Instance.Get();
  if (!panel || !panel->object().ActiveInHierarchy() || !game::HeroManager::Instance) return std::nullopt;
  const auto& weapons = game::HeroManager::Instance->HeroWeapons;
  int best = 0;
  std::optional<std::string> chosen;
  for (const engine::Ref<game::CardItem>& card : panel->cardItems) {
    if (!card || !card->object().ActiveInHierarchy() || !card->button) continue;
    const std::string& id = card->ItemID();
    const game::LvupItem* held = game::card_look::First(weapons, id);
    const int level = held ? held->Lv : 0;
    int score = 0;
    if (card->Kind() == game::CardItem::kEvolution) {
      score = 100;
    } else if (card->Kind() == game::CardItem::kBuff) {
      for (const game::LvupItem& weapon : weapons) {
        if (weapon.Lv < game::card_look::kTopWeaponLevel && EvolvingBuff(weapon.WeaponID) == id) score = 50;
      }
    } else if (BuffWithinReach(EvolvingBuff(id))) {
      // A weapon that can evolve in this battle, the further along the better.
      score = 30 + level;
    } else if (held) {
      score = 10 + level;
    }
    if (score > best) {
      best = score;
      chosen = card->button->object().Path();
    }
  }
  return chosen;
}

bool Begun() {
  return engine::scenes::Current().Name() == "Game" && game::GameManager::Instance && game::HeroManager::Instance &&
         game::HeroManager::Instance->HeroBaseProxy;
}

engine::Vec2 Steer() {
  if (!game::battle_world::Exists() || !game::HeroManager::Instance) return {};
  const engine::Vec3 hero = game::HeroManager::POS();
  engine::ecs::World& world = game::battle_world::Get();
  engine::Vec2 away{};
  // Away from a threat at `place`, the nearer the harder, when it is within `radius`.
  const auto flee = [&](const engine::Vec3& place, float radius, float weight) {
    const engine::Vec2 d{hero.x - place.x, hero.y - place.y};
    const float distance = std::sqrt(d.x * d.x + d.y * d.y);
    if (distance < 1e-3f || distance > radius) return;
    away += d * (weight / (distance * distance));
  };
  // An elite is as dangerous as a boss: it stays on the hero and hits on every touch.
  world.Each<engine::ecs::Translation, game::EnemyComponent>(
      [&](const engine::ecs::Translation& place, const game::EnemyComponent& enemy) {
        if (enemy.isElite) {
          flee(place.value, enemy.attackArea + kBossMargin, kBossWeight);
        } else {
          flee(place.value, kDangerRadius, 1.f);
        }
      });
  // A boss is circled rather than fled straight from: straight away soon ends against its arena's fence.
  world.Each<engine::ecs::Translation, game::BossComponent>(
      [&](const engine::ecs::Translation& place, const game::BossComponent& boss) {
        const engine::Vec2 before = away;
        flee(place.value, boss.CollisionRange + kBossMargin, kBossWeight);
        const engine::Vec2 added = away - before;
        away += engine::Vec2{-added.y, added.x} * kBossCircling;
      });
  world.Each<engine::ecs::Translation, engine::ecs::With<game::BossBulletTag>>(
      [&](const engine::ecs::Translation& place) { flee(place.value, kBulletRadius, kBulletWeight); });
  world.Each<engine::ecs::Translation, engine::ecs::With<game::BulletEnemyTag>>(
      [&](const engine::ecs::Translation& place) { flee(place.value, kBulletRadius, kBulletWeight); });
  engine::Vec2 gem{};
  float nearest = kGemRadius;
  world.Each<engine::ecs::Translation, engine::ecs::With<game::ExpTag>>([&](const engine::ecs::Translation& place) {
    const engine::Vec2 d{place.value.x - hero.x, place.value.y - hero.y};
    const float distance = std::sqrt(d.x * d.x + d.y * d.y);
    if (distance < nearest && distance > 0.2f) {
      nearest = distance;
      gem = d / distance;
    }
  });
  const game::UIManager* screens = game::UIManager::Instance.Get();
  const bool arena = screens && screens->bossFight;
  engine::Vec2 push = away + gem * (arena ? kArenaGemPull : kGemPull);
  // Drift back towards the middle of the field, or of a boss's fenced arena, so that the hero is not pushed into a
  // corner where the boss's shots pin it.
  const engine::Vec2 middle =
      arena ? engine::Vec2{screens->bossFightMidPoint.x, screens->bossFightMidPoint.y} : engine::Vec2{};
  push -= (engine::Vec2{hero.x, hero.y} - middle) * (arena ? kArenaPull : kFieldPull);
  const float length = std::sqrt(push.x * push.x + push.y * push.y);
  return length < 0.05f ? engine::Vec2{} : push / length;
}

}  // namespace drive::battle
