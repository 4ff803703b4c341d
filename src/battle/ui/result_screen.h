// What the lose and win screens share: their pop-in, the counting of kills and gold, the icon reveal, the level
// label, the loss counter of the newest level and the server's answer they show.
#pragma once

#include <string>

#include "engine/core/ref.h"

namespace engine {
class Object;
class Behaviour;
}  // namespace engine
namespace engine::ui {
class Text;
}

namespace game::account {
struct Reward;
struct LevelData;
}  // namespace game::account

namespace game::result_screen {

/// Scale 0, shown, then scaled to 1 in 0.3 s with out-back easing, in real time.
void PopIn(engine::Object& temp);
/// Counts the text up from 0 to `to` in a second of real time, in whole numbers.
void CountUp(engine::Behaviour& owner, engine::Ref<engine::ui::Text> text, int to);
/// One icon bursts in: shown large, shrinks past its size, bounces back and settles.
void RevealIcon(engine::Object& icon);
/// The level group shows only for level numbers of other than three digits.
void ShowLevel(engine::ui::Text& level, int number);
/// The image is made white and clear, shown and faded in.
void FadeIn(engine::Object& image);
/// The reward of the last result answer; empty when there is none.
const account::Reward& ClearedReward();
/// The level's record in the last result answer, when it holds one.
const account::LevelData* ClearedLevel();
/// A lost story battle on the newest level raises the losses in a row, which ease the next try.
void CountLoss();
/// A won story battle on the newest level clears them.
void ClearLosses(bool wonNewest);
/// The screen shrinks to nothing in half a second of real time, then the same battle starts again.
void ShrinkAndRestart(engine::Behaviour& screen);

}  // namespace game::result_screen
