/*
 * Paints the sheet's background, its separating lines, the header strip and the animated area of a
 * page transition. Styled sheets ask the visual manager first and fall back to platform or shared
 * colours. Line positions are not stored but worked out at each paint from the present rectangles
 * of the page and the tree, so moving either calls for a repaint of the old place too.
 * OnEraseBkgnd does the normal drawing, and OnPaint steps in only while m_transitionRect is not
 * empty.
 */
#include "ui/controls/CDovoPropertySheet.h"

#include "ui/controls/CDovoPropertyPage.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

void FillSolid(CDC* pDC, const CRect& rect, COLORREF colour) {
  CBrush brush(colour);
  pDC->FillRect(rect, &brush);
}

// A one-pixel shadow line at y with a highlight line under it, in the bar
// colours a look may change when styled, else the system's button colours.
void DrawTwoToneLine(CDC* pDC, int left, int right, int y, BOOL styled) {
  const CDovoGlobalData& data = dovoGlobalData;
  FillSolid(pDC, CRect(left, y, right, y + 1), styled ? data.m_colorBarShadow : data.m_colorShadow);
  FillSolid(pDC, CRect(left, y + 1, right, y + 2), styled ? data.m_colorBarHighlight : data.m_colorBtnHighlight);
}

}  // namespace

// The fill has to come before the lines, which it would otherwise cover. Backstage mode takes
// precedence over the style. If the visual manager declines the fill, the platform erases the
// background and no navigation frame is drawn.
BOOL CDovoPropertySheet::OnEraseBkgnd(CDC* pDC) {
  CRect client;
  GetClientRect(client);
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  if (m_backstageMode) {
    look->OnFillWhiteDialog(pDC, this, client);
    DrawPageImage(pDC, this);
  } else if (!IsVisualManagerStyle() || !look->OnFillDialog(pDC, this, client)) {
    const BOOL result = CPropertySheet::OnEraseBkgnd(pDC);
    DrawWizardLine(pDC);
    DrawHeaderStrip(pDC);
    return result;
  }
  DrawNavigationFrame(pDC);
  DrawWizardLine(pDC);
  DrawHeaderStrip(pDC);
  return TRUE;
}

void CDovoPropertySheet::DrawNavigationFrame(CDC* pDC) {
  CPropertyPage* page = GetActivePage();
  if (!m_navigationFrame || page == nullptr || page->GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(client);
  CRect pageRect;
  page->GetWindowRect(pageRect);
  ScreenToClient(pageRect);
  const COLORREF colour = dovoGlobalData.m_colorBarShadow;
  // The bottom of a rectangle is exclusive. For a page bottom of 300 the page's last row is 299,
  // row 300 stays clear and the line takes row 301.
  FillSolid(pDC, CRect(client.left, pageRect.bottom + 1, client.right, pageRect.bottom + 2), colour);
  if (m_look != PropSheetLook_Tree || m_wndTree.GetSafeHwnd() == nullptr) return;
  CRect treeRect;
  m_wndTree.GetWindowRect(treeRect);
  ScreenToClient(treeRect);
  // One pixel larger on each side, so the frame lies just outside the tree's window and is not
  // covered by it.
  treeRect.InflateRect(1, 1);
  CBrush brush(colour);
  pDC->FrameRect(treeRect, &brush);
}

void CDovoPropertySheet::DrawWizardLine(CDC* pDC) {
  CPropertyPage* page = GetActivePage();
  if ((m_psh.dwFlags & PSH_WIZARD) == 0 || m_wizardLineHeight + m_headerHeight <= 0 || page == nullptr ||
      page->GetSafeHwnd() == nullptr) {
    return;
  }
  CRect pageRect;
  page->GetWindowRect(pageRect);
  ScreenToClient(pageRect);
  // Where the platform's hidden divider is; the page's bottom under a header.
  const int y = pageRect.bottom + pageRect.top - m_headerHeight;
  int left = pageRect.left;
  int right = pageRect.right;
  const BOOL styled = IsVisualManagerStyle();
  // An unstyled wizard with a header is white from the top to the line, and the line spans the
  // full client width. High contrast is left out because a fixed white would override the user's
  // colours.
  if (!styled && !dovoGlobalData.IsHighContrast() && m_headerHeight > 0) {
    CRect client;
    GetClientRect(client);
    left = client.left;
    right = client.right;
    FillSolid(pDC, CRect(client.left, client.top, client.right, y), RGB(255, 255, 255));
  }
  DrawTwoToneLine(pDC, left, right, y, styled);
}

void CDovoPropertySheet::DrawHeaderStrip(CDC* pDC) {
  if (m_headerHeight <= 0) return;
  CRect strip;
  GetClientRect(strip);
  strip.bottom = strip.top + m_headerHeight;
  // m_glassOn is set only once the frame has been extended, so black is not painted on an ordinary
  // window.
  if (m_glassOn) {
    // Black is where the extended frame shows through.
    FillSolid(pDC, strip, RGB(0, 0, 0));
    return;
  }
  const BOOL styled = IsVisualManagerStyle();
  BOOL drawLine = TRUE;
  if (styled) {
    // The manager may clear drawLine to do without the separating line.
    CDovoVisualManager::GetInstance()->OnFillPropSheetHeaderArea(pDC, this, strip, drawLine);
  } else {
    pDC->FillRect(strip, &dovoGlobalData.m_brushFace);
  }
  if (!drawLine) return;
  // With a header of 40 the shadow takes row 39, the strip's last, and the highlight row 40, just
  // below the strip.
  DrawTwoToneLine(pDC, strip.left, strip.right, strip.bottom - 1, styled);
}

// The picture's rectangle is in page coordinates. Mapping it to the target lets a picture drawn on
// the sheet line up with the page in front of it.
void CDovoPropertySheet::DrawPageImage(CDC* pDC, CWnd* target) {
  auto* page = dynamic_cast<CDovoPropertyPage*>(GetActivePage());
  if (page == nullptr || page->GetSafeHwnd() == nullptr || page->m_rectBackstagePicture.IsRectEmpty() ||
      page->m_pBackstagePicture == nullptr) {
    return;
  }
  CRect picture = page->m_rectBackstagePicture;
  page->MapWindowPoints(target, picture);
  page->m_pBackstagePicture->DrawEx(pDC, picture, 0);
}

void CDovoPropertySheet::OnPaint() {
  // This test must come before the CPaintDC is made. Its constructor validates the update region,
  // which would leave Default nothing to paint.
  if (m_transitionRect.IsRectEmpty()) {
    Default();
    return;
  }
  CTabCtrl* tabs = GetTabControl();
  if (m_look == PropSheetLook_Wizard && tabs != nullptr && tabs->IsWindowVisible()) tabs->ShowWindow(SW_HIDE);
  CPaintDC paintDC(this);
  CDovoMemDC memDC(paintDC, m_transitionRect);
  CDC& dc = memDC.GetDrawDC();
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  if (m_backstageMode) {
    look->OnFillWhiteDialog(&dc, nullptr, m_transitionRect);
  } else if (!IsVisualManagerStyle() || !look->OnFillDialog(&dc, this, m_transitionRect)) {
    dc.FillRect(m_transitionRect, &dovoGlobalData.m_brushBarFace);
  }
  DrawTransition(&dc, memDC.IsOffscreen());
}

void CDovoPropertySheet::OnNcPaint() {
  const DWORD borderedChild = WS_BORDER | WS_CHILD;
  // Both bits must be set, hence the comparison with the whole mask. A top-level window with a
  // border goes on to m_Impl.
  if ((GetStyle() & borderedChild) == borderedChild && IsVisualManagerStyle()) {
    CDovoVisualManager::GetInstance()->OnDrawWindowBorder(this);
    return;
  }
  if (!m_Impl.OnNcPaint()) Default();
}

HBRUSH CDovoPropertySheet::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  if (IsVisualManagerStyle()) {
    // A null brush means m_Impl has no colour for this control, and the base class decides.
    if (HBRUSH brush = m_Impl.OnCtlColor(pDC, pWnd, nCtlColor)) return brush;
  }
  return CPropertySheet::OnCtlColor(pDC, pWnd, nCtlColor);
}

LRESULT CDovoPropertySheet::OnSetText(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  // The text must be stored first, as the repaint below reads it. RDW_FRAME is needed because the
  // caption lies outside the client area.
  const LRESULT result = Default();
  // The caption the implementation draws shows the new text only once the frame is repainted.
  if (result && m_Impl.IsOwnerDrawCaption()) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME);
  return result;
}
