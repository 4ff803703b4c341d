// The first chapters' wave scripts against the compiled content: every boss, elite and map a script names has its
// template, and each figure plays the clips its behaviour sets. A script that names what is not there shows only as
// a battle that hangs at its boss or a monster that never moves.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <set>
#include <string>
#include <vector>

#include "compiled_content_fixture.h"
#include "engine/animation/clip_library.h"
#include "engine/animation/rig.h"
#include "engine/animation/skeleton.h"
#include "engine/core/error.h"
#include "engine/core/resources.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "foundation/tables/Template/static_elite_attribute.h"
#include "foundation/tables/wave_scripts.h"

namespace game {
namespace {

/// The clips each boss kind's behaviour sets, "Die" among them.
const std::vector<std::string>& BossClips(int kind) {
  static const std::vector<std::string> kNone;
  static const std::vector<std::string> kVolley{"Move", "Attack", "Idle", "Die"};
  static const std::vector<std::string> kSummoner{"Move", "Idle", "Attack", "Die"};
  return kind == 1 ? kVolley : kind == 5 ? kSummoner : kNone;
}

class BattleContent : public testing::CompiledContentTest {
 protected:
  /// The rig on a template's figure, or a failure that names the template.
  static const engine::animation::Rig* RigOf(const std::string& name) {
    if (!engine::resources::Has("template", name)) {
      ADD_FAILURE() << "there is no template " << name;
      return nullptr;
    }
    engine::Object& figure = engine::Instantiate(name);
    const auto* skeleton = figure.Get<engine::animation::Skeleton>();
    const std::string rig = skeleton ? skeleton->rig : std::string();
    figure.Destroy();
    if (rig.empty() || !engine::animation::HasRig(rig)) {
      ADD_FAILURE() << name << " shows no rig";
      return nullptr;
    }
    return &engine::animation::GetRig(rig);
  }

  static void ExpectClips(const std::string& name, const std::vector<std::string>& clips) {
    const engine::animation::Rig* rig = RigOf(name);
    if (!rig) return;
    for (const std::string& clip : clips) EXPECT_TRUE(rig->HasClip(clip)) << name << " lacks \"" << clip << "\"";
  }
};

TEST_F(BattleContent, TheFirstChaptersNameOnlyBossesElitesAndMapsThatExist) {
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(fmt::format("chapter {}", level));
    const auto* script = StoryWaveScript(level);
    ASSERT_NE(script, nullptr);
    std::set<int> bosses;
    for (const auto& row : *script) {
      if (row.EventWave > 0) bosses.insert(row.EventWave);
      if (row.EliteId == 0) continue;
      const std::string elite =
          fmt::format("Elite/{}", Template::static_elite_attribute::Tables[row.EliteId].CharacterId);
      ExpectClips(elite, {"Move", "Die"});
      // The chasing kinds set no clip of their own: their figure walks from the start.
      if (const engine::animation::Rig* rig = RigOf(elite)) {
        EXPECT_EQ(rig->defaultClip, "Move") << elite;
      }
    }
    // Two kinds, so that the third boss is a stronger return of one of them.
    EXPECT_EQ(bosses.size(), 2u);
    for (const int kind : bosses) {
      EXPECT_FALSE(BossClips(kind).empty()) << "boss kind " << kind << " has no figure in these chapters";
      ExpectClips(fmt::format("Boss/Boss{}", kind), BossClips(kind));
    }
    const auto* mapRow = script->Find(2);
    ASSERT_NE(mapRow, nullptr);
    EXPECT_TRUE(engine::resources::Has("template", fmt::format("Maps/{}", mapRow->MapKind))) << mapRow->MapKind;
  }
  EXPECT_EQ(engine::TakeErrors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace game
