/*
 * Keeps one process-wide count and flag that ContextMade and ContextClosing change, so holders of
 * GL names notice a context change.
 */
#include "engine/render/gpu_context.h"

namespace engine::render::gpu {
namespace {

int generation = 0;
bool hasContext = false;

}  // namespace

int Generation() { return generation; }
bool HasContext() { return hasContext; }

void ContextMade() {
  ++generation;
  hasContext = true;
}

void ContextClosing() {
  ++generation;
  hasContext = false;
}

}  // namespace engine::render::gpu
