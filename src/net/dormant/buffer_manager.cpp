/*
 * Hands out fixed-size pieces of one vector that is never resized after construction, so the spans
 * stay valid as long as the store lives. Offsets, guarded by the mutex, track which pieces are
 * free.
 */
#include "net/dormant/buffer_manager.h"

#include "engine/core/error.h"

namespace net::dormant {

BufferManager::BufferManager(int blockCount, int blockSize) : blockSize(blockSize) {
  if (blockCount < 0 || blockSize <= 0) engine::Fail("a block store of {} blocks of {} bytes", blockCount, blockSize);
  // Both factors are widened before the product, which could overflow an `int`.
  bufferBlocks.resize(static_cast<std::size_t>(blockCount) * static_cast<std::size_t>(blockSize));
}

std::span<char> BufferManager::Take() {
  const std::lock_guard lock(mutex);
  std::size_t offset = 0;
  // Returned blocks go first, the latest one foremost; they still hold their old bytes.
  if (!freeIndexPool.empty()) {
    offset = freeIndexPool.back();
    freeIndexPool.pop_back();
  } else if (currentIndex + static_cast<std::size_t>(blockSize) <= bufferBlocks.size()) {
    offset = currentIndex;
    currentIndex += static_cast<std::size_t>(blockSize);
  } else {
    engine::Fail("Not enough memory to use");
  }
  return {bufferBlocks.data() + offset, static_cast<std::size_t>(blockSize)};
}

void BufferManager::Return(std::span<char> block) {
  const std::lock_guard lock(mutex);
  // The block must come from this store and start where `Take` put it: with blocks of 1024 bytes,
  // the third gives 2048.
  freeIndexPool.push_back(static_cast<std::size_t>(block.data() - bufferBlocks.data()));
}

int BufferManager::FreeBlocks() const {
  const std::lock_guard lock(mutex);
  // Blocks never handed out plus returned ones: of four blocks, three handed out and one returned
  // leave 1 + 1 = 2.
  const std::size_t unused = (bufferBlocks.size() - currentIndex) / static_cast<std::size_t>(blockSize);
  return static_cast<int>(unused + freeIndexPool.size());
}

}  // namespace net::dormant
