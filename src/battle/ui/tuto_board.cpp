/*
 * Moves the board to the hero's current position in each update, while one endless yoyo tween,
 * started once, swings its scale to the throb size and back.
 */
#include "battle/ui/tuto_board.h"

#include "battle/heroes/hero_manager.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

namespace game {

REGISTER_BEHAVIOUR(TutoBoard);

void TutoBoard::OnStart() {
  engine::tween::Scale(transform(), kThrobScale, kThrobSeconds).Loops(-1, engine::LoopType::Yoyo);
}

void TutoBoard::Update() {
  const engine::Vec3 hero = HeroManager::POS();
  transform().SetPosition(engine::Vec3{hero.x, hero.y + kHeightOverHero, kDepth});
}

}  // namespace game
