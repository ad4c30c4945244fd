#include "ui/grid/CDovoInplaceToolTipCtrl.h"

#include "ui/foundation/CDovoGlobalData.h"

IMPLEMENT_DYNAMIC(CDovoInplaceToolTipCtrl, CWnd)

BEGIN_MESSAGE_MAP(CDovoInplaceToolTipCtrl, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_MESSAGE(WM_SETFONT, OnSetFont)
ON_MESSAGE(WM_GETFONT, OnGetFont)
END_MESSAGE_MAP()

CDovoInplaceToolTipCtrl::~CDovoInplaceToolTipCtrl() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CDovoInplaceToolTipCtrl::Create(CWnd* owner) {
  const CString windowClass = dovoGlobalData.RegisterWindowClass(L"DOVOInplaceToolTip");
  return CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, windowClass, L"", WS_POPUP, CRect(0, 0, 0, 0), owner, 0);
}

void CDovoInplaceToolTipCtrl::Track(const CRect& rect, const CString& text) {
  m_strText = text;
  m_rectLast = rect;
  if (GetSafeHwnd() == nullptr) return;
  SetWindowPos(&CWnd::wndTopMost, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE | SWP_SHOWWINDOW);
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CDovoInplaceToolTipCtrl::Hide() {
  m_strText.Empty();
  m_rectLast.SetRectEmpty();
  if (GetSafeHwnd() != nullptr) ShowWindow(SW_HIDE);
}

BOOL CDovoInplaceToolTipCtrl::OnEraseBkgnd(CDC* /*dc*/) { return TRUE; }

void CDovoInplaceToolTipCtrl::OnPaint() {
  CPaintDC dc(this);
  CRect rect;
  GetClientRect(rect);
  dc.FillSolidRect(rect, ::GetSysColor(COLOR_INFOBK));
  dc.Draw3dRect(rect, ::GetSysColor(COLOR_INFOTEXT), ::GetSysColor(COLOR_INFOTEXT));
  HGDIOBJ oldFont = m_hFont != nullptr ? ::SelectObject(dc.GetSafeHdc(), m_hFont) : nullptr;
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(::GetSysColor(COLOR_INFOTEXT));
  rect.DeflateRect(m_nTextMargin, 0);
  const UINT format = m_bMultiLine ? DT_WORDBREAK | DT_NOPREFIX : DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
  dc.DrawText(m_strText, rect, format);
  if (oldFont != nullptr) ::SelectObject(dc.GetSafeHdc(), oldFont);
}

LRESULT CDovoInplaceToolTipCtrl::OnSetFont(WPARAM wParam, LPARAM lParam) {
  m_hFont = reinterpret_cast<HFONT>(wParam);
  if (LOWORD(lParam) != 0) Invalidate();
  return 0;
}

LRESULT CDovoInplaceToolTipCtrl::OnGetFont(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  return reinterpret_cast<LRESULT>(m_hFont);
}
