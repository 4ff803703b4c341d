// What the hero card and the equipment card do alike in a merge screen: the marks of the chosen main and
// materials, the lock of what cannot be a material, and the grey-out of both.
#pragma once

#include "engine/core/math.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
}

namespace game {

/// The marks of a card. A locked card takes no tap; a chosen or locked card is greyed out.
struct MergeMarks {
  engine::Object* select = nullptr;
  engine::Object* lock = nullptr;
  engine::Object* use = nullptr;
  engine::ui::Button* button = nullptr;
};
void ShowMergeMarks(engine::Object& card, const MergeMarks& marks, bool selected, bool locked, bool inUse);

/// Greys out every shown picture of the card but its marks, or gives them back their own look.
void SetMaterialMask(engine::Object& card, const MergeMarks& marks, bool mask);

/// The centre of an interface object's rectangle, in world units.
engine::Vec2 WorldCentre(const engine::Transform& place);
/// The width of a rectangle on screen, scales of its parents included.
float WorldWidth(const engine::Transform& place);

}  // namespace game
