/*
 * Carries out a rush in two stages that the owner chains: Aim grows the line and keeps `direction`
 * on the hero, and Rush reads that direction once and moves the mover frame by frame. Both run as
 * tweens whose callbacks are tied to the owner but point at this object, so it must live as long
 * as they do or be stopped first.
 */
#include "battle/director/bosses/red_line_rush.h"

#include <memory>
#include <utility>

#include "battle/director/bosses/boss_base.h"
#include "battle/heroes/hero_manager.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "foundation/services/sound/sfx.h"

namespace game {

namespace {
/// A line this short is not seen: the rest length between two aims.
constexpr float kFolded = 0.001f;
/// The rush only needs a step every frame; its 99 s never run out in an arena.
constexpr float kRushDriverSeconds = 99.f;
}  // namespace

RedLineRush::RedLineRush(BossBase& owner_, engine::Object& mover_, engine::Object& line_, float width_)
    : line(&line_), owner(&owner_), mover(&mover_), width(width_), restPlace(line_.transform().LocalPosition()) {
  line_.transform().SetLocalScale({width, kFolded, 1.f});
}

void RedLineRush::Aim(std::function<void()> aimed) {
  if (!line || !mover) return;
  engine::Transform& shown = line->transform();
  // Loose from the mover, the line turns in the world and not with the mover's facing.
  line->SetParent(nullptr, /*keepWorldPlace=*/true);
  shown.SetLocalScale({width, kFolded, 1.f});
  shown.SetLocalRotation(0.f);
  const auto turn = [this] {
    if (!line || !mover) return;
    const engine::Vec3 from = mover->transform().Position();
    const engine::Vec3 hero = HeroManager::POS();
    const engine::Vec2 toHero = engine::Normalize(engine::Vec2{hero.x - from.x, hero.y - from.y});
    direction = {toHero.x, toHero.y, 0.f};
    const float angle = BossBase::AngleFromUp(toHero);
    line->transform().SetPosition(engine::Vec2{from.x, from.y});
    // AngleFromUp carries no sign, so the side is added here: a hero straight to the right gives
    // 90 and a turn of -90.
    line->transform().SetLocalRotation(from.x <= hero.x ? -angle : angle);
  };
  // Run once now, so the line and `direction` are right before the first update.
  turn();
  tc.Kill();
  tc = engine::tween::Scale(shown, engine::Vec2{width, kLength}, kAimSeconds)
           .Ease(engine::Ease::Linear)
           .OnUpdate(engine::Action{owner.Get(), turn})
           .OnComplete(engine::Action{owner.Get(), [this, aimed = std::move(aimed)] {
                                        // Folded before `aimed` runs, since that callback may
                                        // start the rush and the line should already travel with
                                        // the mover.
                                        Fold();
                                        aimed();
                                      }});
}

void RedLineRush::Fold() {
  if (!line) return;
  // The parent comes first, because the values after it are local to the mover.
  line->SetParent(mover.Get());
  line->transform().SetLocalPosition(restPlace);
  line->transform().SetLocalRotation(0.f);
  line->transform().SetLocalScale({width, kFolded, 1.f});
}

void RedLineRush::Rush(std::function<void()> ended) {
  if (!owner) return;
  BossBase::PlaySE(Sfx::kBossWarning);
  // A copy, so a later aim does not bend a rush under way.
  const engine::Vec2 along = engine::Normalize(engine::XY(direction));
  // Shared because `finish` is copied into both the step and the end of the driver; whichever
  // comes first empties it, and the other then calls nothing.
  auto end = std::make_shared<std::function<void()>>(std::move(ended));
  const auto finish = [this, end] {
    rushTc.Kill();
    if (*end) std::exchange(*end, nullptr)();
  };
  rushTc.Kill();
  rushTc = owner->Drive(
      kRushDriverSeconds,
      [this, along, finish] {
        if (!mover) return finish();
        engine::Transform& moved = mover->transform();
        moved.SetPosition(engine::XY(moved.Position()) + along * (kSpeed * engine::game_time::Delta()));
        // Tested after the move, so a rush that begins inside the inset ends on its first frame.
        if (BossBase::NearArenaEdge(moved.Position(), kOffset)) finish();
      },
      finish);
}

void RedLineRush::Stop() {
  // A killed aim never reaches Fold, so its line stays loose and at its present length.
  tc.Kill();
  rushTc.Kill();
}

}  // namespace game
