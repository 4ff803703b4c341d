#include "content/sounds/echo.h"

#include <cmath>

#include "content/sounds/source_reading.h"
#include "content/sounds/synth.h"

namespace content::sounds {
namespace {

/// The level, against the first repeat, below which the repeats count as gone: -60 dB.
constexpr double kInaudible = 0.001;
/// Passes over a loop before its repeats are taken: the first only fills the delay line.
constexpr int kLoopPasses = 2;

}  // namespace

Echo ReadEcho(const engine::Node& node) {
  CheckKeys(node, {"delay", "feedback", "mix"}, "an echo");
  return {.delay = Number(node["delay"], 0.01, 2.),
          .feedback = Number(node, "feedback", 0., 0., 0.9),
          .mix = Number(node["mix"], 0., 1.)};
}

double EchoTail(const Echo& echo) {
  if (!echo.On()) return 0.;
  const double repeats = echo.feedback > 0. ? std::ceil(std::log(kInaudible) / std::log(echo.feedback)) : 1.;
  return echo.delay * repeats;
}

void AddEcho(const Echo& echo, int channels, bool looped, std::vector<float>& samples) {
  if (!echo.On()) return;
  const long total = std::ssize(samples);
  const long delay = SampleCount(echo.delay) * channels;
  if (looped && delay >= total) return;
  // The delay line holds what the repeats add at each sample: the sound `delay` ago and its own repeats.
  std::vector<double> repeats(samples.size());
  const int passes = looped ? kLoopPasses : 1;
  for (long n = 0; n < passes * total; ++n) {
    long from = n - delay;
    if (from < 0 && !looped) continue;
    from = (from + total) % total;
    repeats[n % total] = samples[from] + echo.feedback * repeats[from];
  }
  for (long n = 0; n < total; ++n) samples[n] += static_cast<float>(echo.mix * repeats[n]);
}

}  // namespace content::sounds
