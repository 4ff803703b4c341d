// The battle's field objects in the real battle scene, run by the driver with the director stilled: the edge markers
// of chests, magnets and altars out of view, an altar that opens its panel, the traps of each kind and their second
// looks that clear away, and a tooth that grows to its own place's mirror.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "battle/director/game_manager.h"
#include "battle/director/monster_stats.h"
#include "battle/entities/components/hazard_components.h"
#include "battle/entities/spawner.h"
#include "battle/entities/target_icon_controller.h"
#include "battle/entities/weapons/weapon_field_objects.h"
#include "battle/ui/altar_panel.h"
#include "battle/ui/ui_manager.h"
#include "battle_scene_director.h"
#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/scene/game_time.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/canvas.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

class FieldObjects : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    Start(/*still=*/true);
  }
  static Vec3 Hero() { return HeroManager::POS(); }
  static engine::Object& Chest(Vec3 offset) {
    const Vec3 at = Hero() + offset;
    Spawner::Instance->SpawnTreasure(at.x, at.y, 0.f, 1);
    return *TargetIconController::Instance().ItemTreasureDatas.back();
  }
  /// Where a marker stands, in screen pixels from the lower left.
  static Vec2 OnScreen(const engine::Ref<engine::Object>& marker) {
    return marker->transform().AnchoredPosition() + engine::ui::Canvas::FrameSize() / 2.f;
  }
};

TEST_F(FieldObjects, EachKindsMarkerPointsFromTheScreensEdgeAtItsNearestItemOutOfView) {
  UIManager& hub = *UIManager::Instance;
  const Vec2 frame = engine::ui::Canvas::FrameSize();
  // The far chest, and a nearer one that is in view and so is not pointed at. A chest stands half a unit above
  // where it is dropped.
  Chest({30.f, -0.5f, 0.f});
  Chest({0.5f, 1.f, 0.f});
  driver->Seconds(1.2f);
  const Vec2 hero = TargetIconController::ToScreen(Hero());
  const Vec2 chest = OnScreen(hub.TargetTreasureRect);
  EXPECT_NEAR(chest.x, frame.x - TargetIconController::backDist, 1.f);
  EXPECT_NEAR(chest.y, hero.y, 1.f);
  // Its top points right, at the chest: turned clockwise by a quarter.
  EXPECT_NEAR(hub.TargetTreasureRect->transform().LocalRotation(), 270.f, 0.01f);
  EXPECT_EQ(hub.TargetMagnetRect->transform().AnchoredPosition(), TargetIconController::kAway);
  EXPECT_EQ(hub.TargetAltarRect->transform().AnchoredPosition(), TargetIconController::kAway);

  // A magnet beyond the upper-left corner whose line to the hero leaves by the top edge, not the left one.
  const Vec3 magnetAt = Hero() + Vec3{-3.f, 8.f, 0.f};
  Spawner::Instance->SpawnMagnet(magnetAt.x, magnetAt.y, 0.f);
  // And a nearer chest on the left, which takes the chest marker over.
  Chest({-12.f, -0.5f, 0.f});
  driver->Frames(2);
  const Vec2 magnet = OnScreen(hub.TargetMagnetRect);
  const Vec2 way = engine::Normalize(Vec2{-3.f, 8.f});
  EXPECT_NEAR(magnet.y, frame.y - way.y * TargetIconController::backDist, 1.f);
  EXPECT_GT(magnet.x, 0.f);
  EXPECT_LT(magnet.x, hero.x);
  EXPECT_NEAR(hub.TargetMagnetRect->transform().LocalRotation(), std::abs(std::atan2(way.x, way.y)) * 57.29578f, 0.01f);
  EXPECT_NEAR(OnScreen(hub.TargetTreasureRect).x, TargetIconController::backDist, 1.f);
  EXPECT_NEAR(hub.TargetTreasureRect->transform().LocalRotation(), 90.f, 0.01f);

  // Once the battle is over the markers stay where they are.
  GameManager::GameStateProxy = GameState::Over;
  driver->Frames(2);
  Chest({-6.f, -0.5f, 0.f});
  driver->Frames(2);
  EXPECT_NEAR(OnScreen(hub.TargetTreasureRect).x, TargetIconController::backDist, 1.f);
  GameManager::GameStateProxy = GameState::Playing;
}

TEST_F(FieldObjects, AnAltarTakenOpensTheAltarPanelAndLeavesTheField) {
  Spawner::Instance->SpawnAltar();
  ASSERT_EQ(TargetIconController::Instance().ItemAltarDatas.size(), 1u);
  const engine::Ref<engine::Object> altar = TargetIconController::Instance().ItemAltarDatas.front();
  driver->Seconds(1.2f);
  EXPECT_NE(UIManager::Instance->TargetAltarRect->transform().AnchoredPosition(), TargetIconController::kAway);
  altar->transform().SetPosition(Hero());
  driver->Seconds(0.3f);
  EXPECT_FALSE(altar);
  EXPECT_TRUE(TargetIconController::Instance().ItemAltarDatas.empty());
  EXPECT_EQ(engine::game_time::Scale(), 0.f);
  EXPECT_TRUE(UIManager::Instance->altarGO->object().ActiveInHierarchy());
}

TEST_F(FieldObjects, EachTrapKindPlacesItsTrapsAndTheirSecondLooksClearAway) {
  // A director of its own: the scene's is stilled, and its traps fall by routines of the director.
  LevelManager& director = engine::Object::Create("Director").Add<LevelManager>();
  const auto traps = [] {
    int count = 0;
    battle_world::Get().Each<TrapTag>([&](engine::ecs::Entity, TrapTag&) { ++count; });
    return count;
  };
  const struct {
    int kind;
    int placed;
  } cases[] = {{0, 0}, {1, 1}, {2, 5}, {3, 2}, {4, 0}};
  for (const auto& [kind, placed] : cases) {
    SCOPED_TRACE(kind);
    director.insTrap(kind);
    driver->Seconds(6.5f);
    EXPECT_EQ(traps(), placed);
    driver->Seconds(12.f);
    EXPECT_EQ(traps(), 0);
    for (const char* look : {"Trap1(Clone)", "Trap1_1(Clone)", "Trap2(Clone)", "Trap2_2(Clone)"}) {
      EXPECT_EQ(engine::scenes::Find(look), nullptr) << look;
    }
  }
}

TEST_F(FieldObjects, AToothGrowsToItsOwnPlacesMirrorAndStandsUprightWhenItSetsOff) {
  MonsterStats::Make(1, 0, false, true).Spawn(Hero() + Vec3{-3.f, 0.f, 0.f}, 1.f, 0);
  engine::Object& tooth = engine::Instantiate("Fx/FX_W009");
  tooth.transform().SetPosition(Hero() + Vec3{0.45f, 1.f, -4.f});
  // The spawner's own turn and mirror for the ring's second place.
  tooth.transform().SetLocalRotation(45.f);
  tooth.transform().SetLocalScale(Vec3{-1.f, 1.f, 1.f});
  Tooth& logic = tooth.Require<Tooth>();
  logic.Init(1, Spawner::Instance->w009Entity, 1, 10, false);
  EXPECT_EQ(logic.InitScale(), (Vec3{1.f, 1.f, 1.f}));
  driver->Seconds(0.4f);
  EXPECT_GT(tooth.transform().LocalScale().x, 0.f);
  EXPECT_EQ(tooth.transform().LocalRotation(), 45.f);
  driver->Seconds(0.15f);
  // Off toward the monster on its left: upright, and mirrored to face it.
  EXPECT_EQ(tooth.transform().LocalRotation(), 0.f);
  EXPECT_EQ(tooth.transform().LocalScale().x, -1.f);
}

}  // namespace
}  // namespace game
