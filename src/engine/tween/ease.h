// Eases: how a tween's progress follows its time. Each maps 0 to 0 and 1 to 1 exactly, so that the last step of a
// tween lands on its end value and the last step of a yoyo on its start.
#pragma once

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,  // what a tween uses unless told otherwise
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,   // pulls back first
  OutBack,  // overshoots, then settles: the pop-in of a panel
  OutElastic,
  OutBounce,
  Flash,     // goes between start and end a number of times at a steady pace, ending on the end: a blink
  OutFlash,  // the same, slowing down towards the end
};

/// The progress at `t` (0..1; clamped). `parameter` is the overshoot of the back eases (1.70158 by default) or the
/// number of flashes (3 by default); 0 keeps the default and the other eases ignore it.
float Eased(Ease ease, float t, float parameter = 0.f);

}  // namespace engine
