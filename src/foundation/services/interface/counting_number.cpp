/*
 * `ChangeTo` takes the start from the text and builds a curve; `Update` then adds the curve's
 * change to that start until the time is up, and writes the exact target last.
 */
#include "foundation/services/interface/counting_number.h"

#include <charconv>
#include <string>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/ui/text.h"

namespace game {

REGISTER_BEHAVIOUR(CountingNumber);

namespace {

/// An optional sign and digits only, and at least one digit.
bool ParseWhole(const std::string& value, int& number) {
  const char* begin = value.data();
  const char* end = begin + value.size();
  // `from_chars` accepts a leading minus but not a plus.
  if (begin != end && *begin == '+') ++begin;
  if (begin == end) return false;
  int parsed = 0;
  const auto [at, error] = std::from_chars(begin, end, parsed);
  // Trailing characters, as in "12a", or a value too large for an int leave `number` untouched.
  if (error != std::errc() || at != end) return false;
  number = parsed;
  return true;
}

}  // namespace

void CountingNumber::ChangeTo(engine::ui::Text& target, int targetValue, float seconds) {
  text = &target;
  // When the text holds no whole number, `startNum` keeps the scene's value or the last finished
  // roll's target.
  ParseWhole(target.GetText(), startNum);
  targetNum = targetValue;
  duration = seconds;
  time = 0.f;
  shown = startNum;
  curve = ChangeTypeBase::Make(static_cast<ChangeType>(changeType), startNum, targetNum, duration);
  rolling = true;
}

void CountingNumber::Update() {
  if (!rolling) return;
  time += engine::game_time::Delta();
  // Tested before the curve is asked, so a duration of zero ends here and never divides by zero.
  if (time >= duration) {
    if (text) text->SetText(std::to_string(targetNum));
    startNum = targetNum;
    rolling = false;
    return;
  }
  const int value = startNum + curve->ChangeText(time);
  if (value == shown) return;
  shown = value;
  if (text) text->SetText(std::to_string(value));
}

}  // namespace game
