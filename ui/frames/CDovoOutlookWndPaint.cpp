/*
 * Paints the window from the rectangles the last RecalcLayout stored, and works out no layout of
 * its own. OnPaint and OnPrintClient both go through OnDraw, which works from the back forward:
 * background, margin, separator, page buttons, caption, frame and splitter. A part whose rectangle
 * is empty is skipped. The visual manager draws the styled parts, while text and images are drawn
 * here.
 */
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/frames/CDovoOutlookBar.h"
#include "ui/frames/CDovoOutlookWnd.h"
#include "ui/frames/CDovoTabInfo.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

constexpr int kImageLeft = 4;
constexpr int kLabelGap = 8;
// The gripper gets this strip at the button's right end; with 4 pixels taken off each side in
// DrawPageButton, 3 of the 11 remain for the grip itself.
constexpr int kGripperSpace = 11;

UINT LabelAlignment(int textAlign) {
  switch (textAlign) {
    case TA_LEFT:
      return DT_LEFT;
    case TA_RIGHT:
      return DT_RIGHT;
    default:
      return DT_CENTER;
  }
}

}  // namespace

void CDovoOutlookWnd::OnPaint() {
  CPaintDC paintDC(this);
  // Declared after paintDC, so it is destroyed first, while the paint DC it was made from is still
  // open.
  CDovoMemDC memDC(paintDC, this);
  OnDraw(&memDC.GetDrawDC());
}

LRESULT CDovoOutlookWnd::OnPrintClient(WPARAM wParam, LPARAM lParam) {
  if ((lParam & PRF_CLIENT) == 0) return 0;
  // OnDraw reads this flag to leave out the background, so it must be set for the length of this
  // call only.
  m_bPrintClient = TRUE;
  OnDraw(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
  m_bPrintClient = FALSE;
  return 0;
}

void CDovoOutlookWnd::OnDraw(CDC* pDC) {
  CRect work;
  GetClientRect(work);
  // A page printed over the background would hide it anyway.
  if (!(m_bPrintClient && GetActiveWnd() != nullptr)) FillBackground(*pDC, work);
  DrawBorder(*pDC, work);
  // In the classic layout the line takes the row at m_rectWnd.bottom, just below the page's last
  // row. The pen must be deselected again before it goes out of scope.
  if (m_rectSplitter.IsRectEmpty() && m_bDrawSeparator) {
    CPen shadow(PS_SOLID, 1, dovoGlobalData.m_colorBarShadow);
    CPen* oldPen = pDC->SelectObject(&shadow);
    pDC->MoveTo(m_rectWnd.left - 1, m_rectWnd.bottom);
    pDC->LineTo(m_rectWnd.right + 1, m_rectWnd.bottom);
    pDC->SelectObject(oldPen);
  }
  auto* bar = dynamic_cast<CDovoOutlookBar*>(GetParent());
  CFont* font = bar != nullptr && bar->m_pFontButtons != nullptr ? bar->m_pFontButtons : &dovoGlobalData.m_fontMain;
  CFont* oldFont = pDC->SelectObject(font);
  pDC->SetBkMode(TRANSPARENT);
  if (AreButtonsShown()) {
    for (int i = 0; i < GetTabsNum(); i++) DrawPageButton(pDC, i, TRUE);
  }
  DrawCaption(*pDC);
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  // Comes after the page buttons, whose rectangles reach one pixel past the laid-out area, so the
  // frame lies on top of them. Below a caption it starts at the caption's bottom.
  if (m_bDrawPageFrame && m_borderLine) {
    look->OnDrawOutlookBarFrame(
        pDC, CRect(work.left, m_rectCaption.IsRectEmpty() ? work.top : m_rectCaption.bottom, work.right, work.bottom));
  }
  if (!m_rectSplitter.IsRectEmpty()) look->OnDrawOutlookBarSplitter(pDC, m_rectSplitter);
  pDC->SelectObject(oldFont);
}

void CDovoOutlookWnd::FillBackground(CDC& dc, const CRect& client) {
  auto* bar = dynamic_cast<CDovoOutlookBar*>(GetParent());
  if (bar == nullptr) {
    dc.FillRect(client, &dovoGlobalData.m_brushBarFace);
    return;
  }
  // A gradient of the look runs on from the screen's left edge, as it does
  // on the bar around this window.
  CRect fill = client;
  CRect workArea = dovoGlobalData.m_workArea;
  ScreenToClient(workArea);
  // With this window 300 pixels to the right of the work area's left edge, fill.left becomes -300.
  if (workArea.left < fill.left) fill.left = workArea.left;
  CDovoVisualManager::GetInstance()->OnFillBarBackground(&dc, bar, fill, client);
}

void CDovoOutlookWnd::DrawBorder(CDC& dc, CRect& work) {
  if (m_nBorderSize <= 0) return;
  const int size = m_nBorderSize;
  CBrush* face = &dovoGlobalData.m_brushBarFace;
  dc.FillRect(CRect(work.left, work.top, work.right, work.top + size), face);
  dc.FillRect(CRect(work.left, work.bottom - size, work.right, work.bottom), face);
  dc.FillRect(CRect(work.left, work.top, work.left + size, work.bottom), face);
  dc.FillRect(CRect(work.right - size, work.top, work.right, work.bottom), face);
  work.DeflateRect(size, size);
}

void CDovoOutlookWnd::DrawPageButton(CDC* pDC, int iTab, BOOL bDrawPressed) {
  CDovoTabInfo& tab = *m_arTabs[iTab];
  CRect button = tab.m_rect;
  if (button.IsRectEmpty()) return;
  const BOOL navigationPane = IsNavigationPaneMode();
  const BOOL highlighted = iTab == m_iHighlighted;
  // In navigation-pane mode the active page's button is not next to its page, so it is marked by
  // staying pressed.
  const BOOL pressed = (bDrawPressed && iTab == m_iPressed) || (navigationPane && iTab == m_iActiveTab);
  COLORREF text = dovoGlobalData.m_colorBarText;
  // A single page that ignores the mouse gets no button background or border, only its image and
  // label in the bar's text colour.
  if (!(GetTabsNum() == 1 && m_bIgnoreSingleTabMouse)) {
    CDovoVisualManager* look = CDovoVisualManager::GetInstance();
    look->OnFillOutlookPageButton(pDC, button, highlighted, pressed, text);
    // The look gets a copy, so the image and label below still start from the full button.
    CRect border = button;
    look->OnDrawOutlookPageButtonBorder(pDC, border, highlighted, pressed);
  }
  const int imageWidth = DrawPageImage(*pDC, iTab, button);
  const BOOL gripper = !navigationPane && IsTabDetachable(iTab);
  CRect label = button;
  // A 16 pixel wide image covers 4 to 20 from the button's left edge, and the label starts at 16 +
  // 8 = 24. Without an image it starts at 8.
  label.left += imageWidth + kLabelGap;
  if (!navigationPane) label.right -= gripper ? kGripperSpace : kLabelGap;
  pDC->SetTextColor(text);
  const UINT align = navigationPane ? DT_LEFT : LabelAlignment(m_nPageButtonTextAlign);
  pDC->DrawText(tab.m_strText, label, align | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
  if (gripper) {
    CRect grip(label.right, button.top, button.right, button.bottom);
    grip.DeflateRect(4, 2);
    CDovoVisualManager::GetInstance()->OnDrawBarGripper(pDC, grip, TRUE, nullptr);
  }
}

int CDovoOutlookWnd::DrawPageImage(CDC& dc, int iTab, const CRect& button) {
  const HICON icon = GetTabHicon(iTab);
  const CImageList* images = GetImageList();
  const UINT index = m_arTabs[iTab]->m_uiIcon;
  // An icon of the page's own goes before the image list, and an index of -1 means the page has no
  // image there.
  const BOOL fromList = icon == nullptr && images != nullptr && index != static_cast<UINT>(-1);
  if (icon == nullptr && !fromList) return 0;
  const CSize size = GetImageSize();
  // A button too narrow for the image gets none, but the width is still returned, so the label
  // keeps its place.
  if (button.Width() < size.cx + kImageLeft) return size.cx;
  const CPoint at(button.left + kImageLeft, button.top + (button.Height() - size.cy) / 2);
  if (icon != nullptr) {
    ::DrawIconEx(dc.GetSafeHdc(), at.x, at.y, icon, size.cx, size.cy, 0, nullptr, DI_NORMAL);
  } else {
    ::ImageList_Draw(images->GetSafeHandle(), static_cast<int>(index), dc.GetSafeHdc(), at.x, at.y, ILD_TRANSPARENT);
  }
  return size.cx;
}

void CDovoOutlookWnd::DrawCaption(CDC& dc) {
  if (m_rectCaption.IsRectEmpty()) return;
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  if (look->IsOutlookBarCaptionBorder(this)) {
    // Over the caption's own frame too, which the look draws one pixel out.
    const CRect gap(m_rectCaption.left, m_rectCaption.top - kCaptionGapFill, m_rectCaption.right + 1,
                    m_rectCaption.top);
    dc.FillRect(gap, &dovoGlobalData.m_brushFace);
  }
  COLORREF text = dovoGlobalData.m_colorBtnText;
  look->OnFillOutlookBarCaption(&dc, m_rectCaption, text);
  // Without an active page the caption strip is still painted, just without a label.
  if (!IsTabIndex(m_iActiveTab)) return;
  CRect label = m_rectCaption;
  label.DeflateRect(4, 4);
  dc.SetTextColor(text);
  // LayOutNavigationPane picks the text height by the same test, so the two must change together.
  CFont* oldFont =
      dc.SelectObject(look->IsLargeCaptionFont() ? &dovoGlobalData.m_fontLarge : &dovoGlobalData.m_fontMain);
  dc.DrawText(m_arTabs[m_iActiveTab]->m_strText, label, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
  dc.SelectObject(oldFont);
}
