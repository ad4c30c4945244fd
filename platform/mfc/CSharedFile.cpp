/*
 * Supplies CMemFile with storage from a global memory block by overriding Alloc, Realloc and Free.
 * The block stays locked while the file uses it, and m_hGlobalMemory owns it until Detach gives it
 * away or Free releases it.
 */
#include "platform/mfc/CSharedFile.h"

IMPLEMENT_DYNAMIC(CSharedFile, CMemFile)

CSharedFile::CSharedFile(UINT nAllocFlags, UINT nGrowBytes) : CMemFile(nGrowBytes), m_nAllocFlags(nAllocFlags) {}

CSharedFile::~CSharedFile() {
  // Freed here: CMemFile's destructor can no longer reach this class's Free.
  FreeBuffer();
}

HGLOBAL CSharedFile::Detach() {
  HGLOBAL block = m_hGlobalMemory;
  if (block != nullptr) {
    GlobalUnlock(block);
    // An empty file still keeps one byte, since a block resized to zero would not be usable. If
    // the resize fails, the block is handed over at its old size.
    const SIZE_T length = m_nFileSize > 0 ? m_nFileSize : 1;
    if (HGLOBAL shrunk = GlobalReAlloc(block, length, m_nAllocFlags & ~GMEM_ZEROINIT)) block = shrunk;
  }
  m_hGlobalMemory = nullptr;
  m_lpBuffer = nullptr;
  m_nBufferSize = 0;
  m_nFileSize = 0;
  m_nPosition = 0;
  m_bAutoDelete = TRUE;
  return block;
}

void CSharedFile::SetHandle(HGLOBAL hGlobalMemory, BOOL bAllowGrow) {
  FreeBuffer();
  m_hGlobalMemory = hGlobalMemory;
  m_lpBuffer = static_cast<BYTE*>(GlobalLock(hGlobalMemory));
  m_nBufferSize = m_nFileSize = GlobalSize(hGlobalMemory);
  m_nPosition = 0;
  m_bAutoDelete = TRUE;
  if (!bAllowGrow) m_nGrowBytes = 0;
}

BYTE* CSharedFile::Alloc(SIZE_T nBytes) {
  HGLOBAL block = GlobalAlloc(m_nAllocFlags, nBytes);
  if (block == nullptr) return nullptr;
  m_hGlobalMemory = block;
  return static_cast<BYTE*>(GlobalLock(block));
}

BYTE* CSharedFile::Realloc(BYTE*, SIZE_T nBytes) {
  // Unlocked so that the block may move as it grows; handle and address can both change, so both
  // are taken anew.
  GlobalUnlock(m_hGlobalMemory);
  HGLOBAL block = GlobalReAlloc(m_hGlobalMemory, nBytes, m_nAllocFlags);
  if (block == nullptr) {
    // The old block is still valid: keep it locked as the file's buffer.
    GlobalLock(m_hGlobalMemory);
    return nullptr;
  }
  m_hGlobalMemory = block;
  return static_cast<BYTE*>(GlobalLock(block));
}

void CSharedFile::Free(BYTE*) {
  if (m_hGlobalMemory == nullptr) return;
  GlobalUnlock(m_hGlobalMemory);
  GlobalFree(m_hGlobalMemory);
  m_hGlobalMemory = nullptr;
}
