/*
 * Paints the status bar from the rects that RecalcLayout stored and answers the window messages
 * about its sizing corner, shadows and showing. OnPaint hands a memory DC to DoPaint, which fills
 * the background, draws either the information text or the main elements, and then the extended
 * ones. A hit on the size box or the bottom strip is reported as a window border, and the sizing
 * command that follows goes to the parent frame.
 */
#include "ui/foundation/CDovoMemDC.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

namespace {

// Sent by the popup menus when their shadows may lie over the bar.
constexpr UINT kRedrawShadowsMessage = WM_USER + 101;
// DT_NOPREFIX shows an ampersand in the information as it is, and DT_END_ELLIPSIS marks a text too
// long for its rect.
constexpr UINT kInformationFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;

}  // namespace

BEGIN_MESSAGE_MAP(CDovoRibbonStatusBar, CDovoRibbonBar)
ON_WM_PAINT()
ON_WM_CONTEXTMENU()
ON_WM_SYSCOMMAND()
ON_WM_SHOWWINDOW()
ON_WM_NCHITTEST()
ON_MESSAGE(kRedrawShadowsMessage, OnRedrawShadows)
END_MESSAGE_MAP()

void CDovoRibbonStatusBar::OnPaint() {
  CPaintDC paintDC(this);
  CDovoMemDC memDC(paintDC, this);
  CDC& dc = memDC.GetDrawDC();
  CRect clip;
  paintDC.GetClipBox(clip);
  // Limits the memory DC to the area being repainted; DoPaint reads it back with GetClipBox for
  // the background.
  dc.IntersectClipRect(clip);
  DoPaint(&dc);
}

void CDovoRibbonStatusBar::DoPaint(CDC* pDC) {
  CRect client;
  GetClientRect(client);
  CRect clip;
  pDC->GetClipBox(clip);
  pDC->SetBkMode(TRANSPARENT);
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  look->OnFillBarBackground(pDC, this, client, clip, FALSE);
  if (!m_rectSizeBox.IsRectEmpty()) {
    CRect sizeBox = m_rectSizeBox;
    if (m_bBottomFrame) sizeBox.OffsetRect(-2, -2);
    look->OnDrawStatusBarSizeBox(pDC, nullptr, sizeBox);
  }
  CFont* oldFont = SelectDefaultFont(pDC);
  if (!m_strInfo.IsEmpty()) {
    DrawInformation(pDC, m_strInfo, m_rectInfo);
  } else {
    for (const auto& element : m_arElements) element->OnDraw(pDC);
  }
  for (const auto& element : m_arExElements) element->OnDraw(pDC);
  pDC->SelectObject(oldFont);
}

void CDovoRibbonStatusBar::DrawInformation(CDC* pDC, const CString& strInfo, CRect rectInfo) {
  rectInfo.DeflateRect(2, 0);
  const COLORREF oldColor = pDC->SetTextColor(CDovoVisualManager::GetInstance()->GetRibbonStatusBarTextColor(this));
  pDC->DrawText(strInfo, rectInfo, kInformationFormat);
  pDC->SetTextColor(oldColor);
}

LRESULT CDovoRibbonStatusBar::OnNcHitTest(CPoint point) {
  // RecalcLayout leaves the bottom strip empty when there is no size box, so this test covers
  // both. While an element is pressed, the base class answers instead.
  if (GetPressedElement() == nullptr && !m_rectSizeBox.IsRectEmpty()) {
    CRect sizeBox = m_rectSizeBox;
    ClientToScreen(sizeBox);
    CRect bottom = m_rectBottom;
    ClientToScreen(bottom);
    if (sizeBox.PtInRect(point)) {
      OnCancelMode();
      return (GetExStyle() & WS_EX_LAYOUTRTL) != 0 ? HTBOTTOMLEFT : HTBOTTOMRIGHT;
    }
    if (bottom.PtInRect(point)) {
      OnCancelMode();
      return HTBOTTOM;
    }
  }
  return CDovoRibbonBar::OnNcHitTest(point);
}

void CDovoRibbonStatusBar::OnSysCommand(UINT nID, LPARAM lParam) {
  // A drag of the size box sizes the frame.
  CFrameWnd* frame = GetParentFrame();
  // The system uses the low four bits of nID itself: a drag of the bottom right corner sends
  // 0xF008, which the mask turns into SC_SIZE, 0xF000. The frame gets the unmasked value, as those
  // bits name the edge.
  if (m_cxSizeBox != 0 && (nID & 0xFFF0) == SC_SIZE && frame != nullptr) {
    frame->SendMessage(WM_SYSCOMMAND, nID, lParam);
    return;
  }
  CDovoRibbonBar::OnSysCommand(nID, lParam);
}

void CDovoRibbonStatusBar::OnShowWindow(BOOL bShow, UINT nStatus) {
  CDovoRibbonBar::OnShowWindow(bShow, nStatus);
  if (m_bTemporaryHidden || !CDovoVisualManager::GetInstance()->IsOwnerDrawCaption()) return;
  // A frame the look draws recomputes its border with or without the bar.
  if (CFrameWnd* frame = GetParentFrame()) frame->PostMessage(DOVO_WM_CHANGEVISUALMANAGER, 0, 0);
}

LRESULT CDovoRibbonStatusBar::OnRedrawShadows(WPARAM, LPARAM) {
  CRect window;
  GetWindowRect(window);
  CDovoPopupMenu::UpdateAllShadows(&window);
  return 0;
}
