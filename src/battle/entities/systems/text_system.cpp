/*
 * Animates number digits and critical marks as small state machines kept in each tag's part. An
 * update runs one phase for an entity, so a change of phase takes effect on the next update.
 * Entities that finish are gathered during the walk and destroyed through the command buffer after
 * it.
 */
#include "battle/entities/systems/text_system.h"

#include <vector>

#include "engine/ecs/world.h"

namespace game {

using engine::ecs::Entity;

namespace {

constexpr float kGrowth = 1.f;
constexpr float kRise = 0.6f;
/// A digit's full scale; the sheet's bold glyphs make it read over a crowd.
constexpr float kDigitSize = 0.15f;
constexpr float kDigitGrowth = kGrowth;

}  // namespace

void TextSystem::OnUpdate(float dt) {
  std::vector<Entity> ended;
  digits.Each([&](Entity entity, TextTag& tag, engine::ecs::Translation& place, SpriteSheetAnimation_Data& sheet) {
    switch (tag.part) {
      case 0:
        if (sheet.scaleX < kDigitSize) {
          sheet.scaleX += dt * kDigitGrowth;
          sheet.scaleY += dt * kDigitGrowth;
          place.value.z = -5.f;
          place.value.y += dt * kRise;
        } else {
          tag.part = 1;
        }
        break;
      case 1:
        place.value.z = -5.f;
        place.value.y += dt * kRise;
        tag.recTime += dt;
        if (tag.recTime >= 0.4f) tag.part = 2;
        break;
      case 2:
        if (sheet.scaleX <= 0.f) {
          ended.push_back(entity);
          break;
        }
        // Shrinking runs at a third of the growth rate, so a digit of 0.15 takes about 0.45 s to
        // vanish, while its opacity drops by 3 a second and runs out from 1 in about 0.33 s.
        sheet.scaleX -= dt * kDigitGrowth / 3.f;
        sheet.scaleY -= dt * kDigitGrowth / 3.f;
        sheet.color.a += dt * kRise * -5.f;
        break;
      default: break;
    }
  });
  for (const Entity entity : ended) world().Commands().Destroy(entity);
}

void CritSystem::OnUpdate(float dt) {
  std::vector<Entity> ended;
  marks.Each([&](Entity entity, CritTag& tag, engine::ecs::Translation& place, engine::ecs::NonUniformScale& scale) {
    switch (tag.part) {
      case 0:
        if (scale.value.x < 0.5f) {
          scale.value.x += dt * kGrowth;
          scale.value.y += dt * kGrowth;
          place.value.z = -1.f;
          place.value.y += dt * kRise;
        } else {
          tag.part = 1;
          tag.recTime = 0.f;
        }
        break;
      case 1:
        place.value.y += dt * kRise;
        tag.recTime += dt;
        if (tag.recTime >= 0.08f) tag.part = 2;
        break;
      case 2:
        tag.recTime += dt;
        // The timer is not reset after the rise, so 0.3 counts from the end of the growth: about
        // 0.08 s rising, then 0.22 s still.
        if (tag.recTime >= 0.3f) tag.part = 3;
        break;
      case 3:
        if (scale.value.x <= 0.f) {
          ended.push_back(entity);
          break;
        }
        // From a scale of 0.5 this takes about 0.1 s.
        scale.value.x -= dt * kGrowth * 5.f;
        scale.value.y -= dt * kGrowth * 5.f;
        break;
      default: break;
    }
  });
  for (const Entity entity : ended) world().Commands().Destroy(entity);
}

}  // namespace game
