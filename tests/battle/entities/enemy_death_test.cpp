// Enemy health and its effects: deaths with their drops, the guarded special kinds, corpses that drop their gems,
// the hit flash and the damage digits.
#include "battle/director/enemies/elite_base.h"
#include "battle/entities/components/sprite_sheet_data.h"
#include "battle/entities/systems/enemy_checker_system.h"
#include "battle/entities/systems/enemy_fx_system.h"
#include "battle/entities/systems/enemy_hp_system.h"
#include "engine/scene/object.h"
#include "hit_fixture.h"

namespace game::testing {
namespace {

using engine::ecs::Entity;

// Runs the health, effect and checker systems over a few monsters and checks what remains: bodies,
// corpses, gems, bombs, colours and digits. A test adds just the systems it needs and usually
// steps the world with Frame, which puts the recording links in force. SetUp makes the corpse and
// gem templates after the base has reset the shared state, because AddMonster copies their handles
// into each monster. The tests of the elite's object and of the corpse's gem differ: one runs
// without the recording links, the other builds a fresh battle for each case.
class EnemyDeathTest : public HitFixture {
 protected:
  /// A monster as the spawner makes it, with a corpse and a gem template.
  Entity AddMonster(int hp, EnemyComponent extra = {}) {
    // An hp of 0 makes a monster that is already dead when the health system first runs.
    const Entity enemy = AddEnemy({1.f, 2.f, 1.f}, hp, extra);
    world.Add(enemy, SpriteSheetAnimation_Data{.flip = 1, .scaleX = 0.3f, .scaleY = 0.3f});
    world.Add(enemy, SpawnerDeadAni{corpse});
    world.Add(enemy, SpawnerExp{gem});
    return enemy;
  }
  void SetUp() override {
    HitFixture::SetUp();
    corpse = world.CreateTemplate();
    world.Add(corpse, AniTag{});
    gem = world.CreateTemplate();
    world.Add(gem, ExpTag{.ExpValue = 8});
  }

  Entity corpse, gem;
};

TEST_F(EnemyDeathTest, AMonsterMadeBeforeTheBombAbilityUsesTheBattlesBomb) {
  // The template is handed to the links only and no component of the monster refers to it, so the
  // bomb has to come through DeathBombTemplate.
  links.bombTemplate = world.CreateTemplate();
  links.hero.abilityBomb = 1;
  links.hero.heroOneStarDmg = 40;
  AddMonster(0);
  world.AddSystem<EnemyHpSystem>();
  Frame(1.f / 60.f);
  int bombs = 0;
  // The bomb template has no WeaponComponent, so one found here was put on by the system. Its
  // damage is 20 where heroOneStarDmg is 40.
  world.Each<WeaponComponent>([&](const WeaponComponent& bomb) {
    ++bombs;
    EXPECT_EQ(bomb.dmg, 20);
    EXPECT_EQ(bomb.range, 0.f);
  });
  EXPECT_EQ(bombs, 1);
  EXPECT_EQ(links.gone, 1);
}

TEST_F(EnemyDeathTest, SpecialKindsWithoutAWalkAndAnEliteWithoutItsObjectAreSpared) {
  const Entity runner = AddMonster(50, {.Spd = 2, .MonsterType = 8});
  const Entity enrager = AddMonster(10, {.MaxHp = 100, .Spd = 2, .MonsterType = 6});
  const Entity walker = AddMonster(10, {.MaxHp = 100, .Spd = 2, .MonsterType = 6});
  // Only this one gets a MoveForward. The two before it have special kinds without that component
  // and have to come through the update alive.
  world.Add(walker, MoveForward{.speed = 2.f});
  // Without an EliteTag there is no scene object whose death could be started; the body still goes
  // and is the one counted in links.gone.
  const Entity elite = AddMonster(0, {.isElite = true});
  world.AddSystem<EnemyHpSystem>();
  Frame(1.1f);
  EXPECT_TRUE(world.Exists(runner));
  EXPECT_TRUE(world.Exists(enrager));
  // The speed rises from 2 to 18 with health at 10 of 100.
  EXPECT_FLOAT_EQ(world.Get<MoveForward>(walker).speed, 18.f);
  EXPECT_FALSE(world.Exists(elite));
  EXPECT_EQ(links.gone, 1);
  EXPECT_EQ(world.Count<AniTag>(), 0) << "an elite leaves no corpse";
}

TEST_F(EnemyDeathTest, AKilledEliteStartsItsObjectsOwnDeathInTheBattle) {
  engine::Object& shown = engine::Object::Create("Elite/E001(Clone)");
  const EliteBase& elite = shown.Add<EliteBase>();
  const Entity body = AddMonster(0, {.isElite = true});
  world.Add(body, EliteTag{&shown});
  world.AddSystem<EnemyHpSystem>();
  // The battle's own links, not the recording ones: the object must play its death and drop its chest itself.
  CombatLinks::SetActive(nullptr);
  // Updated directly, because Frame would make the recording links active again.
  world.Update(1.f / 60.f);
  EXPECT_TRUE(elite.IsDead());
  EXPECT_TRUE(engine::Ref<engine::Object>(&shown)) << "the object goes after its death, not with its body";
  EXPECT_FALSE(world.Exists(body));
}

TEST_F(EnemyDeathTest, ACorpseDropsItsGemWhenItsAnimationEndsButNotInABossRushNorAfterARemoval) {
  struct Case {
    int mapKind;
    bool bySystem;
    int gems;
  };
  for (const Case& c : {Case{1, false, 1}, Case{3, false, 0}, Case{1, true, 0}}) {
    // A new world for each case, so that no corpse or gem of the last one is counted.
    HitWorld battle;
    const Entity body = battle.world.CreateTemplate();
    battle.world.Add(body, AniTag{});
    const Entity drop = battle.world.CreateTemplate();
    battle.world.Add(drop, ExpTag{});
    const Entity enemy = battle.AddEnemy({1.f, 2.f, 1.f}, 0, {.MaxHp = 5, .DeadAniLen = 2, .DeadBySystem = c.bySystem});
    battle.world.Add(enemy, SpriteSheetAnimation_Data{});
    battle.world.Add(enemy, SpawnerDeadAni{body});
    battle.world.Add(enemy, SpawnerExp{drop});
    battle.world.AddSystem<EnemyHpSystem>();
    battle.world.AddSystem<DeadAniFinishSystem>();
    // A global that outlives the case; the fixture's SetUp puts it back to 1 for the next test.
    GlabolData::CurMapKind = c.mapKind;
    battle.Frame(1.f / 60.f);
    ASSERT_EQ(battle.world.Count<AniTag>(), 1);
    // No system added here plays the animation, so the test marks the corpse's sheet as finished
    // by hand. The next frame then removes the corpse and decides on the gem.
    battle.world.Each<SpriteSheetAnimation_Data, engine::ecs::With<AniTag>>(
        [](SpriteSheetAnimation_Data& sheet) { sheet.aniFinish = true; });
    battle.Frame(1.f / 60.f);
    EXPECT_EQ(battle.world.Count<AniTag>(), 0);
    EXPECT_EQ(battle.world.Count<ExpTag>(), c.gems) << "map kind " << c.mapKind << ", removed " << c.bySystem;
  }
}

TEST_F(EnemyDeathTest, AFlashRunsItsThreePhasesAndEndsExactlyWhiteAtItsSize) {
  const Entity enemy = AddMonster(50);
  // oriSize equals the scale AddMonster gives, so the size after the flash can be compared with
  // the size before it.
  world.Get<EnemyFxComponent>(enemy) = {.willFx = true, .fxSpd = 0.5f, .oriSize = 0.3f};
  world.Get<SpriteSheetAnimation_Data>(enemy).color = {1.f, 1.f, 1.f, 1.f};
  world.AddSystem<EnemyFxSystem>();
  std::vector<int> phaseChanges;
  int last = 0;
  // The limit of 20 frames makes a flash that does not end fail the check below instead of looping
  // on.
  for (int frame = 1; frame <= 20 && world.Get<EnemyFxComponent>(enemy).willFx; ++frame) {
    Frame(1.f / 60.f);
    // Once willFx drops, the phase is taken as 3, so the end of the flash is recorded as a change
    // like the others.
    const int phase = world.Get<EnemyFxComponent>(enemy).willFx ? world.Get<EnemyFxComponent>(enemy).firstPart : 3;
    if (phase != last) phaseChanges.push_back(frame);
    last = phase;
  }
  // The phase is read after each frame of a sixtieth of a second: the second phase shows at frame
  // 8, the third five frames later, and the flash is over three frames after that, about 0.27
  // seconds in.
  EXPECT_EQ(phaseChanges, (std::vector<int>{8, 13, 16}));
  const auto& sheet = world.Get<SpriteSheetAnimation_Data>(enemy);
  EXPECT_EQ(sheet.color.r, 1.f);
  EXPECT_EQ(sheet.scaleX, 0.3f);
  EXPECT_EQ(sheet.scaleY, 0.3f);
}

TEST_F(EnemyDeathTest, DamageShowsOneDigitPerFigureInARow) {
  AddMonster(5000);
  // The weapon shares the monster's x and y but lies one unit away in depth, and it still hits.
  AddWeapon({1.f, 2.f, 0.f}, WeaponComponent{.dmg = 1234, .range = 0.5f});
  world.AddSystem<EnemyCheckerSystem>();
  Frame(1.f / 60.f);
  std::vector<std::pair<float, int>> shown;
  world.Each<engine::ecs::Translation, SpriteSheetAnimation_Data, engine::ecs::With<TextTag>>(
      [&](const engine::ecs::Translation& place, const SpriteSheetAnimation_Data& sheet) {
        shown.emplace_back(place.value.x, sheet.beginXIndex);
      });
  ASSERT_EQ(shown.size(), 4u);
  for (int j = 0; j < 4; ++j) {
    // The row begins at the monster's own x of 1 and runs to the right. For 1234 the sheet columns
    // are 1, 2, 3 and 4, so the highest figure comes first.
    EXPECT_FLOAT_EQ(shown[j].first, 1.f + HitPass::kDigitSpacing * static_cast<float>(j));
    EXPECT_EQ(shown[j].second, j + 1);
  }
}

}  // namespace
}  // namespace game::testing
