/*
 * Turns a battle's level number into a pointer to the director table that scripts its waves, with
 * one lookup for the story levels and one for the gold levels. Each lookup keeps its own fixed
 * array of table addresses in level order and answers with null outside its range. Nothing here
 * loads, copies or changes rows: callers get the address of the `Tables` object itself, which the
 * template headers declare. The two lookups share no state and can be called in any order.
 */
#include "foundation/tables/wave_scripts.h"

#include <array>

#include "foundation/tables/Template/static_3mins_director1.h"
#include "foundation/tables/Template/static_3mins_director2.h"
#include "foundation/tables/Template/static_3mins_director3.h"
#include "foundation/tables/Template/static_level_director1.h"
#include "foundation/tables/Template/static_level_director10.h"
#include "foundation/tables/Template/static_level_director11.h"
#include "foundation/tables/Template/static_level_director12.h"
#include "foundation/tables/Template/static_level_director13.h"
#include "foundation/tables/Template/static_level_director14.h"
#include "foundation/tables/Template/static_level_director15.h"
#include "foundation/tables/Template/static_level_director16.h"
#include "foundation/tables/Template/static_level_director17.h"
#include "foundation/tables/Template/static_level_director18.h"
#include "foundation/tables/Template/static_level_director19.h"
#include "foundation/tables/Template/static_level_director2.h"
#include "foundation/tables/Template/static_level_director20.h"
#include "foundation/tables/Template/static_level_director21.h"
#include "foundation/tables/Template/static_level_director22.h"
#include "foundation/tables/Template/static_level_director23.h"
#include "foundation/tables/Template/static_level_director24.h"
#include "foundation/tables/Template/static_level_director25.h"
#include "foundation/tables/Template/static_level_director26.h"
#include "foundation/tables/Template/static_level_director27.h"
#include "foundation/tables/Template/static_level_director28.h"
#include "foundation/tables/Template/static_level_director29.h"
#include "foundation/tables/Template/static_level_director3.h"
#include "foundation/tables/Template/static_level_director30.h"
#include "foundation/tables/Template/static_level_director31.h"
#include "foundation/tables/Template/static_level_director32.h"
#include "foundation/tables/Template/static_level_director33.h"
#include "foundation/tables/Template/static_level_director34.h"
#include "foundation/tables/Template/static_level_director35.h"
#include "foundation/tables/Template/static_level_director36.h"
#include "foundation/tables/Template/static_level_director37.h"
#include "foundation/tables/Template/static_level_director38.h"
#include "foundation/tables/Template/static_level_director39.h"
#include "foundation/tables/Template/static_level_director4.h"
#include "foundation/tables/Template/static_level_director40.h"
#include "foundation/tables/Template/static_level_director5.h"
#include "foundation/tables/Template/static_level_director6.h"
#include "foundation/tables/Template/static_level_director7.h"
#include "foundation/tables/Template/static_level_director8.h"
#include "foundation/tables/Template/static_level_director9.h"

namespace game {

// Levels count from 1 while the array counts from 0, so level 1 reads slot 0 and level 40 reads
// slot 39. Level 0, negative levels and 41 give null, which a caller has to test before it reads
// rows. A pointer that is not null says only that the number is in range, not that the table holds
// any rows.
const baseTable<Template::LevelDirectorRow>* StoryWaveScript(int level) {
  // Position alone ties a table to its level, so the entries must stay in numeric order. The
  // includes above are sorted as text, with 10 straight after 1, and cannot be copied as the order
  // here. When `kStoryLevels` grows, an entry must be added too: an array with fewer entries than
  // its size still compiles and fills the rest with null, while one with too many does not
  // compile.
  static const std::array<const baseTable<Template::LevelDirectorRow>*, kStoryLevels> kScripts = {
      &Template::static_level_director1::Tables,  &Template::static_level_director2::Tables,
      &Template::static_level_director3::Tables,  &Template::static_level_director4::Tables,
      &Template::static_level_director5::Tables,  &Template::static_level_director6::Tables,
      &Template::static_level_director7::Tables,  &Template::static_level_director8::Tables,
      &Template::static_level_director9::Tables,  &Template::static_level_director10::Tables,
      &Template::static_level_director11::Tables, &Template::static_level_director12::Tables,
      &Template::static_level_director13::Tables, &Template::static_level_director14::Tables,
      &Template::static_level_director15::Tables, &Template::static_level_director16::Tables,
      &Template::static_level_director17::Tables, &Template::static_level_director18::Tables,
      &Template::static_level_director19::Tables, &Template::static_level_director20::Tables,
      &Template::static_level_director21::Tables, &Template::static_level_director22::Tables,
      &Template::static_level_director23::Tables, &Template::static_level_director24::Tables,
      &Template::static_level_director25::Tables, &Template::static_level_director26::Tables,
      &Template::static_level_director27::Tables, &Template::static_level_director28::Tables,
      &Template::static_level_director29::Tables, &Template::static_level_director30::Tables,
      &Template::static_level_director31::Tables, &Template::static_level_director32::Tables,
      &Template::static_level_director33::Tables, &Template::static_level_director34::Tables,
      &Template::static_level_director35::Tables, &Template::static_level_director36::Tables,
      &Template::static_level_director37::Tables, &Template::static_level_director38::Tables,
      &Template::static_level_director39::Tables, &Template::static_level_director40::Tables};
  // The range test comes before the subtraction and the cast. Without it, level 0 would become -1
  // and then a huge unsigned index, since `operator[]` of an array checks nothing.
  return level >= 1 && level <= kStoryLevels ? kScripts[static_cast<std::size_t>(level - 1)] : nullptr;
}

// Works like the story lookup but returns another row type, so the two results cannot be swapped
// by mistake. Gold level 2 reads slot 1, `static_3mins_director2`; level 4 gives null.
const baseTable<Template::GoldDirectorRow>* GoldWaveScript(int level) {
  // Slot order is level order here too, and the size comes from `kGoldLevels`.
  static const std::array<const baseTable<Template::GoldDirectorRow>*, kGoldLevels> kScripts = {
      &Template::static_3mins_director1::Tables, &Template::static_3mins_director2::Tables,
      &Template::static_3mins_director3::Tables};
  // Both ends are tested against the constant that sizes the array, so the limit and the array
  // change together.
  return level >= 1 && level <= kGoldLevels ? kScripts[static_cast<std::size_t>(level - 1)] : nullptr;
}

}  // namespace game
