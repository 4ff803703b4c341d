// The texts of the language table as the game fills and shows them: both languages take the same arguments, the
// texts the code cuts at their number end with it, the Chinese column holds no stray English, and a hero's skill
// is never told with its weapon's words.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/error.h"
#include "engine/core/resources.h"
#include "foundation/log_capture.h"
#include "foundation/tables/Template/static_character_attribute.h"
#include "foundation/tables/Template/static_dna_data.h"
#include "foundation/tables/Template/static_language_list.h"
#include "foundation/tables/Template/static_level_data.h"
#include "foundation/tables/Template/static_system_unlock.h"
#include "foundation/tables/Template/static_weapon_attribute.h"
#include "foundation/tables/tab_get.h"
#include "foundation/tables/tab_manager.h"

namespace game {
namespace {

using namespace Template;

/// The argument marks the code fills by hand, in order: "%s", the escaped "%%" and "{0}".
std::vector<std::string> Arguments(const std::string& text) {
  static const std::regex kMark(R"(%s|%%|\{[0-9]+\})");
  std::vector<std::string> found;
  for (auto at = std::sregex_iterator(text.begin(), text.end(), kMark); at != std::sregex_iterator(); ++at)
    found.push_back(at->str());
  std::ranges::sort(found);
  return found;
}

class LanguageTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    TabManager::Reset();
    engine::TakeErrors();
    ASSERT_TRUE(engine::resources::Mount());
    bool finished = false;
    TabManager::ThreadLoad(engine::Action::Unowned([&finished] { finished = true; }));
    ASSERT_TRUE(finished);
    ASSERT_EQ(engine::TakeErrors(), std::vector<std::string>{});
    ASSERT_GT(static_language_list::Tables.Count(), 0);
  }
  void TearDown() override { TabManager::Reset(); }

  static const static_language_list& Row(const std::string& key) {
    return static_language_list::Tables[TabGet::Get_static_language_list_ORDERID(key)];
  }

  testing::LogCapture log;
};

TEST_F(LanguageTexts, BothLanguagesTakeTheSameArguments) {
  for (const static_language_list& row : static_language_list::Tables) {
    EXPECT_EQ(Arguments(row.Zh), Arguments(row.En)) << row.OrderId << " " << row.LanguageId << ": " << row.En;
  }
}

TEST_F(LanguageTexts, TextsCutAtTheirNumberEndWithIt) {
  // These are shown as their text up to "%s" with the number appended: whatever follows the mark is lost.
  std::vector<std::string> keys;
  for (const static_system_unlock& row : static_system_unlock::Tables) keys.push_back(row.UnlockTips);
  for (const static_level_data& row : static_level_data::Tables) keys.push_back(row.UnlockDesc);
  for (const static_dna_data& row : static_dna_data::Tables) {
    if (row.Core == 0) keys.push_back(row.Desc);
  }
  ASSERT_FALSE(keys.empty());
  std::ranges::sort(keys);
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  for (const std::string& key : keys) {
    if (key.empty() || TabGet::Get_static_language_list_ORDERID(key) == 0) continue;
    const static_language_list& row = Row(key);
    for (const std::string* text : {&row.Zh, &row.En}) {
      if (text->find("%s") == std::string::npos) continue;
      EXPECT_TRUE(text->ends_with("%s")) << key << ": " << *text;
    }
  }
}

TEST_F(LanguageTexts, TheChineseColumnHoldsNoEnglishWords) {
  // Short marks such as "ID", "Lv" or a roman "II" are kept; a whole English word is a text left untranslated.
  static const std::regex kWord("[A-Za-z]{3,}");
  for (const static_language_list& row : static_language_list::Tables) {
    EXPECT_FALSE(std::regex_search(row.Zh, kWord)) << row.OrderId << " " << row.LanguageId << ": " << row.Zh;
  }
}

TEST_F(LanguageTexts, EveryHerosSkillHasWordsOfItsOwn) {
  for (const static_character_attribute& hero : static_character_attribute::Tables) {
    const static_weapon_attribute& weapon = static_weapon_attribute::Tables[hero.Weapon];
    const static_weapon_attribute& skill = static_weapon_attribute::Tables[hero.Skill];
    SCOPED_TRACE(hero.CharacterId);
    if (hero.CharacterId == "C013") continue;  // the reserve hero has no kind of its own and is never offered
    EXPECT_NE(skill.WeaponId, weapon.WeaponId);
    EXPECT_NE(Row(skill.Name).En, Row(weapon.Name).En);
    EXPECT_NE(Row(skill.Desc).En, Row(weapon.Desc).En);
    EXPECT_NE(Row(skill.Desc).Zh, Row(weapon.Desc).Zh);
  }
}

}  // namespace
}  // namespace game
