// Which GL context is current. Every window makes a new one, and GL names from an older one mean nothing in it, so
// whatever holds GL names keeps the generation they belong to and makes them anew when it changes.
#pragma once

namespace engine::render::gpu {

/// Counts up with every context made and every context closed.
int Generation();
bool HasContext();

void ContextMade();
void ContextClosing();

}  // namespace engine::render::gpu
