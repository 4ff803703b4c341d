/*
 * Draws planned batches of quads through one instanced vertex stream, with a shader program linked
 * for each material at construction. A frame starts with Begin, which stores the letterbox that
 * clipping and ReadPixels depend on; Draw may then run several times, each adding to the frame's
 * counts. Each Draw plans its list, uploads all its quads at once, then walks the batches and
 * changes program or texture only where they differ from the last one drawn. Colours are
 * premultiplied from the vertex shader on, and the blend functions rely on that.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstring>
#include <optional>
#include <string>

#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace engine::render {
namespace {

/// The colour of the bars beside a picture whose aspect differs from the window's.
constexpr Color kBarColour = Color::FromHex(0x0d0c14);
/// A quad's instance attributes: its two rows of transform, its texture rectangle, its tint and its twist.
constexpr GLuint kQuadAttributes = 5;

// The corner comes from the vertex's index, so the mesh needs no buffer: 0, 1, 2, 3 are (0,0), (1,0), (0,1), (1,1).
constexpr std::string_view kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 row0;
layout(location = 1) in vec3 row1;
layout(location = 2) in vec4 uvRect;
layout(location = 3) in vec4 quadTint;
layout(location = 4) in vec2 twist;
uniform vec3 toClip0;
uniform vec3 toClip1;
out vec2 uv;
out vec4 tint;
void main() {
  vec3 corner = vec3(float(gl_VertexID & 1), float(gl_VertexID >> 1), 1.0);
  vec3 point = vec3(vec2(dot(row0, corner), dot(row1, corner)) + twist * (corner.x * corner.y), 1.0);
  gl_Position = vec4(dot(toClip0, point), dot(toClip1, point), 0.0, 1.0);
  vec2 up = uvRect.zw + corner.xy * uvRect.xy;
  // Pictures upload with their top row at t = 0.
  uv = vec2(up.x, 1.0 - up.y);
  tint = vec4(quadTint.rgb * quadTint.a, quadTint.a);
}
)";

// High precision: atlas coordinates need more than half floats give.
constexpr std::string_view kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D image;
in vec2 uv;
in vec4 tint;
out vec4 fragment;
void main() {
  vec4 texel = texture(image, uv);
  vec4 colour;
  $shading
  fragment = colour;
}
)";

unsigned Compile(GLenum stage, const std::string& source, std::string_view material) {
  const unsigned shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    // The buffer starts as zeros, so c_str() below ends the message where GL stopped writing.
    std::string log(1024, '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    glDeleteShader(shader);
    Fail("the shader of material \"{}\" does not compile: {}", material, log.c_str());
  }
  return shader;
}

unsigned Link(Material material) {
  const MaterialInfo& info = Describe(material);
  const unsigned vertex = Compile(GL_VERTEX_SHADER, std::string(kVertexShader), info.name);
  // The material's line of GLSL takes the place of $shading, so every program shares the same
  // inputs and uniforms.
  const unsigned fragment = Compile(GL_FRAGMENT_SHADER, Replace(kFragmentShader, "$shading", info.shading), info.name);
  const unsigned program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // Attached shaders are only marked here; GL frees them together with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    glDeleteProgram(program);
    Fail("the shaders of material \"{}\" do not link", info.name);
  }
  return program;
}

void SetBlend(Blend blend) {
  switch (blend) {
    // Source colours already carry their alpha. A source of 0.5 with alpha 0.5 over 0.4 gives 0.5
    // + 0.4 * 0.5 = 0.7; additive gives 0.9.
    case Blend::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case Blend::Additive: glBlendFunc(GL_ONE, GL_ONE); break;
  }
}

/// The stream's layout in the shader: `kQuadAttributes` attributes of one quad each.
void PointAttributes(int firstQuad) {
  // GL ES 3.0 has no base instance for a draw, so a batch starts at its first quad by moving the
  // attribute pointers. With 64 bytes a quad, batch start 10 reads from byte 640. The pointers
  // refer to the buffer bound to GL_ARRAY_BUFFER at the time of the call, so the stream must be
  // bound first.
  constexpr GLsizei kStride = sizeof(QuadInstance);
  const auto at = [&](std::size_t offset) {
    return reinterpret_cast<const void*>(static_cast<std::size_t>(firstQuad) * kStride + offset);
  };
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, at(offsetof(QuadInstance, row0)));
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kStride, at(offsetof(QuadInstance, row1)));
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, kStride, at(offsetof(QuadInstance, uv)));
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, kStride, at(offsetof(QuadInstance, color)));
  glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, kStride, at(offsetof(QuadInstance, twist)));
}

}  // namespace

static_assert(sizeof(QuadInstance) == 16 * sizeof(float), "the stream is read as packed floats");

// Needs a current GL context. The single white texel stands in for a missing texture: multiplied
// by it, a tint stays as it is.
Renderer::Renderer() : white(std::make_unique<Texture>(Image::Filled({1, 1}, {255, 255, 255, 255}))) {
  for (std::size_t i = 0; i < programs.size(); ++i) {
    Program& program = programs[i];
    // A program's index is its material's value, which is how UseProgram finds it.
    program.id = Link(static_cast<Material>(i));
    program.toClip0 = glGetUniformLocation(program.id, "toClip0");
    program.toClip1 = glGetUniformLocation(program.id, "toClip1");
    glUseProgram(program.id);
    // Samplers read texture unit 0, the unit UploadStream makes active before Draw binds textures.
    glUniform1i(glGetUniformLocation(program.id, "image"), 0);
  }
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(1, &streamBuffer);
  // The enabled attributes and divisors set below are stored in the bound vertex array, so it has
  // to be bound before them.
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, streamBuffer);
  for (GLuint attribute = 0; attribute < kQuadAttributes; ++attribute) {
    glEnableVertexAttribArray(attribute);
    // A divisor of 1 moves an attribute on once per quad, so all four corners read the same
    // instance.
    glVertexAttribDivisor(attribute, 1);
  }
  // Without a depth test, later batches cover earlier ones, so the plan's order decides what is on
  // top. Culling is off, so a mirrored quad, whose winding is reversed, still shows.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
}

Renderer::~Renderer() {
  for (const Program& program : programs) glDeleteProgram(program.id);
  glDeleteBuffers(1, &streamBuffer);
  glDeleteVertexArrays(1, &vertexArray);
}

void Renderer::Begin(const Letterbox& frame, const Color& clear) {
  letterbox = frame;
  frameStats = {};
  const Rect& picture = letterbox.picture;
  const glm::ivec2 corner(picture.min), size(picture.Size());
  // A clear ignores the viewport but obeys the scissor. It must be off for the bar colour to reach
  // the whole window, then on so that the second clear stays inside the picture.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, static_cast<GLsizei>(letterbox.windowSize.x), static_cast<GLsizei>(letterbox.windowSize.y));
  glClearColor(kBarColour.r, kBarColour.g, kBarColour.b, 1.f);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glScissor(corner.x, corner.y, size.x, size.y);
  // Premultiplied like everything drawn over it: red 1 at alpha 0.5 clears to 0.5.
  glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  // Left in place for the draws that follow, so clip space spans the picture and not the window.
  glViewport(corner.x, corner.y, size.x, size.y);
}

DrawStats Renderer::Draw(const DrawList& list, const Camera& camera) {
  plan.Make(list);
  DrawStats stats;
  if (plan.Stream().empty()) return stats;
  UploadStream();
  const Affine toClip = camera.ToClip();
  // Both trackers start unset in every Draw, so the first batch drawn sets its program and this
  // camera's transform even if the last Draw ended on the same material.
  std::optional<Material> material;
  const Texture* texture = nullptr;
  // A null texture is a valid batch value that means white, so the pointer alone cannot tell that
  // nothing is bound yet.
  bool textureBound = false;
  for (const DrawItem& batch : plan.Batches()) {
    // A batch clipped away entirely is skipped before any program or texture change and is not
    // counted.
    if (!SetClip(batch.clip, camera)) continue;
    if (material != batch.material) {
      material = batch.material;
      UseProgram(batch.material, toClip);
    }
    if (!textureBound || texture != batch.texture) {
      texture = batch.texture;
      textureBound = true;
      glBindTexture(GL_TEXTURE_2D, (texture ? texture : white.get())->Handle());
    }
    PointAttributes(batch.first);
    // Four vertices make one strip of two triangles, repeated for each quad in the batch.
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, batch.count);
    ++stats.drawCalls;
    stats.quads += batch.count;
  }
  // Keeps the last batch's clip from limiting later GL work, such as a clear.
  glDisable(GL_SCISSOR_TEST);
  frameStats.drawCalls += stats.drawCalls;
  frameStats.quads += stats.quads;
  return stats;
}

// Binds the vertex array and buffer that PointAttributes then works on, so it has to run before
// the batch loop.
void Renderer::UploadStream() {
  const std::vector<QuadInstance>& stream = plan.Stream();
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, streamBuffer);
  // A new store each time, so the driver need not wait for the draws that still read the old one.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(stream.size() * sizeof(QuadInstance)), stream.data(),
               GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
}

void Renderer::UseProgram(Material material, const Affine& toClip) {
  const Program& program = programs[static_cast<std::size_t>(material)];
  glUseProgram(program.id);
  // Affine holds columns and the shader takes rows, so each uniform gathers one component of x, y
  // and origin. Uniforms belong to a program, so they are sent after every switch.
  glUniform3f(program.toClip0, toClip.x.x, toClip.y.x, toClip.origin.x);
  glUniform3f(program.toClip1, toClip.x.y, toClip.y.y, toClip.origin.y);
  SetBlend(Describe(material).blend);
}

// Sets the scissor for one batch. False means no pixel of the clip lies in the picture; the
// scissor is then left as it was, which is harmless because the caller skips that draw.
bool Renderer::SetClip(const Rect& clip, const Camera& camera) {
  if (clip == kNoClip) {
    glDisable(GL_SCISSOR_TEST);
    return true;
  }
  // From the camera's space to canvas units, then to rounded window pixels. The intersection keeps
  // a clip that reaches past the picture off the bars.
  const Rect pixels = letterbox.CanvasToPixels(camera.RectToCanvas(clip)).Intersection(letterbox.picture);
  if (pixels.IsEmpty()) return false;
  const glm::ivec2 corner(pixels.min), size(pixels.Size());
  glEnable(GL_SCISSOR_TEST);
  glScissor(corner.x, corner.y, size.x, size.y);
  return true;
}

// Reads the picture's rectangle without the bars, using the letterbox kept by Begin.
Image Renderer::ReadPixels() const {
  const glm::ivec2 corner(letterbox.picture.min), size(letterbox.picture.Size());
  Image image{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * 4)};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // GL reads from the bottom row up.
  const std::size_t rowBytes = static_cast<std::size_t>(size.x) * 4;
  std::vector<std::uint8_t> row(rowBytes);
  // Swaps rows in place from both ends inwards. With 5 rows it swaps 0 with 4 and 1 with 3, and
  // the middle row stays.
  for (int top = 0, bottom = size.y - 1; top < bottom; ++top, --bottom) {
    std::uint8_t* upper = &image.pixels[top * rowBytes];
    std::uint8_t* lower = &image.pixels[bottom * rowBytes];
    std::memcpy(row.data(), upper, rowBytes);
    std::memcpy(upper, lower, rowBytes);
    std::memcpy(lower, row.data(), rowBytes);
  }
  return image;
}

}  // namespace engine::render
