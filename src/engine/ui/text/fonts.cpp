#include "engine/ui/text/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/common.hpp>
#include <unordered_map>
#include <vector>

#include "engine/core/error.h"

namespace engine::ui {
namespace {

/// The em of the faces that answer metrics, in pixels: fine enough that rounding to whole pixels is lost.
constexpr int kReferencePixels = 1024;
constexpr float kBoxAdvance = 0.6f;

struct CloseFont {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using FontHandle = std::unique_ptr<TTF_Font, CloseFont>;

struct FreeSurface {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

/// SDL_ttf is never shut down: fonts live for the program's life.
bool StartTtf() {
  static const bool started = TTF_WasInit() > 0 || TTF_Init() == 0;
  return started;
}

std::uint64_t PairKey(char32_t left, char32_t right) { return static_cast<std::uint64_t>(left) << 32 | right; }

/// White with the coverage in alpha.
render::Image WhiteImage(glm::ivec2 size) { return render::Image::Filled(size, {255, 255, 255, 0}); }

/// The inked part of a rendered glyph, with its clear border, placed from the pen at `pen` in the surface.
std::optional<GlyphBitmap> Crop(SDL_Surface& surface, glm::ivec2 pen) {
  if (surface.format->BytesPerPixel != 4 || SDL_LockSurface(&surface) != 0) return std::nullopt;
  const std::uint32_t mask = surface.format->Amask;
  const int shift = surface.format->Ashift;
  std::vector<std::uint8_t> alpha(static_cast<std::size_t>(surface.w) * surface.h);
  glm::ivec2 low{surface.w, surface.h}, high{-1, -1};
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    for (int x = 0; x < surface.w; ++x) {
      std::uint32_t pixel = 0;
      std::memcpy(&pixel, row + x * 4, 4);
      const auto a = static_cast<std::uint8_t>((pixel & mask) >> shift);
      alpha[static_cast<std::size_t>(y) * surface.w + x] = a;
      if (a == 0) continue;
      low = glm::min(low, glm::ivec2(x, y));
      high = glm::max(high, glm::ivec2(x, y));
    }
  }
  SDL_UnlockSurface(&surface);
  if (high.x < 0) return std::nullopt;
  GlyphBitmap bitmap{WhiteImage(high - low + 3), low - 1 - pen};
  const int width = bitmap.image.size.x;
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      const std::size_t to = (static_cast<std::size_t>(y - low.y + 1) * width + (x - low.x + 1)) * 4 + 3;
      bitmap.image.pixels[to] = alpha[static_cast<std::size_t>(y) * surface.w + x];
    }
  }
  return bitmap;
}

/// A hollow box for a character no face has, so that the player sees that something is missing.
GlyphBitmap BoxBitmap(float em, int outline) {
  const int width = std::max(3, static_cast<int>(std::lround(em * 0.5f)));
  const int height = std::max(4, static_cast<int>(std::lround(em * 0.7f)));
  const int stroke = std::max(1, static_cast<int>(std::lround(em * 0.07f))) + 2 * outline;
  const int left = static_cast<int>(std::lround(em * 0.05f));
  const glm::ivec2 outer{width + 2 * outline, height + 2 * outline};
  GlyphBitmap bitmap{WhiteImage(outer + 2), {left - outline - 1, -height - outline - 1}};
  for (int y = 0; y < outer.y; ++y) {
    for (int x = 0; x < outer.x; ++x) {
      const bool edge = x < stroke || y < stroke || x >= outer.x - stroke || y >= outer.y - stroke;
      if (edge) bitmap.image.Set(x + 1, y + 1, {255, 255, 255, 255});
    }
  }
  return bitmap;
}

}  // namespace

struct Fonts::Face {
  FontHandle metrics;
  /// Resized for each glyph it draws; SDL_ttf's own cache is not used.
  FontHandle raster;
  int quarters = -1;
  int outline = -1;
  std::unordered_map<char32_t, float> advances;
  std::unordered_map<std::uint64_t, float> kernings;

  bool Provides(char32_t code) const { return TTF_GlyphIsProvided32(metrics.get(), code) != 0; }

  LineMetrics Line() const {
    const float reference = kReferencePixels;
    return {TTF_FontAscent(metrics.get()) / reference, -TTF_FontDescent(metrics.get()) / reference,
            TTF_FontLineSkip(metrics.get()) / reference};
  }

  static std::unique_ptr<Face> Open(const std::string& path, bool embolden, std::string& failures) {
    if (path.empty()) return nullptr;
    auto face = std::make_unique<Face>();
    face->metrics.reset(TTF_OpenFontIndex(path.c_str(), kReferencePixels, 0));
    face->raster.reset(TTF_OpenFontIndex(path.c_str(), kReferencePixels, 0));
    if (!face->metrics || !face->raster) {
      failures += fmt::format("{}{} does not open: {}", failures.empty() ? "" : "; ", path, TTF_GetError());
      return nullptr;
    }
    TTF_SetFontHinting(face->metrics.get(), TTF_HINTING_NONE);
    TTF_SetFontKerning(face->metrics.get(), 1);
    // Light hinting sharpens horizontal stems and leaves the shapes and spacing alone.
    TTF_SetFontHinting(face->raster.get(), TTF_HINTING_LIGHT);
    if (embolden) {
      TTF_SetFontStyle(face->metrics.get(), TTF_STYLE_BOLD);
      TTF_SetFontStyle(face->raster.get(), TTF_STYLE_BOLD);
    }
    return face;
  }
};

Fonts& Fonts::Get() {
  static Fonts fonts(FontFiles::Find());
  return fonts;
}

Fonts::Fonts(const FontFiles& files) : problem(files.problem) {
  std::string failures;
  if (StartTtf()) {
    const auto open = [&](GlyphSource source, const std::string& path, bool embolden) {
      faces[static_cast<int>(source)] = Face::Open(path, embolden, failures);
    };
    open(GlyphSource::Regular, files.regular, false);
    open(GlyphSource::Bold, files.bold, false);
    open(GlyphSource::Black, files.black, false);
    open(GlyphSource::Fallback, files.fallback, false);
    // The fallback has one weight; emboldened, its characters sit with Lato's heavy weights.
    open(GlyphSource::FallbackBold, files.fallback, true);
  } else {
    failures = fmt::format("SDL_ttf does not start: {}", TTF_GetError());
  }
  if (!failures.empty()) problem += fmt::format("{}{}", problem.empty() ? "" : "; ", failures);
  for (int weight = 0; weight < 3; ++weight) {
    const Face* face = FaceOf(static_cast<GlyphSource>(weight));
    if (!face) face = FaceOf(GlyphSource::Fallback);
    if (face) lines[weight] = face->Line();
  }
  if (!problem.empty()) ReportError(problem);
}

Fonts::~Fonts() = default;

Fonts::Face* Fonts::FaceOf(GlyphSource source) const {
  return source < GlyphSource::Box ? faces[static_cast<int>(source)].get() : nullptr;
}

FontWeight Fonts::Bolder(FontWeight weight) {
  return weight == FontWeight::Regular ? FontWeight::Bold : FontWeight::Black;
}

GlyphSource Fonts::SourceFor(FontWeight weight, char32_t code) {
  const auto lato = static_cast<GlyphSource>(weight);
  if (const Face* face = FaceOf(lato); face && face->Provides(code)) return lato;
  const GlyphSource fallback = weight == FontWeight::Regular ? GlyphSource::Fallback : GlyphSource::FallbackBold;
  if (const Face* face = FaceOf(fallback); face && face->Provides(code)) return fallback;
  return GlyphSource::Box;
}

float Fonts::Advance(GlyphSource source, char32_t code) {
  Face* face = FaceOf(source);
  if (!face) return kBoxAdvance;
  const auto [known, added] = face->advances.try_emplace(code, kBoxAdvance);
  if (added) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(face->metrics.get(), code, &minX, &maxX, &minY, &maxY, &advance) == 0) {
      known->second = static_cast<float>(advance) / kReferencePixels;
    }
  }
  return known->second;
}

float Fonts::Kerning(GlyphSource source, char32_t left, char32_t right) {
  Face* face = FaceOf(source);
  if (!face) return 0.f;
  const auto [known, added] = face->kernings.try_emplace(PairKey(left, right), 0.f);
  if (added) {
    known->second =
        static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face->metrics.get(), left, right)) / kReferencePixels;
  }
  return known->second;
}

const LineMetrics& Fonts::Line(FontWeight weight) const { return lines[std::clamp(static_cast<int>(weight), 0, 2)]; }

int Fonts::RasterQuarters(float pixelSize) {
  if (!(pixelSize > 1.f)) return 4;
  return static_cast<int>(std::lround(std::min(pixelSize, kLargestRasterPixels) * 4.f));
}

std::optional<GlyphBitmap> Fonts::Rasterise(GlyphSource source, char32_t code, float pixelSize, int outlinePixels) {
  const int quarters = RasterQuarters(pixelSize);
  outlinePixels = std::max(outlinePixels, 0);
  Face* face = FaceOf(source);
  if (!face) return BoxBitmap(quarters / 4.f, outlinePixels);
  TTF_Font* font = face->raster.get();
  if (face->quarters != quarters) {
    // 18 dots an inch makes one point a quarter pixel, so the em need not be a whole number of pixels.
    TTF_SetFontSizeDPI(font, quarters, 18, 18);
    face->quarters = quarters;
    face->outline = -1;
  }
  if (face->outline != outlinePixels) {
    TTF_SetFontOutline(font, outlinePixels);
    face->outline = outlinePixels;
  }
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphMetrics32(font, code, &minX, &maxX, &minY, &maxY, &advance) != 0) return std::nullopt;
  const Surface surface(TTF_RenderGlyph32_Blended(font, code, SDL_Color{255, 255, 255, 255}));
  if (!surface) return std::nullopt;
  // SDL_ttf starts the pen far enough in for a glyph that reaches left of it, and moves the pen and the baseline in
  // by the outline; its ascent with an outline counts the outline twice.
  const glm::ivec2 pen{std::max(0, -minX) + outlinePixels, TTF_FontAscent(font) - outlinePixels};
  return Crop(*surface, pen);
}

}  // namespace engine::ui
