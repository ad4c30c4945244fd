/*
 * Implements file reads, writes and seeks over one block of memory. The position, the file size
 * and the buffer size are tracked apart: the position may lie past the file's end, while the file
 * size stays within the buffer. Write and SetLength call GrowFile when they need more room, and
 * m_bAutoDelete decides whether FreeBuffer releases the block or leaves it to the caller.
 */
#include "platform/mfc/CMemFile.h"

#include <cstdlib>
#include <cstring>

#include "platform/mfc/CFileException.h"
#include "platform/mfc/CInvalidArgException.h"
#include "platform/mfc/CMemoryException.h"

IMPLEMENT_DYNAMIC(CMemFile, CFile)

CMemFile::CMemFile(UINT nGrowBytes) : m_nGrowBytes(nGrowBytes) {}

CMemFile::CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes) : m_nGrowBytes(nGrowBytes) {
  Attach(lpBuffer, nBufferSize, nGrowBytes);
}

CMemFile::~CMemFile() { FreeBuffer(); }

void CMemFile::Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes) {
  FreeBuffer();
  m_lpBuffer = lpBuffer;
  m_nBufferSize = lpBuffer == nullptr ? 0 : nBufferSize;
  // A fixed buffer counts as existing data, a growable one as spare room for later writes.
  m_nFileSize = nGrowBytes == 0 ? m_nBufferSize : 0;
  m_nGrowBytes = nGrowBytes;
  m_nPosition = 0;
  m_bAutoDelete = FALSE;
}

// The growth step is kept, so a growable file can be written again and starts a new buffer.
BYTE* CMemFile::Detach() {
  BYTE* buffer = m_lpBuffer;
  m_lpBuffer = nullptr;
  m_nBufferSize = 0;
  m_nFileSize = 0;
  m_nPosition = 0;
  m_bAutoDelete = TRUE;
  return buffer;
}

UINT CMemFile::Read(void* lpBuf, UINT nCount) {
  // Testing the position first keeps the subtraction below from wrapping when a seek went past the
  // end.
  if (m_nPosition >= m_nFileSize || nCount == 0) return 0;
  const SIZE_T available = m_nFileSize - m_nPosition;
  // A read near the end is cut short: at position 8 of a 10-byte file, a request for 5 bytes
  // returns 2.
  const UINT count = available < nCount ? static_cast<UINT>(available) : nCount;
  Memcpy(static_cast<BYTE*>(lpBuf), m_lpBuffer + m_nPosition, count);
  m_nPosition += count;
  return count;
}

void CMemFile::Write(const void* lpBuf, UINT nCount) {
  if (nCount == 0) return;
  // Keeps the sum on the next line from wrapping to a small value that would pass the size check.
  if (m_nPosition > SIZE_MAX - nCount) AfxThrowMemoryException();
  const SIZE_T end = m_nPosition + nCount;
  if (end > m_nBufferSize) GrowFile(end);
  // A write after a seek past the end leaves zeros in the gap, never old memory.
  if (m_nPosition > m_nFileSize) std::memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
  Memcpy(m_lpBuffer + m_nPosition, static_cast<const BYTE*>(lpBuf), nCount);
  m_nPosition = end;
  if (end > m_nFileSize) m_nFileSize = end;
}

ULONGLONG CMemFile::Seek(LONGLONG lOff, UINT nFrom) {
  LONGLONG origin = 0;
  if (nFrom == current)
    origin = static_cast<LONGLONG>(m_nPosition);
  else if (nFrom == end)
    origin = static_cast<LONGLONG>(m_nFileSize);
  else if (nFrom != begin)
    AfxThrowInvalidArgException();
  const LONGLONG position = origin + lOff;
  // Seeking past the end is allowed and changes neither size nor buffer; only a later write fills
  // the gap.
  if (position < 0 || static_cast<ULONGLONG>(position) > SIZE_MAX) AfxThrowFileException(CFileException::badSeek);
  m_nPosition = static_cast<SIZE_T>(position);
  return m_nPosition;
}

void CMemFile::SetLength(ULONGLONG dwNewLen) {
  if (dwNewLen > SIZE_MAX) AfxThrowMemoryException();
  const SIZE_T length = static_cast<SIZE_T>(dwNewLen);
  if (length > m_nBufferSize) GrowFile(length);
  if (length > m_nFileSize) std::memset(m_lpBuffer + m_nFileSize, 0, length - m_nFileSize);
  // Shortening pulls the position back to the new end but keeps the buffer at its full size.
  if (length < m_nPosition) m_nPosition = length;
  m_nFileSize = length;
}

void CMemFile::Close() {
  FreeBuffer();
  // With no buffer and a step of 0, a later write throws until Attach supplies a new buffer.
  m_nGrowBytes = 0;
}

void CMemFile::Abort() { Close(); }

BYTE* CMemFile::Alloc(SIZE_T nBytes) { return static_cast<BYTE*>(std::malloc(nBytes)); }

BYTE* CMemFile::Realloc(BYTE* lpMem, SIZE_T nBytes) { return static_cast<BYTE*>(std::realloc(lpMem, nBytes)); }

void CMemFile::Free(BYTE* lpMem) { std::free(lpMem); }

BYTE* CMemFile::Memcpy(BYTE* lpMemTarget, const BYTE* lpMemSource, SIZE_T nBytes) {
  return static_cast<BYTE*>(std::memcpy(lpMemTarget, lpMemSource, nBytes));
}

void CMemFile::GrowFile(SIZE_T dwNewLen) {
  if (dwNewLen <= m_nBufferSize) return;
  if (m_nGrowBytes == 0) AfxThrowMemoryException();
  // Rounds up to whole steps: with a step of 1024, a length of 1500 takes 2 steps, or 2048 bytes.
  const SIZE_T steps = dwNewLen / m_nGrowBytes + (dwNewLen % m_nGrowBytes != 0);
  if (steps > SIZE_MAX / m_nGrowBytes) AfxThrowMemoryException();
  const SIZE_T size = steps * m_nGrowBytes;
  BYTE* buffer = m_lpBuffer == nullptr ? Alloc(size) : Realloc(m_lpBuffer, size);
  // The members are still unchanged here, so a failed realloc leaves the file with its old buffer
  // and contents.
  if (buffer == nullptr) AfxThrowMemoryException();
  // Reallocating consumed the attached buffer: the file owns the new one.
  m_lpBuffer = buffer;
  m_nBufferSize = size;
  m_bAutoDelete = TRUE;
}

void CMemFile::FreeBuffer() {
  // An attached buffer that never had to grow is only forgotten, not freed.
  if (m_lpBuffer != nullptr && m_bAutoDelete) Free(m_lpBuffer);
  m_lpBuffer = nullptr;
  m_nBufferSize = 0;
  m_nFileSize = 0;
  m_nPosition = 0;
  m_bAutoDelete = TRUE;
}
