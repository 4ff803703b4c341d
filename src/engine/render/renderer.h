// Draws lists with GL ES 3: every batch of a plan is one instanced draw of a four-corner strip, reading its quads
// from one stream buffer. Made and used only while its window's context is current; the window owns it.
#pragma once

#include <array>
#include <memory>

#include "engine/core/math.h"
#include "engine/render/batch_plan.h"
#include "engine/render/image.h"
#include "engine/render/letterbox.h"

namespace engine::render {

class Camera;
class Texture;

struct DrawStats {
  int drawCalls = 0;
  int quads = 0;
};

class Renderer {
 public:
  Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  /// Clears the bars and the picture, and aims at the picture.
  void Begin(const Letterbox& letterbox, const Color& clear);
  DrawStats Draw(const DrawList& list, const Camera& camera);
  /// The picture drawn so far this frame, rows from the top.
  Image ReadPixels() const;
  /// Since `Begin`.
  const DrawStats& FrameStats() const { return frameStats; }

 private:
  struct Program {
    unsigned id = 0;
    int toClip0 = -1;
    int toClip1 = -1;
  };

  void UploadStream();
  void UseProgram(Material material, const Affine& toClip);
  bool SetClip(const Rect& clip, const Camera& camera);

  std::array<Program, static_cast<std::size_t>(Material::Count)> programs{};
  unsigned vertexArray = 0;
  unsigned streamBuffer = 0;
  std::unique_ptr<Texture> white;
  BatchPlan plan;
  Letterbox letterbox;
  DrawStats frameStats;
};

}  // namespace engine::render
