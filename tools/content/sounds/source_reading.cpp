/*
 * Turns the text of parsed nodes into checked keys, numbers and frequencies for the readers of
 * voices, echoes, effects and music. A bad value is refused on the node that holds it, so the
 * fault points at the right place in the source. The functions keep no state; Pitch builds on the
 * other two kinds of reading, trying a note name first and then a number in range.
 */
#include "content/sounds/source_reading.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/core/strings.h"

namespace content::sounds {
namespace {

using engine::Node;

constexpr double kLowestPitch = 16.;
constexpr double kHighestPitch = 16000.;
/// Semitones of each letter above C.
constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G

std::string Range(double min, double max) {
  if (std::isinf(max)) return fmt::format("{} or more", engine::FloatText(static_cast<float>(min)));
  return fmt::format("from {} to {}", engine::FloatText(static_cast<float>(min)),
                     engine::FloatText(static_cast<float>(max)));
}

}  // namespace

// Looks only for unknown keys; a missing one passes here.
void CheckKeys(const Node& map, std::initializer_list<std::string_view> keys, std::string_view what) {
  if (!map.IsMap()) map.Refuse(fmt::format("expected {}, written as a map", what));
  for (const Node& entry : map.items) {
    if (std::ranges::find(keys, entry.key) != keys.end()) continue;
    std::vector<std::string> names(keys.begin(), keys.end());
    entry.Refuse(fmt::format("unknown key of {}; it takes {}", what, engine::Join(names, ", ")));
  }
}

double Number(const Node& node, double min, double max) {
  const double number = node.AsFloat();
  // Applies only where the range has no negative part; a peak of -30 goes on to the range test
  // below.
  if (number < 0. && min >= 0.) node.Refuse(fmt::format("{} is negative", node.text));
  if (number < min || number > max)
    node.Refuse(fmt::format("expected a number {}, not {}", Range(min, max), node.text));
  return number;
}

// The fallback is returned as it is, without a range test.
double Number(const Node& map, std::string_view key, double fallback, double min, double max) {
  const Node* entry = map.Find(key);
  return entry ? Number(*entry, min, max) : fallback;
}

std::optional<double> NoteFrequency(std::string_view name) {
  if (name.empty() || name[0] < 'A' || name[0] > 'G') return std::nullopt;
  int semitone = kLetterSemitones[name[0] - 'A'];
  name.remove_prefix(1);
  // The letters are upper case, so a lower-case b after one can only be a flat.
  if (!name.empty() && (name[0] == '#' || name[0] == 'b')) {
    semitone += name[0] == '#' ? 1 : -1;
    name.remove_prefix(1);
  }
  int octave = 0;
  const auto [end, fault] = std::from_chars(name.data(), name.data() + name.size(), octave);
  // The parser takes a minus sign and stops at the first character that is no digit, hence the
  // tests for a negative octave and for leftover text, as in "C4x".
  if (name.empty() || fault != std::errc() || end != name.data() + name.size() || octave < 0 || octave > 9) {
    return std::nullopt;
  }
  // Octaves start at C: A4 is 12 * 5 + 9 = 69, so 440 Hz, and C4 is 60, about 261.6 Hz. Cb4
  // becomes 59, the same as B3.
  const int midi = 12 * (octave + 1) + semitone;
  return 440. * std::exp2((midi - 69) / 12.);
}

double Pitch(const Node& node) {
  if (const std::optional<double> note = NoteFrequency(node.AsText())) return *note;
  if (!engine::TryParseFloat(node.text)) {
    node.Refuse(
        fmt::format("\"{}\" is no note: write a letter A to G, maybe # or b, and an octave 0 to 9, as C4 or "
                    "F#3; or a frequency in Hz",
                    node.text));
  }
  // Only a frequency is held to these bounds; a note name is limited by its octave.
  return Number(node, kLowestPitch, kHighestPitch);
}

}  // namespace content::sounds
