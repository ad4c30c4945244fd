#include "platform/mfc/CFrameWnd.h"

#include <iterator>

namespace {

// The tip of a command: the second line of its string resource.
CString CommandTip(UINT nID) {
  CString full;
  if (nID == 0 || !full.LoadString(nID)) return CString();
  const int nStart = full.Find(_T('\n'));
  if (nStart < 0) return CString();
  const int nEnd = full.Find(_T('\n'), nStart + 1);
  return nEnd < 0 ? full.Mid(nStart + 1) : full.Mid(nStart + 1, nEnd - nStart - 1);
}

}  // namespace

BOOL CFrameWnd::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult) {
  // Both forms share the layout up to the text buffer.
  auto* pInfoW = reinterpret_cast<NMTTDISPINFOW*>(pNMHDR);
  auto* pInfoA = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
  UINT_PTR nID = pNMHDR->idFrom;
  // A tool that is a window stands for the command of its control id.
  if (pInfoW->uFlags & TTF_IDISHWND) nID = static_cast<UINT_PTR>(::GetDlgCtrlID(reinterpret_cast<HWND>(nID)));
  const CString tip = nID <= 0xFFFF ? CommandTip(static_cast<UINT>(nID)) : CString();

  if (pNMHDR->code == TTN_NEEDTEXTW) {
    ::lstrcpynW(pInfoW->szText, tip, static_cast<int>(std::size(pInfoW->szText)));
    pInfoW->lpszText = pInfoW->szText;
    pInfoW->hinst = nullptr;
  } else {
    if (::WideCharToMultiByte(CP_ACP, 0, tip, -1, pInfoA->szText, static_cast<int>(std::size(pInfoA->szText)), nullptr,
                              nullptr) == 0)
      pInfoA->szText[0] = '\0';
    pInfoA->szText[std::size(pInfoA->szText) - 1] = '\0';
    pInfoA->lpszText = pInfoA->szText;
    pInfoA->hinst = nullptr;
  }
  *pResult = 0;
  // The tip shows above every other window.
  ::SetWindowPos(pNMHDR->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOSIZE | SWP_NOMOVE | SWP_NOOWNERZORDER);
  return TRUE;
}
