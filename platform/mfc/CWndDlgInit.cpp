#include <cstring>

#include "platform/mfc/AfxModule.h"
#include "platform/mfc/CWnd.h"

namespace {

// Old resource compilers write the 16-bit numbers of these messages, and
// 0x1234 stands for inserting an item into an extended combo box.
constexpr WORD kWin16ListBoxAddString = 0x0401;
constexpr WORD kWin16ComboBoxAddString = 0x0403;
constexpr WORD kComboBoxExInsertItem = 0x1234;

LRESULT SendInitMessage(HWND hWndCtrl, WORD nMsg, LPCTSTR lpszText) {
  if (nMsg == kWin16ListBoxAddString || nMsg == LB_ADDSTRING)
    return ::SendMessage(hWndCtrl, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszText));
  if (nMsg == kWin16ComboBoxAddString || nMsg == CB_ADDSTRING)
    return ::SendMessage(hWndCtrl, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszText));
  if (nMsg == kComboBoxExInsertItem) {
    COMBOBOXEXITEM item = {};
    item.mask = CBEIF_TEXT;
    item.iItem = -1;
    item.pszText = const_cast<LPTSTR>(lpszText);
    return ::SendMessage(hWndCtrl, CBEM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
  }
  return -1;
}

}  // namespace

BOOL CWnd::ExecuteDlgInit(LPCTSTR lpszResourceName) {
  if (lpszResourceName == nullptr) return TRUE;
  HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_DLGINIT);
  HRSRC hResource = ::FindResource(hInst, lpszResourceName, RT_DLGINIT);
  // Most templates have no initialisation data.
  if (hResource == nullptr) return TRUE;
  HGLOBAL hGlobal = ::LoadResource(hInst, hResource);
  return hGlobal != nullptr && ExecuteDlgInit(::LockResource(hGlobal));
}

// The data is a list of records (WORD control id, WORD message, DWORD
// length, then length bytes of ANSI text with its NUL) ending at a zero id.
BOOL CWnd::ExecuteDlgInit(LPVOID lpResource) {
  if (lpResource == nullptr) return TRUE;
  const auto* pData = static_cast<const BYTE*>(lpResource);
  for (;;) {
    WORD nIDC = 0;
    std::memcpy(&nIDC, pData, sizeof(WORD));
    if (nIDC == 0) return TRUE;
    WORD nMsg = 0;
    DWORD dwLength = 0;
    std::memcpy(&nMsg, pData + 2, sizeof(WORD));
    std::memcpy(&dwLength, pData + 4, sizeof(DWORD));
    const auto* pText = reinterpret_cast<const char*>(pData + 8);
    pData += 8 + dwLength;
    if (dwLength == 0 || pText[dwLength - 1] != '\0') return FALSE;

    HWND hWndCtrl = ::GetDlgItem(m_hWnd, nIDC);
    if (hWndCtrl == nullptr || SendInitMessage(hWndCtrl, nMsg, CString(pText)) < 0) return FALSE;
  }
}

BOOL CWnd::SetOccDialogInfo(_AFX_OCC_DIALOG_INFO*) { return FALSE; }
