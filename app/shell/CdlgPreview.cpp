#include "app/shell/CdlgPreview.h"

#include "app/shell/GetModuleFolder.h"
#include "resources/app/ShellResourceIds.h"

namespace {

// The browser is told not to keep the page in its history or cache.
constexpr long kNavigateNoHistoryNoCache = 14;

bool IsKeyboardMessage(UINT message) { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }

}  // namespace

BEGIN_MESSAGE_MAP(CdlgPreview, CDialog)
ON_WM_SIZE()
END_MESSAGE_MAP()

CdlgPreview::CdlgPreview() : CDialog(IDD_PREVIEW) {}

void CdlgPreview::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PREVIEW_BROWSER, m_browser);
  DDX_Control(pDX, IDC_PREVIEW_TEXT, m_text);
}

BOOL CdlgPreview::OnInitDialog() {
  CDialog::OnInitDialog();
  m_browser.SetVisible(FALSE);
  Navigate(GetModuleFolder() + _T("Process.html"));
  return TRUE;
}

void CdlgPreview::Navigate(LPCTSTR lpszAddress) {
  m_browser.SetVisible(TRUE);
  m_text.ShowWindow(SW_HIDE);
  COleVariant address(lpszAddress);
  COleVariant flags(kNavigateNoHistoryNoCache, VT_I4);
  COleVariant none;
  m_browser.Navigate2(&address, &flags, &none, &none, &none);
  m_browser.PutFlagProperty(TRUE);
}

void CdlgPreview::ShowText(LPCTSTR lpszText) {
  m_browser.SetVisible(FALSE);
  m_text.ShowWindow(SW_SHOW);
  m_text.SetWindowText(lpszText);
}

BOOL CdlgPreview::PreTranslateMessage(MSG* pMsg) {
  // Only keys: a mouse message's wParam holds the held keys and buttons,
  // where Ctrl alone is 8 and Ctrl, Shift and the left button are 13.
  if (IsKeyboardMessage(pMsg->message)) {
    // Enter and Escape would end the dialog; Backspace would leave the page.
    if (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE) pMsg->wParam = 0;
    if (pMsg->wParam == VK_BACK) return TRUE;
  }
  // The browser's context menu and its double-click selection stay shut.
  if (pMsg->message == WM_LBUTTONDBLCLK || pMsg->message == WM_RBUTTONDOWN || pMsg->message == WM_RBUTTONDBLCLK)
    return TRUE;
  return CDialog::PreTranslateMessage(pMsg);
}

void CdlgPreview::OnSize(UINT nType, int cx, int cy) {
  CDialog::OnSize(nType, cx, cy);
  if (m_browser.m_hWnd != nullptr) m_browser.MoveWindow(0, 0, cx, cy);
  if (m_text.m_hWnd != nullptr) m_text.MoveWindow(0, 0, cx, cy);
}
