/*
 * Draws a string through a cached layout that is checked on each request, so setting the text only
 * stores it.
 */
#include "engine/ui/text.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/field_io.h"
#include "engine/scene/transform.h"
#include "engine/ui/text/text_quads.h"

namespace engine::ui {

REGISTER_BEHAVIOUR(Text);

void Text::SetText(std::string value) { text = std::move(value); }

const TextLayout& Text::Layout() {
  TextStyle wanted = style;
  // Full alpha here and the real one in Draw's tint, so that a fade does not lay the text out
  // again.
  wanted.color = color.WithAlpha(1.f);
  return layout.For(text, wanted, transform().Size());
}

void Text::Draw(render::DrawList& list) {
  const TextLayout& shown = Layout();
  if (shown.LineCount() == 0) return;
  const Rect area = Area();
  TextDraw draw{.placement = transform().LocalToWorld() * Affine::Of(area.min, 0.f, Vec2(1.f)),
                .tint = Color{1.f, 1.f, 1.f, color.a}};
  AppendQuads(shown, draw, list);
}

}  // namespace engine::ui
