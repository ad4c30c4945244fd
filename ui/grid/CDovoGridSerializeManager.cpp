#include "ui/grid/CDovoGridSerializeManager.h"

#include <windows.h>

namespace {

const wchar_t kRowsFormatName[] = L"DOVOGridCtrlFmt1";
const wchar_t kCellsFormatName[] = L"DOVOGridCtrlFmt2";

}  // namespace

UINT CDovoGridSerializeManager::GetClipboardFormat() const {
  static const UINT rowsFormat = ::RegisterClipboardFormatW(kRowsFormatName);
  static const UINT cellsFormat = ::RegisterClipboardFormatW(kCellsFormatName);
  return m_dwFormatType == 1 ? rowsFormat : cellsFormat;
}

CString CDovoGridSerializeManager::GetClipboardFormatName() const {
  return m_dwFormatType == 1 ? kRowsFormatName : kCellsFormatName;
}

BOOL CDovoGridSerializeManager::SetClipboardFormatType(DWORD flags) {
  if ((flags & 0x1) != 0) {
    m_dwFormatType = 1;
  } else if ((flags & 0x2) != 0) {
    m_dwFormatType = 2;
  } else {
    return FALSE;
  }
  return TRUE;
}
