#include <algorithm>
#include <climits>
#include <new>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridSerializeManager.h"

namespace {

const int kArchiveBuffer = 4096;
// Every row of a body starts with its 32-bit cell count.
const int kRowRecordMinimum = 4;
// A body is taken in pieces, so that a size larger than the bytes that
// follow ends in an error, not in an allocation of that size.
const UINT kBodyChunk = 64 * 1024;

bool FitsInRows(LONGLONG first, LONGLONG count) { return first + count - 1 <= INT_MAX; }

void ReadBody(CArchive& ar, int size, std::vector<BYTE>& body) {
  while (body.size() < static_cast<size_t>(size)) {
    const size_t at = body.size();
    const UINT count = static_cast<UINT>(std::min<size_t>(kBodyChunk, static_cast<size_t>(size) - at));
    body.resize(at + count);
    ar.EnsureRead(body.data() + at, count);
  }
}

}  // namespace

BOOL CDovoGridSerializeManager::ReadFromArchive(CArchive& ar) {
  CleanUp();
  m_nLastColumn = m_pGrid->GetColumnsInfo().GetColumnCount(TRUE) - 1;
  m_nLastRow = m_pGrid->GetDisplayedRowCount() - 1;
  try {
    int formatType = 0;
    int blockCount = 0;
    ar >> formatType;
    if (formatType != static_cast<int>(m_dwFormatType)) return FALSE;
    ar >> m_origin.m_nRow >> m_origin.m_nColumn >> blockCount;
    if (m_origin.m_nRow < 0 || m_origin.m_nColumn < 0 || blockCount <= 0) {
      CleanUp();
      return FALSE;
    }
    for (int i = 0; i < blockCount; ++i) {
      if (!ReadBlock(ar)) {
        CleanUp();
        return FALSE;
      }
    }
  } catch (CException* e) {
    e->Delete();
    CleanUp();
    return FALSE;
  } catch (const std::bad_alloc&) {
    CleanUp();
    return FALSE;
  }
  return TRUE;
}

// A block whose numbers the bytes that follow cannot hold, or that would
// reach past the largest row or column, is refused.
BOOL CDovoGridSerializeManager::ReadBlock(CArchive& ar) {
  int top = 0;
  int left = 0;
  int rowCount = 0;
  int columnCount = 0;
  int size = 0;
  ar >> top >> left >> rowCount >> columnCount >> size;
  if (top < 0 || left < 0 || rowCount <= 0 || columnCount <= 0 || size <= 0) return FALSE;
  if (!FitsInRows(static_cast<LONGLONG>(m_origin.m_nRow) + top, rowCount) ||
      !FitsInRows(static_cast<LONGLONG>(m_origin.m_nColumn) + left, columnCount)) {
    return FALSE;
  }
  if (static_cast<LONGLONG>(rowCount) * kRowRecordMinimum > size) return FALSE;
  SerializedRange block;
  block.m_range = CDovoGridRange(left, top, left + columnCount - 1, top + rowCount - 1);
  if (top == 0 && rowCount == m_nLastRow + 1) m_bAllRows = TRUE;
  if (left == 0 && columnCount == m_nLastColumn + 1) m_bAllColumns = TRUE;
  ReadBody(ar, size, block.m_body);
  m_ranges.push_back(std::move(block));
  return TRUE;
}

BOOL CDovoGridSerializeManager::ReadFromFile(CFile& file) {
  try {
    CArchive ar(&file, CArchive::load, kArchiveBuffer);
    const BOOL read = ReadFromArchive(ar);
    ar.Abort();
    return read;
  } catch (CException* e) {
    e->Delete();
    CleanUp();
    return FALSE;
  }
}
