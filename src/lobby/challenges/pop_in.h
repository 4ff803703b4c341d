// The entrance the challenge pop-ups share: the pop-up shows and its card (child 1) pops in; its ways out take no
// tap until the card is in, so that a quick second tap on what opened it does not close it at once.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"

namespace engine {
class Behaviour;
}
namespace engine::ui {
class Button;
}

namespace game {

/// Shows `popup` with its entrance; `closes` are off until it ends, then `then` runs.
void PopIn(engine::Behaviour& popup, std::vector<engine::Ref<engine::ui::Button>> closes,
           std::function<void()> then = {});

}  // namespace game
