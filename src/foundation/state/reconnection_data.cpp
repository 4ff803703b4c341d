/*
 * Stores a battle snapshot in device preferences and turns the weapon lists into text and back.
 * Every read and write of a value goes through `KeyOf`, which maps the enum to its preference key.
 * `Save` raises the `ReConnect` flag, `ChooseReconnect` tests it and `CancleReconnect` clears it.
 * `Save` takes the weapons as finished text, so `WeaponsText` has to run before it, and
 * `ReadWeapons` parses the stored text on resuming.
 */
#include "foundation/state/reconnection_data.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <optional>

#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "foundation/state/glabol_data.h"
#include "platform/preferences/preferences.h"

namespace game {
namespace {

// Indexed by the enum's number, so both lists must keep the same order: `ReTime` is 12 and finds
// the entry at index 12. A value inserted in one list alone would shift the later keys.
constexpr std::array<std::string_view, 19> kKeys{"ReConnect",   "ReConnectTimes", "ReLevel",          "ReMapKind",
                                                 "ReHeroLevel", "ReMonsterLevel", "ReCurHp",          "ReCurExp",
                                                 "ReNextExp",   "ReCurEnergy",    "ReIsInBossFight",  "ReBossIndex",
                                                 "ReTime",      "ReCurWave",      "ReEnemyDeadCount", "ReKillBossTimes",
                                                 "ReRWeapons",  "ReIsWaving",     "ReWavingIndex"};

/// Strict: the snapshot writes its numbers with no space and no '+'.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: "12x" stops at the x and is refused, as are an empty text and
  // a number too large for int.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string_view ReconnectionData::KeyOf(ReconnectEnum value) {
  const auto index = static_cast<std::size_t>(value);
  // A negative enum value turns into a huge unsigned index, so this one comparison catches both
  // ends.
  if (index >= kKeys.size()) engine::Fail("no snapshot key {}", index);
  return kKeys[index];
}

int ReconnectionData::GetValue(ReconnectEnum reconnectEnum) {
  return platform::preferences::GetInt(KeyOf(reconnectEnum), 0);
}

std::string ReconnectionData::GetValueString(ReconnectEnum reconnectEnum) {
  return platform::preferences::GetString(KeyOf(reconnectEnum), "");
}

void ReconnectionData::SetValue(ReconnectEnum reconnectEnum, int val) {
  platform::preferences::SetInt(KeyOf(reconnectEnum), val);
}

void ReconnectionData::SetValueString(ReconnectEnum reconnectEnum, std::string_view val) {
  platform::preferences::SetString(KeyOf(reconnectEnum), val);
}

bool ReconnectionData::ChooseReconnect() {
  // `CurMapKind` must already hold the kind of the battle being started. An absent flag reads as
  // 0, so a first launch resumes nothing.
  return GlabolData::CurMapKind == BattleKind::kStory && GetValue(ReconnectEnum::ReConnect) == 1;
}

void ReconnectionData::CancleReconnect() {
  SetValue(ReconnectEnum::ReConnect, 0);
  SetValue(ReconnectEnum::ReConnectTimes, 0);
}

void ReconnectionData::Save(const ReconnectSnapshot& snapshot) {
  using enum ReconnectEnum;
  SetValue(ReConnect, 1);
  SetValue(ReLevel, snapshot.ReLevel);
  SetValue(ReMapKind, snapshot.ReMapKind);
  SetValue(ReConnectTimes, snapshot.ReConnectTimes);
  SetValue(ReTime, snapshot.ReTime);
  SetValue(ReCurWave, snapshot.ReCurWave);
  SetValue(ReEnemyDeadCount, snapshot.ReEnemyDeadCount);
  SetValue(ReHeroLevel, snapshot.ReHeroLevel);
  SetValue(ReCurHp, snapshot.ReCurHp);
  SetValue(ReCurExp, snapshot.ReCurExp);
  SetValue(ReNextExp, snapshot.ReNextExp);
  SetValue(ReMonsterLevel, snapshot.ReMonsterLevel);
  SetValue(ReCurEnergy, snapshot.ReCurEnergy);
  SetValue(ReIsInBossFight, snapshot.ReIsInBossFight);
  SetValue(ReKillBossTimes, snapshot.ReKillBossTimes);
  SetValue(ReBossIndex, snapshot.ReBossIndex);
  SetValueString(ReRWeapons, snapshot.ReRWeapons);
  SetValue(ReWavingIndex, snapshot.ReWavingIndex);
}

std::string ReconnectionData::WeaponsText(const std::vector<LvupItem>& weapons, const std::vector<LvupItem>& buffs) {
  std::string text;
  for (const auto* list : {&weapons, &buffs}) {
    // Gives for example "W1-3-250:F2-1-0:". An id must contain neither '-' nor ':', or it would
    // split in the wrong place when read back.
    for (const LvupItem& item : *list) text += fmt::format("{}-{}-{}:", item.WeaponID, item.Lv, item.TotalDmg);
  }
  return text;
}

// Appends to both lists without clearing them, so the caller passes empty ones to get just the
// saved items.
void ReconnectionData::ReadWeapons(std::string_view text, std::vector<LvupItem>& weapons,
                                   std::vector<LvupItem>& buffs) {
  for (const std::string& piece : engine::Split(text, ':')) {
    // The ':' that closes the last entry leaves an empty piece behind it; skipping it also keeps
    // `front()` below valid.
    if (piece.empty()) continue;
    const std::vector<std::string> parts = engine::Split(piece, '-');
    // Id and level are enough for a buff; a weapon's third part is checked below, so "W1-3" is
    // dropped while "F2-1" is kept.
    if (parts.size() < 2) continue;
    const std::optional<int> level = ParseInt(parts[1]);
    if (!level) continue;
    if (piece.front() == 'J' || piece.front() == 'W') {
      const std::optional<int> damage = parts.size() > 2 ? ParseInt(parts[2]) : std::nullopt;
      if (damage) weapons.emplace_back(std::string(parts[0]), *level, *damage);
    } else if (piece.front() == 'F') {
      // A buff deals no damage of its own, so what the text says is dropped.
      buffs.emplace_back(std::string(parts[0]), *level, 0);
    }
  }
}

}  // namespace game
