/*
 * Draws the chosen and locked state of a merge card and measures rectangles in world units, so
 * that cards under different parents can be compared.
 */
#include "lobby/collection/merge_card.h"

#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace game {

void ShowMergeMarks(engine::Object& card, const MergeMarks& marks, bool selected, bool locked, bool inUse) {
  if (marks.select) marks.select->SetActive(selected);
  if (marks.lock) marks.lock->SetActive(locked);
  if (marks.use) marks.use->SetActive(inUse);
  // Chosen and locked cards look equally grey, but only the lock switches the button off: a chosen
  // card must still take the tap that puts it back.
  SetMaterialMask(card, marks, selected || locked);
  if (marks.button) marks.button->SetInteractable(!locked);
}

void SetMaterialMask(engine::Object& card, const MergeMarks& marks, bool mask) {
  const engine::render::Material look = mask ? engine::render::Material::Grey : engine::render::Material::Normal;
  if (auto* own = card.Get<engine::ui::Image>()) own->material = look;
  // Slot cards are greyed while hidden, so hidden parts count too.
  for (const auto& image : card.GetAllInChildren<engine::ui::Image>(true)) {
    const engine::Object& part = image->object();
    // The marks keep their colour, so that they read over the grey.
    const auto within = [&](const engine::Object* mark) { return mark && (&part == mark || part.IsChildOf(*mark)); };
    if (within(marks.select) || within(marks.lock)) continue;
    image->material = look;
  }
}

engine::Vec2 WorldCentre(const engine::Transform& place) {
  // Corners 0 and 2 lie opposite each other, so their midpoint is the centre wherever the pivot
  // sits.
  engine::Vec2 corners[4];
  place.WorldCorners(corners);
  return (corners[0] + corners[2]) * 0.5f;
}

float WorldWidth(const engine::Transform& place) {
  engine::Vec2 corners[4];
  place.WorldCorners(corners);
  // The difference in x is the full width only while the rectangle is not rotated.
  return corners[2].x - corners[0].x;
}

}  // namespace game
