// Bosses.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_boss_attribute {
  int OrderId = 0;
  std::string CharacterId;
  std::string Name;
  /// The title of the boss's health bar.
  std::string EnglishName;
  std::string ChineseName;
  int Type = 0;
  int Ad = 0;
  std::string LevelAdd;
  int Hp = 0;
  int HpAdd = 0;
  int Dph = 0;
  int DphAdd = 0;
  std::string Crit;
  std::string CritDamage;
  std::string React;
  /// The speed, as decimal text.
  std::string Ms1;
  std::string Ms2;
  std::string Hps;
  int PjId = 0;
  int PjATK = 0;
  int PjATKadd = 0;
  std::string PjSpeed;
  std::string ON;
  int PjReact = 0;
  std::string Skill;
  std::string MoveKey;
  std::string GoldmoveKey;
  int MoveLen = 0;
  std::string DeadKey;
  std::string GolddeadKey;
  int DeadLen = 0;
  int EffectType = 0;
  int OnhitSfx = 0;
  int MuzzleSfx = 0;
  int CharacterDieSfx = 0;
  int CharacterSpawnSfx = 0;
  int CharacterMaxlv = 0;
  std::string Drop;
  std::string Scale;
  FIELDS(OrderId, CharacterId, Name, EnglishName, ChineseName, Type, Ad, LevelAdd, Hp, HpAdd, Dph, DphAdd, Crit,
         CritDamage, React, Ms1, Ms2, Hps, PjId, PjATK, PjATKadd, PjSpeed, ON, PjReact, Skill, MoveKey, GoldmoveKey,
         MoveLen, DeadKey, GolddeadKey, DeadLen, EffectType, OnhitSfx, MuzzleSfx, CharacterDieSfx, CharacterSpawnSfx,
         CharacterMaxlv, Drop, Scale)

  static baseTable<static_boss_attribute> Tables;
};

}  // namespace game::Template
