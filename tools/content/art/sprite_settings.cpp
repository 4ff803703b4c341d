/*
 * Reads a sprite's size, scale, pivot, border and cells from the attributes of its root tag.
 * SettingsReader.Read checks the root first, then the scale, then the size, because the border and
 * the cells are checked against the scaled size in pixels. Every fault is thrown as a content
 * error at the first bad value, with the line worked out from an offset into the SVG's text.
 */
#include "content/art/sprite_settings.h"

#include <fmt/core.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/strings.h"

namespace content {
namespace {

constexpr std::string_view kSvgNamespace = "http://www.w3.org/2000/svg";
constexpr std::string_view kSettingNames[] = {"data-scale", "data-pivot", "data-border", "data-cells"};

// Holds only references and views, so the tag and the text must outlive the reader. The text has
// to be the one that the tag was scanned from, or the offsets would point to wrong lines.
class SettingsReader {
 public:
  SettingsReader(const XmlTag& root, std::string_view text, std::string_view file)
      : root(root), text(text), file(file) {}

  SpriteSettings Read() {
    CheckRoot();
    const float scale = Find("data-scale") ? Numbers("data-scale", 1, 0.f)[0] : 1.f;
    // Numbers lets 0 through, as its range includes both ends.
    if (scale <= 0.f) Refuse("data-scale", "the scale must be above 0");
    // Rounded after scaling: 48 px at a scale of 1.5 are 72 pixels.
    SpriteSettings settings{.width = Pixels(Length("width") * scale, "width"),
                            .height = Pixels(Length("height") * scale, "height")};
    if (Find("data-pivot")) {
      const std::vector<float> pivot = Numbers("data-pivot", 2, 0.f, 1.f);
      settings.pivot = {pivot[0], pivot[1]};
    }
    if (Find("data-border")) {
      const std::vector<float> border = Numbers("data-border", 4, 0.f);
      std::array<int, 4> pixels{};
      // The border is written in px, as the size is, and scales with it: 5 at a scale of 1.5 is
      // 7.5 and rounds to 8.
      for (std::size_t i = 0; i < 4; ++i) pixels[i] = static_cast<int>(std::lround(border[i] * scale));
      // Left and right share the width, bottom and top the height. The sums are taken after
      // rounding, so these are the pixels that will really be cut.
      if (pixels[0] + pixels[2] > settings.width || pixels[1] + pixels[3] > settings.height) {
        Refuse("data-border", "the borders are wider than the sprite");
      }
      settings.border = pixels;
    }
    if (Find("data-cells")) {
      const std::vector<float> cells = Numbers("data-cells", 2, 1.f);
      const std::array<int, 2> counts{static_cast<int>(cells[0]), static_cast<int>(cells[1])};
      // The cast drops a fraction, so 2.5 becomes 2 and no longer equals the number read.
      if (counts[0] != cells[0] || counts[1] != cells[1]) Refuse("data-cells", "the cells are whole numbers");
      // A sheet of 96x64 parts into "3 2" cells of 32x32; "5 2" is refused, as 96 leaves 1 over.
      if (settings.width % counts[0] != 0 || settings.height % counts[1] != 0) {
        Refuse("data-cells", fmt::format("{}x{} pixels do not part into {}x{} equal cells", settings.width,
                                         settings.height, counts[0], counts[1]));
      }
      settings.cells = counts;
    }
    return settings;
  }

 private:
  void CheckRoot() const {
    const XmlAttribute* space = Find("xmlns");
    if (!space || space->value != kSvgNamespace) {
      RefuseAt(root.begin, fmt::format("the root needs xmlns=\"{}\"", kSvgNamespace));
    }
    for (const XmlAttribute& attribute : root.attributes) {
      // A misspelt setting would otherwise be passed over and its default used without a word.
      // Attributes that do not start with "data-" are left alone.
      if (attribute.name.starts_with("data-") && std::ranges::count(kSettingNames, attribute.name) == 0) {
        Refuse(attribute.name, fmt::format("{} is no sprite setting; they are data-scale, data-pivot, data-border "
                                           "and data-cells",
                                           attribute.name));
      }
    }
  }

  /// A length in px: "48" or "48px".
  float Length(std::string_view name) const {
    const XmlAttribute* attribute = Find(name);
    if (!attribute) RefuseAt(root.begin, fmt::format("the root needs a {} in px", name));
    std::string_view value = engine::Trim(attribute->value);
    if (value.ends_with("px")) value.remove_suffix(2);
    const std::optional<float> length = engine::TryParseFloat(value);
    if (!length || *length <= 0.f) Refuse(name, fmt::format("expected a {} in px, not \"{}\"", name, attribute->value));
    return *length;
  }

  int Pixels(float length, std::string_view name) const {
    const long pixels = std::lround(length);
    // A small scale can bring a valid length down to nothing: 1 px at 0.25 rounds to 0.
    if (pixels < 1) Refuse(name, "the sprite is less than a pixel");
    return static_cast<int>(pixels);
  }

  /// `count` numbers parted by spaces or commas, each within min..max.
  std::vector<float> Numbers(std::string_view name, std::size_t count, float min, float max = INFINITY) const {
    const std::string_view value = Find(name)->value;
    std::vector<float> numbers;
    bool inRange = true;
    for (const std::string& piece : engine::Split(engine::Replace(value, ",", " "), ' ')) {
      // A comma followed by a space makes two spaces, and so an empty piece between them.
      if (piece.empty()) continue;
      const std::optional<float> number = engine::TryParseFloat(piece);
      inRange = inRange && number && *number >= min && *number <= max;
      numbers.push_back(number.value_or(min));
    }
    if (!inRange || numbers.size() != count) {
      Refuse(name, fmt::format("expected {} number{} from {}{}, not \"{}\"", count, count > 1 ? "s" : "", min,
                               std::isinf(max) ? " up" : fmt::format(" to {}", max), value));
    }
    return numbers;
  }

  const XmlAttribute* Find(std::string_view name) const { return root.Find(name); }

  [[noreturn]] void Refuse(std::string_view name, std::string_view reason) const {
    // The attribute must be there, as its place in the text gives the line. For a missing one,
    // RefuseAt is called with the start of the root.
    RefuseAt(Find(name)->valueAt, reason);
  }

  [[noreturn]] void RefuseAt(std::size_t at, std::string_view reason) const {
    throw engine::ContentError(fmt::format("{}:{}: {}", file, LineAt(text, at), reason));
  }

  const XmlTag& root;
  std::string_view text;
  std::string_view file;
};

}  // namespace

SpriteSettings ReadSpriteSettings(const XmlTag& root, std::string_view text, std::string_view file) {
  return SettingsReader(root, text, file).Read();
}

}  // namespace content
