#include "ui/grid/CDovoGridSerializeManager.h"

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
