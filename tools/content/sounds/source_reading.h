// Reading the pieces that every sound source shares: the keys a map may hold, numbers in their range and pitches.
#pragma once

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/core/node.h"

namespace content::sounds {

/// Refuses the first entry whose key is none of `keys`; `what` names the map in the fault, as "a voice".
void CheckKeys(const engine::Node& map, std::initializer_list<std::string_view> keys, std::string_view what);

/// A number from `min` to `max`. A negative one is refused as such, since that is the usual slip in a length.
double Number(const engine::Node& node, double min, double max = INFINITY);
/// A map's optional number, or `fallback` when the key is absent.
double Number(const engine::Node& map, std::string_view key, double fallback, double min, double max = INFINITY);

/// The frequency in Hz of a note name ("C4", "F#3", "Bb5"), or nothing when the text is no note.
std::optional<double> NoteFrequency(std::string_view name);
/// A note name or a frequency in Hz.
double Pitch(const engine::Node& node);

}  // namespace content::sounds
