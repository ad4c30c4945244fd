#include "ui/grid/GridTextBlocks.h"

#include <cstring>

BSTR GridTextBlocks::Add(size_t length) {
  const DWORD textBytes = static_cast<DWORD>(length * sizeof(OLECHAR));
  // Each text starts on 4 bytes, as its length does.
  const size_t bytes = (sizeof(DWORD) + textBytes + sizeof(OLECHAR) + 3) & ~size_t{3};
  unsigned char* at = nullptr;
  if (bytes > kBlockBytes) {
    // A long text gets a block of its own; the one being filled goes on.
    m_blocks.push_back(std::make_unique<unsigned char[]>(bytes));
    at = m_blocks.back().get();
  } else {
    if (m_used + bytes > kBlockBytes) {
      m_blocks.push_back(std::make_unique<unsigned char[]>(kBlockBytes));
      m_current = m_blocks.back().get();
      m_used = 0;
    }
    at = m_current + m_used;
    m_used += bytes;
  }
  std::memcpy(at, &textBytes, sizeof(textBytes));
  OLECHAR* text = reinterpret_cast<OLECHAR*>(at + sizeof(DWORD));
  text[length] = 0;
  return text;
}
