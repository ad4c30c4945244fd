/*
 * Runs the system colour picker, with m_cc carrying the settings in and the chosen colour out. The
 * constructor fills m_cc, SetCurrentColor may still change the starting colour, and DoModal shows
 * the dialog.
 */
#include "platform/mfc/CColorDialog.h"

IMPLEMENT_DYNAMIC(CColorDialog, CCommonDialog)

COLORREF* PASCAL CColorDialog::GetSavedCustomColors() {
  // One array serves all the dialogs, so custom colours last until the program ends.
  static COLORREF customColors[16] = {
      RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
      RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
      RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
      RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
  };
  return customColors;
}

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd), m_cc() {
  m_cc.lStructSize = sizeof(m_cc);
  m_cc.lpCustColors = GetSavedCustomColors();
  m_cc.Flags = dwFlags | CC_ENABLEHOOK;
  m_cc.lpfnHook = AfxCommDlgProc;
  m_cc.rgbResult = clrInit;
  // Black (0) needs no flag, as the picker starts from it anyway.
  if (clrInit != 0) m_cc.Flags |= CC_RGBINIT;
}

INT_PTR CColorDialog::DoModal() {
  HWND hWndTop = nullptr;
  m_cc.hwndOwner = CWnd::GetSafeOwner(m_pParentWnd, &hWndTop)->GetSafeHwnd();
  AfxHookWindowCreate(this);
  const BOOL bResult = ::ChooseColor(&m_cc);
  // Removed at once, so that the hook cannot catch an unrelated window created later.
  AfxUnhookWindowCreate();
  // GetSafeOwner may have disabled this top-level window; left so, it would take no input.
  if (hWndTop != nullptr) ::EnableWindow(hWndTop, TRUE);
  return bResult ? IDOK : IDCANCEL;
}

void CColorDialog::SetCurrentColor(COLORREF clr) {
  // Before the dialog shows, the colour it is to start from; there is no
  // window yet that the message could reach.
  if (m_hWnd == nullptr) {
    m_cc.rgbResult = clr;
    m_cc.Flags |= CC_RGBINIT;
    return;
  }
  static const UINT setRgbMessage = ::RegisterWindowMessage(SETRGBSTRING);
  SendMessage(setRgbMessage, 0, static_cast<LPARAM>(clr));
}
