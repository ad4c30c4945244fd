#pragma once
#include "platform/mfc/CMemFile.h"

// A memory file kept in a global memory block, as the clipboard and drag
// and drop exchange data.
class CSharedFile : public CMemFile {
  DECLARE_DYNAMIC(CSharedFile)

 public:
  explicit CSharedFile(UINT nAllocFlags = GMEM_DDESHARE | GMEM_MOVEABLE, UINT nGrowBytes = 4096);
  ~CSharedFile() override;

  // Hands the block, cut to the file's length, to the caller and empties
  // the file.
  HGLOBAL Detach();
  // Works on hGlobalMemory, whose whole size is the data; the file frees it
  // unless it is detached again.
  void SetHandle(HGLOBAL hGlobalMemory, BOOL bAllowGrow = TRUE);

 protected:
  BYTE* Alloc(SIZE_T nBytes) override;
  BYTE* Realloc(BYTE* lpMem, SIZE_T nBytes) override;
  void Free(BYTE* lpMem) override;

  UINT m_nAllocFlags;
  HGLOBAL m_hGlobalMemory = nullptr;
};
