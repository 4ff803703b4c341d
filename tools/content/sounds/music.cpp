// Music loops: instruments of voices play patterns of notes, bar by bar; sections of patterns played together make
// the loop. Whatever rings past the loop's end sounds over its start, so the loop repeats without a seam.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

#include "content/sounds/echo.h"
#include "content/sounds/sound_source.h"
#include "content/sounds/source_reading.h"
#include "content/sounds/synth.h"
#include "engine/core/strings.h"

namespace content::sounds {
namespace {

using engine::Node;

/// How close a bar's notes must add up to its beats, for lengths such as 1/3.
constexpr double kBeatSlack = 1e-6;

struct Instrument {
  std::vector<Voice> voices;
  double gain = 1.;
  /// -1 is left, 1 right.
  double pan = 0.;
  /// Every voice has a pitch of its own, so that the instrument can play a bare hit, "x".
  bool hits = true;
};

/// One note, chord, hit or rest of a pattern. Beats count from the pattern's start.
struct Event {
  double beat = 0.;
  double length = 0.;
  /// Hz; empty for a rest. A hit has one 0, since its voices bring their own pitch.
  std::vector<double> notes;
};

struct Pattern {
  const Instrument* instrument = nullptr;
  std::vector<Event> events;
  int bars = 0;
  double gain = 1.;
  /// Beats of a note written without a length.
  double step = 1.;
};

struct Section {
  std::vector<const Pattern*> patterns;
  int bars = 0;
};

/// "2", "0.5" or "1/3".
std::optional<double> ParseLength(std::string_view text) {
  const std::size_t slash = text.find('/');
  if (slash == text.npos) {
    const std::optional<float> length = engine::TryParseFloat(text);
    return length ? std::optional<double>(*length) : std::nullopt;
  }
  const std::optional<int> over = engine::TryParseInt(text.substr(0, slash));
  const std::optional<int> under = engine::TryParseInt(text.substr(slash + 1));
  if (!over || !under || *under == 0) return std::nullopt;
  return static_cast<double>(*over) / *under;
}

class MusicReader {
 public:
  explicit MusicReader(const Node& document) : document(document) {}

  void Read() {
    CheckKeys(document, {"tempo", "beats", "peak", "echo", "instruments", "patterns", "loop"}, "music");
    secondsPerBeat = 60. / Number(document["tempo"], 30., 300.);
    beatsPerBar = document.Find("beats") ? document["beats"].AsInt() : 4;
    if (beatsPerBar < 1 || beatsPerBar > 16) document["beats"].Refuse("a bar holds 1 to 16 beats");
    for (const Node& entry : document["instruments"].AsMap()) instruments.emplace(entry.key, ReadInstrument(entry));
    for (const Node& entry : document["patterns"].AsMap()) patterns.emplace(entry.key, ReadPattern(entry));
    ReadLoop(document["loop"]);
  }

  double SecondsPerBeat() const { return secondsPerBeat; }
  int BeatsPerBar() const { return beatsPerBar; }
  const std::vector<Section>& Loop() const { return loop; }

 private:
  Instrument ReadInstrument(const Node& node) const {
    CheckKeys(node, {"voices", "gain", "pan"}, "an instrument");
    Instrument instrument{.gain = Number(node, "gain", 1., 0., 4.), .pan = Number(node, "pan", 0., -1., 1.)};
    const Node& voices = node["voices"];
    if (voices.AsList().empty()) voices.Refuse("an instrument needs at least one voice");
    for (const Node& item : voices.items) {
      const Voice& voice = instrument.voices.emplace_back(ReadVoice(item, /*needsPitch=*/false));
      instrument.hits = instrument.hits && (voice.pitch || voice.wave == Wave::Noise);
    }
    return instrument;
  }

  Pattern ReadPattern(const Node& node) const {
    CheckKeys(node, {"instrument", "bars", "gain", "step"}, "a pattern");
    const Node& named = node["instrument"];
    const auto instrument = instruments.find(named.AsText());
    if (instrument == instruments.end()) named.Refuse(fmt::format("there is no instrument \"{}\"", named.text));
    Pattern pattern{.instrument = &instrument->second,
                    .gain = Number(node, "gain", 1., 0., 4.),
                    .step = Number(node, "step", 1., 1. / 64., 16.)};
    const Node& bars = node["bars"];
    if (bars.AsList().empty()) bars.Refuse("the pattern is empty: give it at least one bar");
    for (const Node& bar : bars.items) ReadBar(bar, pattern);
    return pattern;
  }

  /// A bar is a text of notes parted by spaces, each NOTE[:BEATS]: "C4:2", "C4+E4+G4" (a chord), "-:1" (a rest)
  /// or "x:0.5" (a hit of an instrument whose voices have their own pitch). The pattern's step when no length is
  /// given.
  void ReadBar(const Node& bar, Pattern& pattern) const {
    const double barStart = pattern.bars * beatsPerBar;
    double beat = barStart;
    for (const std::string& token : engine::Split(bar.AsText(), ' ')) {
      if (token.empty()) continue;
      const std::size_t colon = token.find(':');
      Event event{.beat = beat, .length = pattern.step};
      if (colon != token.npos) event.length = ReadLength(bar, token, token.substr(colon + 1));
      const std::string what = token.substr(0, colon);
      if (what == "x") {
        if (!pattern.instrument->hits) bar.Refuse("a hit, x, needs an instrument whose voices all have a pitch");
        event.notes.push_back(0.);
      } else if (what != "-") {
        for (const std::string& note : engine::Split(what, '+')) event.notes.push_back(ReadNote(bar, note));
      }
      beat += event.length;
      pattern.events.push_back(std::move(event));
    }
    if (beat == barStart) bar.Refuse("an empty bar: write a rest of the whole bar, as \"-:4\"");
    if (std::abs(beat - barStart - beatsPerBar) > kBeatSlack) {
      bar.Refuse(fmt::format("the bar holds {} beats, not {}", engine::FloatText(static_cast<float>(beat - barStart)),
                             beatsPerBar));
    }
    ++pattern.bars;
  }

  static double ReadLength(const Node& bar, const std::string& token, std::string_view text) {
    const std::optional<double> length = ParseLength(text);
    if (!length) bar.Refuse(fmt::format("{}: \"{}\" is no length in beats, as 2, 0.5 or 1/3", token, text));
    if (*length < 0.) bar.Refuse(fmt::format("{}: the length is negative", token));
    if (*length == 0.) bar.Refuse(fmt::format("{}: the length must be above 0", token));
    return *length;
  }

  static double ReadNote(const Node& bar, const std::string& note) {
    if (const std::optional<double> frequency = NoteFrequency(note)) return *frequency;
    bar.Refuse(
        fmt::format("\"{}\" is no note: write a letter A to G, maybe # or b, and an octave 0 to 9, as C4 "
                    "or F#3; \"-\" for a rest",
                    note));
  }

  void ReadLoop(const Node& node) {
    if (node.AsList().empty()) node.Refuse("the loop is empty: list its sections, each a list of patterns");
    for (const Node& item : node.items) {
      if (item.AsList().empty()) item.Refuse("a section lists the patterns that play together");
      Section& section = loop.emplace_back();
      for (const Node& named : item.items) {
        const auto pattern = patterns.find(named.AsText());
        if (pattern == patterns.end()) named.Refuse(fmt::format("there is no pattern \"{}\"", named.text));
        section.patterns.push_back(&pattern->second);
        section.bars = std::max(section.bars, pattern->second.bars);
      }
      for (std::size_t i = 0; i < section.patterns.size(); ++i) {
        if (section.bars % section.patterns[i]->bars != 0) {
          item.items[i].Refuse(fmt::format("its {} bars do not repeat evenly through the section's {}",
                                           section.patterns[i]->bars, section.bars));
        }
      }
    }
  }

  const Node& document;
  double secondsPerBeat = 0.5;
  int beatsPerBar = 4;
  std::map<std::string, Instrument, std::less<>> instruments;
  std::map<std::string, Pattern, std::less<>> patterns;
  std::vector<Section> loop;
};

/// Mixes notes into a stereo loop, wrapping what runs past its end round to its start.
class LoopMixer {
 public:
  LoopMixer(long frames, std::uint64_t seed) : samples(2 * frames), frames(frames), seed(seed) {}

  void Add(const Instrument& instrument, double gain, const Event& event, long at, double secondsPerBeat) {
    // Equal power: a centred instrument is as loud as one at either side.
    const double angle = (instrument.pan + 1.) * std::numbers::pi / 4.;
    const double left = gain * instrument.gain * std::cos(angle) * std::numbers::sqrt2;
    const double right = gain * instrument.gain * std::sin(angle) * std::numbers::sqrt2;
    for (double note : event.notes) {
      for (const Voice& voice : instrument.voices) {
        const std::vector<float>& rendered = Rendered(voice, note, event.length * secondsPerBeat);
        long frame = (at + SampleCount(voice.start)) % frames;
        for (float sample : rendered) {
          samples[2 * frame] += static_cast<float>(sample * left);
          samples[2 * frame + 1] += static_cast<float>(sample * right);
          if (++frame == frames) frame = 0;
        }
      }
    }
  }

  std::vector<float> Take() { return std::move(samples); }

 private:
  /// A note played again sounds the same, so each is rendered once. Noise too: a drum's hits are alike.
  const std::vector<float>& Rendered(const Voice& voice, double frequency, double held) {
    const auto key = std::tuple(&voice, frequency, held);
    auto found = cache.find(key);
    if (found == cache.end()) {
      const Strike strike{.frequency = frequency, .held = held, .seed = seed + cache.size()};
      found = cache.emplace(key, RenderVoice(voice, strike)).first;
    }
    return found->second;
  }

  std::vector<float> samples;
  long frames;
  std::uint64_t seed;
  std::map<std::tuple<const Voice*, double, double>, std::vector<float>> cache;
};

}  // namespace

Rendering RenderMusic(const Node& document, std::uint64_t seed) {
  MusicReader music(document);
  music.Read();
  const double beatSeconds = music.SecondsPerBeat();
  int bars = 0;
  for (const Section& section : music.Loop()) bars += section.bars;
  const double seconds = bars * music.BeatsPerBar() * beatSeconds;
  if (seconds > kLongestMusic) {
    document["loop"].Refuse(fmt::format("the loop lasts {:.1f} s; music lasts at most {} s", seconds, kLongestMusic));
  }

  LoopMixer mixer(SampleCount(seconds), seed);
  double sectionBeat = 0.;
  for (const Section& section : music.Loop()) {
    for (const Pattern* pattern : section.patterns) {
      const double patternBeats = pattern->bars * music.BeatsPerBar();
      for (int lap = 0; lap < section.bars / pattern->bars; ++lap) {
        for (const Event& event : pattern->events) {
          const double beat = sectionBeat + lap * patternBeats + event.beat;
          mixer.Add(*pattern->instrument, pattern->gain, event, SampleCount(beat * beatSeconds), beatSeconds);
        }
      }
    }
    sectionBeat += section.bars * music.BeatsPerBar();
  }

  Rendering rendering{.channels = 2, .samples = mixer.Take(), .peakDb = ReadPeak(document)};
  if (const Node* echo = document.Find("echo")) AddEcho(ReadEcho(*echo), 2, /*looped=*/true, rendering.samples);
  return rendering;
}

}  // namespace content::sounds
