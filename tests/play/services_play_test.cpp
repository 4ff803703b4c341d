// The guide mask and the desktop's rewarded video in a running scene, touched through real hit testing.
#include <gtest/gtest.h>

#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "foundation/services/ads/ad_manager.h"
#include "foundation/services/guide/guide_manager.h"
#include "foundation/services/guide/guide_mask.h"
#include "showcase_fixture.h"

namespace game {
namespace {

using ServicesPlayTest = testing::ShowcaseTest;

TEST_F(ServicesPlayTest, TheGuideMaskLetsTouchesThroughItsHoleAlone) {
  ASSERT_TRUE(Tap("Canvas/LevelUp/Body/Take"));
  engine::Instantiate("UI/GuideMask", canvas);
  engine::Object& holder = engine::Object::Create("GuideManager");
  holder.SetActive(false);
  auto& manager = holder.Add<GuideManager>();
  manager.AllGuides = {{.Name = "guide_shop",
                        .GuideDatas = {{.index = 0,
                                        .targetTraPath = "Canvas/LevelUp/Body/Reroll",
                                        .tipClickOffset = {0.f, -90.f},
                                        .tipRootOffset = {0.f, 220.f}}}}};
  holder.SetActive(true);
  driver->Frames(1);
  manager.GuideStepAction("guide_shop", 0);
  driver->Frames(30);
  Shot("guide-mask");
  EXPECT_FALSE(Tap("Canvas/LevelUp/Body/Take")) << "the mask takes touches outside the hole";
  EXPECT_TRUE(Tap("Canvas/LevelUp/Body/Reroll"));
  GuideMask::Self->Close();
  driver->Frames(1);
  EXPECT_TRUE(Tap("Canvas/LevelUp/Body/Take"));
}

TEST_F(ServicesPlayTest, ARewardedVideoPaysAfterItsCountdown) {
  AdManager& ads = AdManager::Instance();
  driver->Seconds(1.f);
  int paid = 0;
  AdManager::IsVip(8, {&ads, [&] { ++paid; }});
  driver->Frames(1);
  Shot("ad-card");
  EXPECT_TRUE(Tap("Canvas/AdCard/Body/btn_Watch"));
  EXPECT_FALSE(Tap("Canvas/LevelUp/Body/Take")) << "the card is modal";
  driver->Seconds(6.f);
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(Tap("Canvas/LevelUp/Body/Take"));
}

}  // namespace
}  // namespace game
