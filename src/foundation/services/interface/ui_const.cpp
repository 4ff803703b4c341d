/*
 * Gives the interface its shared lookups and small actions. The sprite getters read lists that
 * `InitSprites` fills, so it has to run before them. The other helpers lean on live state: the
 * player's level progress, the scene's canvas or the lobby's.
 */
#include "foundation/services/interface/ui_const.h"

#include "engine/core/error.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_award_level.h"
#include "foundation/tables/tab_get.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "net/http/server_tip_panel.h"

namespace game {

// The getters' fixed indices set the least lengths: 12 quality backgrounds, 6 type icons, 6 icon
// backgrounds and 5 drawings. A second call replaces all the lists.
void UIConst::InitSprites(std::vector<std::string> qualityBg, std::vector<std::string> equipTypeIcon,
                          std::vector<std::string> equipTypeIconBg, std::vector<std::string> qualityDot,
                          std::vector<std::string> qualityLock, std::vector<std::string> drawings) {
  spriteQualityBg = std::move(qualityBg);
  spriteEquipTypeIcon = std::move(equipTypeIcon);
  spriteEquipTypeIconBg = std::move(equipTypeIconBg);
  QualityDot = std::move(qualityDot);
  QualityLock = std::move(qualityLock);
  Drawings = std::move(drawings);
}

engine::Color UIConst::GetQualityColor(QualityType quality) {
  // The tens digit is the tier and the units digit the sub-grade, so 40, 41 and 42 share one
  // colour.
  switch (static_cast<int>(quality) / 10) {
    case 2: return Superior;
    case 3: return Excellent;
    case 4: return Outstanding;
    case 5: return Epic;
    case 6: return Legend;
    default: return Common;
  }
}

std::string UIConst::GetQualityTypeSpriteBg(int type, QualityType quality) {
  const int value = static_cast<int>(quality);
  const int tier = value / 10;
  const int grade = value % 10;
  // Sub-grades exist from tier 4 up: 41 passes, while 31, 43 and 70 get an empty name.
  if (tier < 1 || tier > 6 || grade > 2 || (grade > 0 && tier < 4)) return "";
  // Tiers 1 to 6 take backgrounds 0 to 5; the sub-grades of tiers 4 to 6 take cards 6 to 8 and badges 9 to 11.
  switch (type) {
    // For quality 42, type 1 gives card 4 + 2 = 6, type 2 gives icon background 3, and other types
    // give badge 4 + 5 = 9. Quality 41 gives the same three, as the index depends on the tier
    // alone.
    case 1: return engine::At(spriteQualityBg, grade == 0 ? tier - 1 : tier + 2);
    case 2: return engine::At(spriteEquipTypeIconBg, tier - 1);
    default: return grade == 0 ? "" : engine::At(spriteQualityBg, tier + 5);
  }
}

std::string UIConst::GetEquipTypeIconSprite(EquipType type) {
  switch (type) {
    case EquipType::Gloves: return engine::At(spriteEquipTypeIcon, 2);
    case EquipType::Cuirass: return engine::At(spriteEquipTypeIcon, 3);
    case EquipType::Belt: return engine::At(spriteEquipTypeIcon, 4);
    case EquipType::Shoes: return engine::At(spriteEquipTypeIcon, 5);
    // Types not named above share entry 1; entry 0 is not used here.
    default: return engine::At(spriteEquipTypeIcon, 1);
  }
}

std::string UIConst::GetDrawingsSprite(EquipType type) {
  // The indices are one lower than in the icon list, so the two lists cannot share an index.
  switch (type) {
    case EquipType::Gloves: return engine::At(Drawings, 1);
    case EquipType::Cuirass: return engine::At(Drawings, 2);
    case EquipType::Belt: return engine::At(Drawings, 3);
    case EquipType::Shoes: return engine::At(Drawings, 4);
    default: return engine::At(Drawings, 0);
  }
}

// Numbers other than 1 all give the second numeral.
std::string UIConst::GetRomanNumeral(int number) { return number == 1 ? "Ⅰ" : "Ⅱ"; }

std::string UIConst::ReplaceString(const std::string& s, int num, const std::string& repla) {
  // The position counts bytes, so the replaced character must be a single-byte one. Putting "xy"
  // at 1 in "a0c" gives "axyc"; a position outside the string returns it unchanged.
  if (num < 0 || num >= static_cast<int>(s.size())) return s;
  return s.substr(0, num) + repla + s.substr(num + 1);
}

int UIConst::GetTimeNumber(int time, int getType) {
  // Levels count from 1 and the list from 0, so `LockLevelCount` must be at least 1.
  const ItemData& level = engine::At(PlayerData::AllLevelMap, PlayerData::LockLevelCount - 1);
  int step = 1;
  // The step is 1 unless the first two boxes both differ from "0"; then it is 2, or 3 when the
  // third does too. A third box alone still leaves it at 1.
  if (level.box[0] != "0" && level.box[1] != "0") step = level.box[2] != "0" ? 3 : 2;
  const int key = TabGet::Get_static_award_level_ORDERID(PlayerData::LockLevelCount, step);
  const Template::static_award_level& row = Template::static_award_level::Tables[key];
  // The rates are per minute, so `time` is in minutes: 30 at a rate of 20 gives 600. A `getType`
  // other than 1 means experience.
  return time * (getType == 1 ? row.GoldPerMin : row.ExpPerMin);
}

void UIConst::PopupAni(engine::Transform& trans, engine::Action action) {
  engine::Object& target = trans.object();
  // Set before the tween starts, so that the pop-up grows from nothing.
  trans.SetLocalScale(0.f);
  // The action runs after both tweens, about 0.3 seconds in all. Both use real time, so a paused
  // game does not hold the pop-up or its action back.
  engine::tween::Scale(trans, 1.f, 0.15f).RealTime().OnComplete(&target, [&target, action = std::move(action)] {
    engine::tween::PunchScale(target.transform(), 0.05f, 0.15f, 1, 1.f).RealTime().OnComplete(&target, [action] {
      action();
    });
  });
}

void UIConst::ShowServerTip(const std::string& tips, int exitType, engine::Action actionRetry) {
  // The scene needs an object of this name, which becomes the notice's parent.
  engine::Object& canvas = *engine::scenes::Find("Canvas");
  auto& notice = engine::Instantiate("UI/ServerTipPanel", &canvas).Require<ServerTipPanel>();
  notice.OpenPanel(tips, exitType, std::move(actionRetry));
}

engine::Vec2 UIConst::GetScreenPointToLocalPoint(engine::Vec2 screenPos) {
  const LobbyUIController* lobby = LobbyUIController::Instance.Get();
  // Usable only while the lobby and its canvas exist; elsewhere the call ends in an error.
  if (!lobby || !lobby->canvas) engine::Fail("there is no lobby canvas to convert into");
  return lobby->canvas->transform().InverseTransformPoint(screenPos);
}

// Gives the target's position in the local space of `rectTransform`, dropping its depth.
engine::Vec2 UIConst::ScreenPointToLocalPointInRectanglePos(const engine::Transform& rectTransform,
                                                            const engine::Transform& target) {
  // Interface objects stand in canvas units, which are the screen's up to its scale: no camera is needed.
  return rectTransform.InverseTransformPoint(engine::XY(target.Position()));
}

}  // namespace game
