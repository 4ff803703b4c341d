// Shared pieces of the interface: quality colours and pictures, the pop-up animation, point conversions between
// interface rectangles and two small text helpers.
#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "lobby/collection/equip_type.h"
#include "lobby/collection/quality_type.h"

namespace engine {
class Transform;
}

namespace game {

class UIConst {
 public:
  static constexpr engine::Color Common = engine::Color::FromBytes(220, 220, 220);
  static constexpr engine::Color Superior = engine::Color::FromBytes(171, 250, 104);
  static constexpr engine::Color Excellent = engine::Color::FromBytes(101, 222, 255);
  static constexpr engine::Color Outstanding = engine::Color::FromBytes(244, 159, 255);
  static constexpr engine::Color Epic = engine::Color::FromBytes(255, 239, 115);
  static constexpr engine::Color Legend = engine::Color::FromBytes(255, 107, 73);
  static constexpr int MaxEnergy = 30;

  // Sprite names, set by the lobby. Quality backgrounds 0 to 11, slot icons 1 to 5, slot-icon backgrounds 0 to 5,
  // blueprints 0 to 4.
  static inline std::vector<std::string> spriteQualityBg, spriteEquipTypeIcon, spriteEquipTypeIconBg, QualityDot,
      QualityLock, Drawings;

  static void InitSprites(std::vector<std::string> qualityBg, std::vector<std::string> equipTypeIcon,
                          std::vector<std::string> equipTypeIconBg, std::vector<std::string> qualityDot,
                          std::vector<std::string> qualityLock, std::vector<std::string> drawings);

  static engine::Color GetQualityColor(QualityType quality);
  /// Type 1 the card background, 2 the slot-symbol background, 3 the sub-grade badge; empty for none.
  static std::string GetQualityTypeSpriteBg(int type, QualityType quality);
  static std::string GetEquipTypeIconSprite(EquipType type);
  static std::string GetDrawingsSprite(EquipType type);
  /// "Ⅰ" for 1, "Ⅱ" for any other number.
  static std::string GetRomanNumeral(int number);
  /// The character (byte) at `num` replaced by `repla`; an index outside the text changes nothing.
  static std::string ReplaceString(const std::string& s, int num, const std::string& repla);

  /// The patrol yield of `time` minutes at the highest open chapter: gold when `getType` is 1, else experience. The
  /// chest tier counts the chapter's earned chests from the first, so a gap stops it.
  static int GetTimeNumber(int time, int getType);

  /// Pops `trans` in from nothing and gives it a small punch, in real time so that it plays over a pause, then runs
  /// `action`.
  static void PopupAni(engine::Transform& trans, engine::Action action = {});
  /// Opens a new server notice under the scene's "Canvas": the modal answer to every failed request.
  static void ShowServerTip(const std::string& tips, int exitType, engine::Action actionRetry);
  /// A screen point (canvas units, as pointer events give them) in the lobby canvas's own space.
  static engine::Vec2 GetScreenPointToLocalPoint(engine::Vec2 screenPos);
  /// The point inside `rectTransform`'s own space where `target` stands.
  static engine::Vec2 ScreenPointToLocalPointInRectanglePos(const engine::Transform& rectTransform,
                                                            const engine::Transform& target);
};

}  // namespace game
