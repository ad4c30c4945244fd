#include "ui/ribbon/CDovoRibbonBackstageView.h"

#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"

BEGIN_MESSAGE_MAP(CDovoRibbonBackstageView, CDovoRibbonPanelMenuBar)
ON_WM_CREATE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CDovoRibbonBackstageView::CDovoRibbonBackstageView(CDovoRibbonBar* pRibbonBar, CDovoRibbonPanel* pPanel)
    : m_pPanel(pPanel) {
  m_pTopLevelRibbonBar = pRibbonBar;
}

BOOL CDovoRibbonBackstageView::Create() {
  CDovoRibbonBar* ribbon = GetTopLevelRibbonBar();
  CFrameWnd* frame = ribbon != nullptr && ribbon->GetSafeHwnd() != nullptr ? ribbon->GetParentFrame() : nullptr;
  if (frame == nullptr) return FALSE;
  CRect rect;
  CalcViewRect(rect);
  frame->ScreenToClient(rect);
  const CString windowClass =
      AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(nullptr, IDC_ARROW), reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  if (!CreateEx(0, windowClass, L"", WS_CHILD | WS_VISIBLE, rect, frame, static_cast<UINT>(-1))) return FALSE;
  m_bDeleteWithWindow = TRUE;
  return TRUE;
}

int CDovoRibbonBackstageView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDovoRibbonPanelMenuBar::OnCreate(lpCreateStruct) == -1) return -1;
  ModifyStyle(0, WS_CLIPCHILDREN | WS_CLIPSIBLINGS);
  if (CDovoRibbonBar* ribbon = GetTopLevelRibbonBar()) ribbon->SetBackstageViewActive(TRUE);
  SetFocus();
  return 0;
}

void CDovoRibbonBackstageView::OnDestroy() {
  CDovoRibbonBar* ribbon = GetTopLevelRibbonBar();
  if (ribbon != nullptr && ribbon->IsBackstageViewActive()) {
    ribbon->SetBackstageViewActive(FALSE);
    if (CDovoRibbonMainButton* button = ribbon->GetApplicationButton()) button->m_bIsDroppedDown = FALSE;
  }
  CDovoRibbonPanelMenuBar::OnDestroy();
}

void CDovoRibbonBackstageView::PostNcDestroy() {
  CDovoRibbonPanelMenuBar::PostNcDestroy();
  if (m_bDeleteWithWindow) delete this;
}

void CDovoRibbonBackstageView::CalcViewRect(CRect& rect) const {
  rect.SetRectEmpty();
  CDovoRibbonBar* ribbon = GetTopLevelRibbonBar();
  CFrameWnd* frame = ribbon != nullptr && ribbon->GetSafeHwnd() != nullptr ? ribbon->GetParentFrame() : nullptr;
  if (frame == nullptr) return;
  // The tab row stays visible: it holds the button that closes the view.
  CRect ribbonRect;
  ribbon->GetWindowRect(ribbonRect);
  frame->GetClientRect(rect);
  frame->ClientToScreen(rect);
  rect.top = ribbonRect.top + ribbon->GetCaptionHeight() + ribbon->GetTabsHeight();
  CWnd* parent = GetSafeHwnd() != nullptr ? GetParent() : nullptr;
  if (parent != nullptr) parent->ScreenToClient(rect);
}
