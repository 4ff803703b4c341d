// A feedback echo over a whole sound, which gives the small effects and the music a little room.
#pragma once

#include <vector>

#include "engine/core/node.h"

namespace content::sounds {

struct Echo {
  /// Seconds between repeats.
  double delay = 0.;
  /// How much of each repeat returns in the next, below 1.
  double feedback = 0.;
  /// How loud the repeats are beside the dry sound.
  double mix = 0.;

  bool On() const { return delay > 0. && mix > 0.; }
};

Echo ReadEcho(const engine::Node& node);

/// Seconds until the repeats have died away below hearing.
double EchoTail(const Echo& echo);

/// Adds the repeats to interleaved samples of `channels` channels. `looped` treats the end as running into the
/// start, as in a music loop, so that the repeats of the last bars sound over the first ones.
void AddEcho(const Echo& echo, int channels, bool looped, std::vector<float>& samples);

}  // namespace content::sounds
