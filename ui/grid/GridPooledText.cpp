#include "ui/grid/GridPooledText.h"

#include <cstring>

#include "ui/grid/GridBlockPool.h"

namespace {

// The length in bytes, right ahead of the characters; no more, since a
// million cells' texts each pay for it.
constexpr size_t kHeader = sizeof(DWORD);

size_t BlockSize(UINT bytes) { return kHeader + bytes + sizeof(OLECHAR); }

}  // namespace

BSTR GridPooledText::Copy(BSTR text) {
  if (text == nullptr) return nullptr;
  const UINT bytes = ::SysStringByteLen(text);
  GridBlockPool* pool = GridBlockPool::ForSize(BlockSize(bytes));
  if (pool == nullptr) return nullptr;
  char* block = static_cast<char*>(pool->Allocate());
  const DWORD length = bytes;
  std::memcpy(block, &length, sizeof(length));
  std::memcpy(block + kHeader, text, bytes);
  std::memset(block + kHeader + bytes, 0, sizeof(OLECHAR));
  return reinterpret_cast<BSTR>(block + kHeader);
}

void GridPooledText::Release(BSTR text) {
  if (text == nullptr) return;
  GridBlockPool::ForSize(BlockSize(::SysStringByteLen(text)))->Release(reinterpret_cast<char*>(text) - kHeader);
}
