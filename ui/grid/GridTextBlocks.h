#pragma once
#include <afxwin.h>

#include <cstddef>
#include <memory>
#include <vector>

// Texts laid out as the system lays out its strings (the length in bytes
// right ahead, a null after), many to a block, that live as long as this
// object: a sort reads a million rows' texts into them without a million
// allocations. Only this object frees them.
class GridTextBlocks {
 public:
  // Room for a text of that many characters, which the caller writes.
  BSTR Add(size_t length);

 private:
  static constexpr size_t kBlockBytes = 1024 * 1024;
  std::vector<std::unique_ptr<unsigned char[]>> m_blocks;
  // The block being filled, and how far.
  unsigned char* m_current = nullptr;
  size_t m_used = kBlockBytes;
};
