#include "app/sources/MessageBufferPool.h"

namespace {

// Room for most messages from the start, so that few buffers grow.
const size_t kFirstCapacity = 64 << 10;
const size_t kKeptCapacity = 4 << 20;
// More than the readers ever hold at once.
const size_t kKeptBuffers = 32;

}  // namespace

std::vector<BYTE> MessageBufferPool::Take() {
  std::vector<BYTE> buffer;
  if (m_buffers.empty()) {
    buffer.reserve(kFirstCapacity);
  } else {
    buffer.swap(m_buffers.back());
    m_buffers.pop_back();
    buffer.clear();
  }
  return buffer;
}

void MessageBufferPool::GiveBack(std::vector<BYTE>& buffer) {
  if (buffer.capacity() > kKeptCapacity || m_buffers.size() >= kKeptBuffers) {
    std::vector<BYTE>().swap(buffer);
    return;
  }
  m_buffers.push_back(std::vector<BYTE>());
  m_buffers.back().swap(buffer);
}
