// Drawing a battle's worth of sprites offscreen at 540x960 on whatever GL the machine has (Mesa's software driver on
// a machine with no GPU): a frame is its draw calls and the GPU's work, so every iteration waits for the GPU.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/batch_plan.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"

namespace {

using namespace engine;
using namespace engine::render;

constexpr int kSprites = 1500;
/// A monster on a 540-pixel-wide screen is about 50 pixels across: 100 canvas units.
constexpr float kSpriteSize = 100.f;

/// Four 64x64 discs with soft edges, as rasterised art has.
std::unique_ptr<Texture> Discs() {
  Image image = Image::Filled({256, 64}, {});
  for (int disc = 0; disc < 4; ++disc) {
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        const float distance = Length(Vec2{x - 31.5f, y - 31.5f});
        const float alpha = Clamp01(30.f - distance);
        image.Set(disc * 64 + x, y,
                  {static_cast<std::uint8_t>(60 * disc), 200, 90, static_cast<std::uint8_t>(alpha * 255)});
      }
    }
  }
  return std::make_unique<Texture>(std::move(image));
}

struct Scene {
  std::unique_ptr<Window> window;
  std::unique_ptr<Texture> discs = Discs();
  std::unique_ptr<Texture> ground = std::make_unique<Texture>(Image::Filled({4, 4}, {110, 190, 80, 255}));
  std::vector<SpriteInstance> crowd;

  Scene() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    window = Window::Open({.size = {540, 960}, .hidden = true}, error);
    Random random(7);
    const Vec2 half = window ? window->CanvasSize() * 0.5f : Vec2{};
    for (int i = 0; i < kSprites; ++i) {
      const int disc = random.Int(0, 4);
      crowd.push_back(
          {Affine::Of({random.Float(-half.x, half.x), random.Float(-half.y, half.y)}, 0.f, Vec2(kSpriteSize)),
           {0.25f, 1.f, 0.25f * static_cast<float>(disc), 0.f}});
    }
  }
};

Scene& Shared() {
  static Scene scene;
  return scene;
}

/// Each sprite its own quad, sorted by height the way a battle sorts its crowd.
void FillQuads(DrawList& list, const Scene& scene) {
  list.Clear();
  list.Add({.texture = scene.ground.get(), .local = {-Vec2(540.f, 1170.f), Vec2(540.f, 1170.f)}, .order = -1e6f});
  for (const SpriteInstance& sprite : scene.crowd) {
    const Vec4& uv = sprite.uv;
    list.Add({.texture = scene.discs.get(),
              .placement = sprite.placement,
              .local = {{-0.5f, -0.5f}, {0.5f, 0.5f}},
              .uv = {{uv.z, uv.w}, {uv.z + uv.x, uv.w + uv.y}},
              .order = -sprite.placement.origin.y});
  }
}

void DrawFrame(benchmark::State& state, const DrawList& list) {
  Scene& scene = Shared();
  if (!scene.window) {
    state.SkipWithError("no GL context");
    return;
  }
  const Camera camera = Camera::Interface(scene.window->CanvasSize());
  for (auto _ : state) {
    scene.window->BeginFrame(kBlack);
    scene.window->Draw(list, camera);
    glFinish();
  }
  state.counters["draw_calls"] = scene.window->FrameStats().drawCalls;
}

void DrawListOf1500Sprites(benchmark::State& state) {
  DrawList list;
  FillQuads(list, Shared());
  DrawFrame(state, list);
}
BENCHMARK(DrawListOf1500Sprites)->Unit(benchmark::kMillisecond)->UseRealTime();

void InstancedBatchesOf1500Sprites(benchmark::State& state) {
  const Scene& scene = Shared();
  DrawList list;
  list.Add({.texture = scene.ground.get(), .local = {-Vec2(540.f, 1170.f), Vec2(540.f, 1170.f)}, .order = -1e6f});
  // The sheet renderer splits its instances at 1023 a batch.
  constexpr std::size_t kBatch = 1023;
  for (std::size_t first = 0; first < scene.crowd.size(); first += kBatch) {
    const std::size_t count = std::min(kBatch, scene.crowd.size() - first);
    list.AddInstanced({.texture = scene.discs.get()}, std::span(scene.crowd).subspan(first, count));
  }
  DrawFrame(state, list);
}
BENCHMARK(InstancedBatchesOf1500Sprites)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The CPU's share alone: filling, sorting and merging a list, with no GL.
void FillAndPlan1500Sprites(benchmark::State& state) {
  const Scene& scene = Shared();
  DrawList list;
  BatchPlan plan;
  for (auto _ : state) {
    FillQuads(list, scene);
    plan.Make(list);
    benchmark::DoNotOptimize(plan.Stream().data());
  }
}
BENCHMARK(FillAndPlan1500Sprites)->Unit(benchmark::kMicrosecond);

}  // namespace
