// The game's tables, in the order they load: the order of the game's own list, with the story wave scripts by
// the text of their names (1, 10 to 19, 2, ...).
#include "foundation/tables/Template/static_3mins_director1.h"
#include "foundation/tables/Template/static_3mins_director2.h"
#include "foundation/tables/Template/static_3mins_director3.h"
#include "foundation/tables/Template/static_account_level.h"
#include "foundation/tables/Template/static_activity_config.h"
#include "foundation/tables/Template/static_artifact_data.h"
#include "foundation/tables/Template/static_award_7days.h"
#include "foundation/tables/Template/static_award_data.h"
#include "foundation/tables/Template/static_award_level.h"
#include "foundation/tables/Template/static_award_new7.h"
#include "foundation/tables/Template/static_bfEnviroment_data.h"
#include "foundation/tables/Template/static_boss_attribute.h"
#include "foundation/tables/Template/static_boss_line.h"
#include "foundation/tables/Template/static_box_data.h"
#include "foundation/tables/Template/static_buff_data.h"
#include "foundation/tables/Template/static_button_list.h"
#include "foundation/tables/Template/static_character_attribute.h"
#include "foundation/tables/Template/static_character_upgrade.h"
#include "foundation/tables/Template/static_checkin_cum.h"
#include "foundation/tables/Template/static_checkin_dailyreward.h"
#include "foundation/tables/Template/static_checkin_newbie.h"
#include "foundation/tables/Template/static_combine_formula.h"
#include "foundation/tables/Template/static_config_value.h"
#include "foundation/tables/Template/static_diamond_data.h"
#include "foundation/tables/Template/static_dna_data.h"
#include "foundation/tables/Template/static_drawbox_data.h"
#include "foundation/tables/Template/static_elite_attribute.h"
#include "foundation/tables/Template/static_fund_data.h"
#include "foundation/tables/Template/static_fund_level.h"
#include "foundation/tables/Template/static_gear_data.h"
#include "foundation/tables/Template/static_gear_paper.h"
#include "foundation/tables/Template/static_gearskill_data.h"
#include "foundation/tables/Template/static_gold_purchase.h"
#include "foundation/tables/Template/static_grow_data.h"
#include "foundation/tables/Template/static_guide_list.h"
#include "foundation/tables/Template/static_item_data.h"
#include "foundation/tables/Template/static_item_director.h"
#include "foundation/tables/Template/static_language_list.h"
#include "foundation/tables/Template/static_level_data.h"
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
#include "foundation/tables/Template/static_level_info.h"
#include "foundation/tables/Template/static_mail_data.h"
#include "foundation/tables/Template/static_mission_data.h"
#include "foundation/tables/Template/static_mission_reward.h"
#include "foundation/tables/Template/static_monster_attribute.h"
#include "foundation/tables/Template/static_monster_skill.h"
#include "foundation/tables/Template/static_monthcard_data.h"
#include "foundation/tables/Template/static_paper_data.h"
#include "foundation/tables/Template/static_path_data.h"
#include "foundation/tables/Template/static_patrol_data.h"
#include "foundation/tables/Template/static_product_data.h"
#include "foundation/tables/Template/static_reason_ad.h"
#include "foundation/tables/Template/static_reason_list.h"
#include "foundation/tables/Template/static_reward_data.h"
#include "foundation/tables/Template/static_rogue_director.h"
#include "foundation/tables/Template/static_sfx_table.h"
#include "foundation/tables/Template/static_six_stars.h"
#include "foundation/tables/Template/static_store_data.h"
#include "foundation/tables/Template/static_system_unlock.h"
#include "foundation/tables/Template/static_upgrade_data.h"
#include "foundation/tables/Template/static_version_list.h"
#include "foundation/tables/Template/static_weapon_attribute.h"
#include "foundation/tables/game_tables.h"

namespace game::Template {

// The gold levels' scripts come first. Their rows are not laid out like story rows: `PaperNum`
// stands between `EventWave` and `RogueSpin`, so the columns from `RogueSpin` on sit one place
// later. A gold script therefore needs `GoldDirectorRow` as its row type, not `LevelDirectorRow`.
GAME_TABLE(static_3mins_director1);
GAME_TABLE(static_3mins_director2);
GAME_TABLE(static_3mins_director3);
// Here the named struct is its own row type and lists its columns itself, while
// `static_3mins_director3` only holds the table of a row type declared elsewhere. The macro line
// looks the same for both.
GAME_TABLE(static_account_level);
// A `configTable`, unlike the `baseTable` of `static_account_level`: its rows are looked up by
// text, so a caller holding a number must first turn it into decimal text.
GAME_TABLE(static_activity_config);
// Its `MissionId` refers to `static_mission_data`, which loads much later in this list. While
// these rows are being decoded the missions are not there yet, so the link can be followed only
// after loading has passed that table.
GAME_TABLE(static_artifact_data);
// This table, `static_award_data` and `static_bfEnviroment_data` are decoded although nothing
// reads their rows, so their structs must go on matching their data just like those of the tables
// in use.
GAME_TABLE(static_award_7days);
GAME_TABLE(static_award_data);
// A row belongs to a level and a chest together, `Sector` running from 1 to 3, so `Level` alone
// does not single out a row.
GAME_TABLE(static_award_level);
GAME_TABLE(static_award_new7);
GAME_TABLE(static_bfEnviroment_data);
// The wave scripts name a boss by its key in `EventWave`: a step with 3 there calls for the boss
// under key 3. The values 0 and -1 mean an ordinary row and a big wave, so no boss can be reached
// under either of them.
GAME_TABLE(static_boss_attribute);
GAME_TABLE(static_boss_line);
GAME_TABLE(static_box_data);
GAME_TABLE(static_buff_data);
GAME_TABLE(static_button_list);
GAME_TABLE(static_character_attribute);
GAME_TABLE(static_character_upgrade);
GAME_TABLE(static_checkin_cum);
GAME_TABLE(static_checkin_dailyreward);
GAME_TABLE(static_checkin_newbie);
GAME_TABLE(static_combine_formula);
GAME_TABLE(static_config_value);
GAME_TABLE(static_diamond_data);
GAME_TABLE(static_dna_data);
GAME_TABLE(static_drawbox_data);
// Shares the columns from `DphAdd` to `Scale` with the boss and monster tables through
// `EnemyColumns`, so a change to that template alters how all three are decoded. The scripts use
// `EliteId` 0 for no elite, so a row under key 0 could not be called.
GAME_TABLE(static_elite_attribute);
GAME_TABLE(static_fund_data);
GAME_TABLE(static_fund_level);
// Loads before `static_gear_data` and `static_gear_paper`, although its include stands after
// theirs. The load order is that of these lines, so sorting them to match the includes would
// change it.
GAME_TABLE(static_gearskill_data);
GAME_TABLE(static_gear_data);
GAME_TABLE(static_gear_paper);
GAME_TABLE(static_gold_purchase);
GAME_TABLE(static_grow_data);
GAME_TABLE(static_guide_list);
GAME_TABLE(static_item_data);
GAME_TABLE(static_item_director);
GAME_TABLE(static_language_list);
GAME_TABLE(static_level_data);
// The forty story scripts follow in text order, so a script's place in the list is not its level
// number. Code that needs the script of a level must go by the name, not by counting from here.
GAME_TABLE(static_level_director1);
GAME_TABLE(static_level_director10);
GAME_TABLE(static_level_director11);
GAME_TABLE(static_level_director12);
GAME_TABLE(static_level_director13);
GAME_TABLE(static_level_director14);
GAME_TABLE(static_level_director15);
GAME_TABLE(static_level_director16);
GAME_TABLE(static_level_director17);
GAME_TABLE(static_level_director18);
GAME_TABLE(static_level_director19);
// Twelfth of the story scripts: 1 and 10 to 19 take the first eleven places, because text
// comparison puts "10" before "2".
GAME_TABLE(static_level_director2);
GAME_TABLE(static_level_director20);
GAME_TABLE(static_level_director21);
GAME_TABLE(static_level_director22);
GAME_TABLE(static_level_director23);
GAME_TABLE(static_level_director24);
GAME_TABLE(static_level_director25);
GAME_TABLE(static_level_director26);
GAME_TABLE(static_level_director27);
GAME_TABLE(static_level_director28);
GAME_TABLE(static_level_director29);
// Twenty-third, after 2 and the ten scripts 20 to 29.
GAME_TABLE(static_level_director3);
GAME_TABLE(static_level_director30);
GAME_TABLE(static_level_director31);
GAME_TABLE(static_level_director32);
GAME_TABLE(static_level_director33);
GAME_TABLE(static_level_director34);
GAME_TABLE(static_level_director35);
GAME_TABLE(static_level_director36);
GAME_TABLE(static_level_director37);
GAME_TABLE(static_level_director38);
GAME_TABLE(static_level_director39);
// Level 4 is thirty-fourth and 40 follows it directly; 5 to 9 then close the group, since no
// script has a two-digit number beginning with one of those digits.
GAME_TABLE(static_level_director4);
GAME_TABLE(static_level_director40);
GAME_TABLE(static_level_director5);
GAME_TABLE(static_level_director6);
GAME_TABLE(static_level_director7);
GAME_TABLE(static_level_director8);
GAME_TABLE(static_level_director9);
GAME_TABLE(static_level_info);
GAME_TABLE(static_mail_data);
// Artifacts refer to these rows by `TaskId`, so changing a `TaskId` here also means changing the
// `MissionId` of the artifacts that use it.
GAME_TABLE(static_mission_data);
GAME_TABLE(static_mission_reward);
// A script step can name several monsters in `MonsterId`: "3|7" stands for keys 3 and 7.
// `SpecialMonster` holds a single id instead, with 0 for none.
GAME_TABLE(static_monster_attribute);
GAME_TABLE(static_monster_skill);
GAME_TABLE(static_monthcard_data);
GAME_TABLE(static_paper_data);
// Reached through the `PathId` lists of the scripts. Since any character that is no digit
// separates two keys there, a minus sign would be read as a separator too, so keys must not be
// negative.
GAME_TABLE(static_path_data);
GAME_TABLE(static_patrol_data);
GAME_TABLE(static_product_data);
GAME_TABLE(static_reason_ad);
GAME_TABLE(static_reason_list);
GAME_TABLE(static_reward_data);
GAME_TABLE(static_rogue_director);
GAME_TABLE(static_sfx_table);
GAME_TABLE(static_six_stars);
GAME_TABLE(static_store_data);
GAME_TABLE(static_system_unlock);
GAME_TABLE(static_upgrade_data);
GAME_TABLE(static_version_list);
// A new table needs its header included above as well as a line in this list, at the place where
// it is to load.
GAME_TABLE(static_weapon_attribute);

}  // namespace game::Template
