#include "engine/ecs/entity.h"

#include <atomic>

namespace engine::ecs {
namespace {

std::atomic<std::uint32_t> nextVersion{1};

}  // namespace

std::uint32_t NewEntityVersion() {
  std::uint32_t version = nextVersion.fetch_add(1, std::memory_order_relaxed);
  // After four billion entities the sequence wraps; 0 stays reserved for the null entity.
  while (version == 0) version = nextVersion.fetch_add(1, std::memory_order_relaxed);
  return version;
}

}  // namespace engine::ecs
