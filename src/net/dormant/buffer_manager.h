// One store of equal I/O blocks, allocated at once, that the connections of a socket object take and give back, so
// that no send or receive allocates.
#pragma once

#include <cstddef>
#include <mutex>
#include <span>
#include <vector>

namespace net::dormant {

class BufferManager {
 public:
  BufferManager(int blockCount, int blockSize);

  /// A free block; fails with "Not enough memory to use" when none is left.
  std::span<char> Take();
  void Return(std::span<char> block);

  int BlockSize() const { return blockSize; }
  int FreeBlocks() const;

 private:
  int blockSize;
  std::vector<char> bufferBlocks;
  mutable std::mutex mutex;
  /// Offsets of returned blocks.
  std::vector<std::size_t> freeIndexPool;
  /// Offset of the next block never handed out.
  std::size_t currentIndex = 0;
};

}  // namespace net::dormant
