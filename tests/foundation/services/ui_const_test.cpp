// Quality colours and pictures, the small text helpers, the screen shape, the pop-up and the server notice.
#include "foundation/services/interface/ui_const.h"

#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "foundation/services/interface/device_info.h"
#include "net/http/server_tip_panel.h"
#include "services_fixture.h"

namespace game {
namespace {

// Fills the shared picture lists with numbered names, so that a returned name tells which list and
// which index were chosen.
class UIConstTest : public testing::ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    std::vector<std::string> qualityBg, iconBg;
    // The twelve names serve two uses: QB0 to QB8 come back as cards and QB9 to QB11 as badges.
    for (int i = 0; i < 12; ++i) qualityBg.push_back("QB" + std::to_string(i));
    for (int i = 0; i < 6; ++i) iconBg.push_back("IB" + std::to_string(i));
    UIConst::InitSprites(qualityBg, {"T0", "T1", "T2", "T3", "T4", "T5"}, iconBg, {}, {},
                         {"D0", "D1", "D2", "D3", "D4"});
  }
};

TEST_F(UIConstTest, QualitiesPickTheirColourAndPictures) {
  // One quality with the colour and the three pictures it must give. An empty name means no
  // picture.
  struct Case {
    int quality;
    engine::Color colour;
    const char* card;
    const char* slot;
    const char* badge;
  };
  // The tens digit picks the colour and the basic picture, so 30 gives index 2. A last digit above
  // zero moves the card to a later one and adds a badge: 52 keeps slot IB4 but takes card QB7 and
  // badge QB10. Quality 63 has no pictures, yet keeps the Legend colour.
  const Case cases[] = {
      {0, UIConst::Common, "", "", ""},
      {10, UIConst::Common, "QB0", "IB0", ""},
      {20, UIConst::Superior, "QB1", "IB1", ""},
      {30, UIConst::Excellent, "QB2", "IB2", ""},
      {40, UIConst::Outstanding, "QB3", "IB3", ""},
      {41, UIConst::Outstanding, "QB6", "IB3", "QB9"},
      {52, UIConst::Epic, "QB7", "IB4", "QB10"},
      {60, UIConst::Legend, "QB5", "IB5", ""},
      {62, UIConst::Legend, "QB8", "IB5", "QB11"},
      {63, UIConst::Legend, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quality);
    const auto quality = static_cast<QualityType>(c.quality);
    const engine::Color colour = UIConst::GetQualityColor(quality);
    EXPECT_EQ(colour.r, c.colour.r);
    EXPECT_EQ(colour.b, c.colour.b);
    // The first argument selects the kind of picture: 1 for the card, 2 for the slot, 3 for the
    // badge.
    EXPECT_EQ(UIConst::GetQualityTypeSpriteBg(1, quality), c.card);
    EXPECT_EQ(UIConst::GetQualityTypeSpriteBg(2, quality), c.slot);
    EXPECT_EQ(UIConst::GetQualityTypeSpriteBg(3, quality), c.badge);
  }
  EXPECT_EQ(UIConst::GetEquipTypeIconSprite(EquipType::Gloves), "T2");
  EXPECT_EQ(UIConst::GetEquipTypeIconSprite(EquipType::Necklace), "T1");
  EXPECT_EQ(UIConst::GetDrawingsSprite(EquipType::Shoes), "D4");
  EXPECT_EQ(UIConst::GetDrawingsSprite(EquipType::Weapon), "D0");
}

TEST_F(UIConstTest, TextHelpersAndTheScreenShape) {
  EXPECT_EQ(UIConst::GetRomanNumeral(1), "Ⅰ");
  EXPECT_EQ(UIConst::GetRomanNumeral(3), "Ⅱ");
  EXPECT_EQ(UIConst::ReplaceString("000", 1, "1"), "010");
  // The index counts from zero, so 3 is one past the end of this text. An index outside the text
  // returns it unchanged.
  EXPECT_EQ(UIConst::ReplaceString("000", 3, "1"), "000");
  EXPECT_EQ(UIConst::ReplaceString("000", -1, "1"), "000");
  EXPECT_TRUE(DeviceInfo::isIpad(1080, 1920)) << "16:9 counts";
  EXPECT_TRUE(DeviceInfo::isIpad(1536, 2048));
  // Height over width decides: about 1.78 and 1.33 count, while 2.17 is too tall.
  EXPECT_FALSE(DeviceInfo::isIpad(1080, 2340));
}

TEST_F(UIConstTest, TheServerNoticePopsInOverAPauseAndGivesTheGameBack) {
  MakeCanvas();
  engine::Object& input = engine::Object::Create("EventSystem");
  // Input starts switched off so that the check further down can tell that showing the notice
  // turned it on, without which its buttons could not be used.
  input.SetActive(false);
  int retried = 0;
  engine::Object& owner = engine::Object::Create("Owner");
  UIConst::ShowServerTip("Connection to the server timed out", ServerTipPanel::kExitCloses,
                         {&owner, [&] { ++retried; }});
  auto* notice = engine::scenes::FindBehaviour<ServerTipPanel>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(engine::game_time::Scale(), 0.f);
  engine::Object& card = notice->object().GetChild("Body");
  EXPECT_EQ(card.transform().LocalScale().x, 0.f);
  // Game time stands still here, so the card can reach full size only if its animation runs on
  // unscaled time.
  Seconds(0.35f);
  EXPECT_FLOAT_EQ(card.transform().LocalScale().x, 1.f) << "the punch gives back the scale it found";
  EXPECT_TRUE(input.ActiveSelf());

  // One click has to do three things: call the retry action once, hide the notice and set the game
  // speed back to 1.
  notice->object().GetChild("Body/btn_Retry").Require<engine::ui::Button>().Click();
  EXPECT_EQ(retried, 1);
  EXPECT_FALSE(notice->object().ActiveSelf());
  EXPECT_EQ(engine::game_time::Scale(), 1.f);
}

}  // namespace
}  // namespace game
