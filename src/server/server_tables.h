// The server's own copies of the game's tables, decoded once from the same compiled files the client reads. They
// are the server's alone, so that no load or reset on the game's side can change them under a request.
#pragma once

#include <string>

#include "foundation/tables/Template/static_account_level.h"
#include "foundation/tables/Template/static_activity_config.h"
#include "foundation/tables/Template/static_artifact_data.h"
#include "foundation/tables/Template/static_award_level.h"
#include "foundation/tables/Template/static_character_attribute.h"
#include "foundation/tables/Template/static_character_upgrade.h"
#include "foundation/tables/Template/static_checkin_cum.h"
#include "foundation/tables/Template/static_checkin_dailyreward.h"
#include "foundation/tables/Template/static_checkin_newbie.h"
#include "foundation/tables/Template/static_combine_formula.h"
#include "foundation/tables/Template/static_config_value.h"
#include "foundation/tables/Template/static_dna_data.h"
#include "foundation/tables/Template/static_drawbox_data.h"
#include "foundation/tables/Template/static_fund_level.h"
#include "foundation/tables/Template/static_gear_data.h"
#include "foundation/tables/Template/static_gear_paper.h"
#include "foundation/tables/Template/static_gold_purchase.h"
#include "foundation/tables/Template/static_item_data.h"
#include "foundation/tables/Template/static_level_data.h"
#include "foundation/tables/Template/static_level_info.h"
#include "foundation/tables/Template/static_mail_data.h"
#include "foundation/tables/Template/static_mission_data.h"
#include "foundation/tables/Template/static_mission_reward.h"
#include "foundation/tables/Template/static_monthcard_data.h"
#include "foundation/tables/Template/static_product_data.h"
#include "foundation/tables/Template/static_reward_data.h"
#include "foundation/tables/Template/static_system_unlock.h"
#include "foundation/tables/Template/static_upgrade_data.h"

namespace server {

namespace tpl = game::Template;

template <class Row>
using Rows = game::TableOf<Row>;

struct ServerTables {
  Rows<tpl::static_account_level> accountLevel;
  Rows<tpl::static_activity_config> activityConfig;
  Rows<tpl::static_artifact_data> artifactData;
  Rows<tpl::static_award_level> awardLevel;
  Rows<tpl::static_character_attribute> characterAttribute;
  Rows<tpl::static_character_upgrade> characterUpgrade;
  Rows<tpl::static_checkin_cum> checkinCum;
  Rows<tpl::static_checkin_dailyreward> checkinDaily;
  Rows<tpl::static_checkin_newbie> checkinNewbie;
  Rows<tpl::static_combine_formula> combineFormula;
  Rows<tpl::static_config_value> configValue;
  Rows<tpl::static_dna_data> dnaData;
  Rows<tpl::static_drawbox_data> drawboxData;
  Rows<tpl::static_fund_level> fundLevel;
  Rows<tpl::static_gear_data> gearData;
  Rows<tpl::static_gear_paper> gearPaper;
  Rows<tpl::static_gold_purchase> goldPurchase;
  Rows<tpl::static_item_data> itemData;
  Rows<tpl::static_level_data> levelData;
  Rows<tpl::static_level_info> levelInfo;
  Rows<tpl::static_mail_data> mailData;
  Rows<tpl::static_mission_data> missionData;
  Rows<tpl::static_mission_reward> missionReward;
  Rows<tpl::static_monthcard_data> monthcardData;
  Rows<tpl::static_product_data> productData;
  Rows<tpl::static_reward_data> rewardData;
  Rows<tpl::static_system_unlock> systemUnlock;
  Rows<tpl::static_upgrade_data> upgradeData;

  /// The value of a row of `static_config_value`, or `fallback` when the row is missing.
  int Config(int id, int fallback) const;
};

/// A number in a text column (a mission's target); 0 for none.
int Number(std::string_view text);

/// Decodes every table the server reads, once per process. False, with a line in `error`, when a file is missing
/// or broken: the server does not start on half its rules.
bool LoadServerTables(std::string& error);
/// The tables loaded by `LoadServerTables`.
const ServerTables& Tables();

}  // namespace server
