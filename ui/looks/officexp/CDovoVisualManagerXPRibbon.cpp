/*
 * Paints the ribbon's larger surfaces and small fittings: menu area, panels, category scroll
 * buttons, status bar panes, slider colours and separators. Most methods fill first and frame
 * afterwards, so that the frame stays on top. Methods that return a colour hand the text or fill
 * colour back to the caller, with kNoColor where none is chosen.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"
#include "ui/ribbon/CDovoRibbonCategoryScroll.h"
#include "ui/ribbon/CDovoRibbonDefaultPanelButton.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonStatusBarPane.h"

namespace {

constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);
constexpr UINT kGlyphArrowRight = 14;
constexpr UINT kGlyphArrowLeft = 17;
constexpr int kDarkChannel = 100;

void Frame(CDC* pDC, const CRect& rect, COLORREF colour) { DrawClassicFrame(pDC, rect, colour, colour); }

// White caption text on a highlight with any dark channel.
COLORREF TextOn(COLORREF fill) {
  // One channel at or below 100 is enough: RGB(255, 255, 100) gets white text, RGB(101, 101, 101)
  // gets black.
  const BOOL dark =
      GetRValue(fill) <= kDarkChannel || GetGValue(fill) <= kDarkChannel || GetBValue(fill) <= kDarkChannel;
  return dark ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

}  // namespace

void CDovoVisualManagerXP::OnFillRibbonMenuArea(CDC* pDC, CDovoRibbonMainPanel* /*pPanel*/, CRect rect) {
  pDC->FillRect(rect, &m_brMenuLight);
}

void CDovoVisualManagerXP::OnDrawRibbonRecentFilesFrame(CDC* pDC, CDovoRibbonMainPanel* /*pPanel*/, CRect rect) {
  pDC->FillRect(rect, &m_brBarBkgnd);
  // A frame two pixels wide has no inside, so its left and right sides stand next to each other as
  // a two-tone dividing line.
  DrawClassicFrame(pDC, CRect(rect.left, rect.top, rect.left + 2, rect.bottom), dovoGlobalData.m_colorBarShadow,
                   dovoGlobalData.m_colorBarHighlight);
}

COLORREF CDovoVisualManagerXP::OnDrawRibbonPanel(CDC* pDC, CDovoRibbonPanel* pPanel, CRect rectPanel,
                                                 CRect /*rectCaption*/) {
  COLORREF text = dovoGlobalData.m_colorBarText;
  CDovoRibbonDefaultPanelButton& button = pPanel->GetDefaultButton();
  // Focus on a collapsed panel takes precedence over the mouse highlight, and it is the one case
  // that changes the text colour.
  if (pPanel->IsCollapsed() && button.IsFocused()) {
    OnFillHighlightedArea(pDC, rectPanel, button.IsDroppedDown() ? &m_brHighlightDn : &m_brHighlight, nullptr);
    text = TextOn(m_clrHighlight);
  } else if (pPanel->IsHighlighted()) {
    CDovoDrawManager(*pDC).HighlightRect(rectPanel, 105);
  }
  Frame(pDC, rectPanel, dovoGlobalData.m_colorBarHighlight);
  // The second frame is shifted up and left by one pixel, so both stay visible side by side and
  // look like a groove. With rectPanel starting at (10, 10) the shadow frame starts at (9, 9), one
  // pixel outside the given rectangle.
  rectPanel.OffsetRect(-1, -1);
  Frame(pDC, rectPanel, dovoGlobalData.m_colorBarShadow);
  return text;
}

void CDovoVisualManagerXP::OnDrawRibbonCategoryScroll(CDC* pDC, CDovoRibbonCategoryScroll* pScroll) {
  CRect rect = pScroll->GetRect();
  rect.bottom--;
  OnFillHighlightedArea(pDC, rect, pScroll->IsHighlighted() ? &m_brHighlight : &dovoGlobalData.m_brushBarFace, nullptr);
  BOOL left = pScroll->IsLeftScroll();
  CWnd* main = AfxGetMainWnd();
  // A right-to-left main window swaps the arrows. Without a main window the scroll button's own
  // side decides.
  if (main != nullptr && (main->GetExStyle() & WS_EX_LAYOUTRTL) != 0) left = !left;
  CDovoGlyphImages::DrawCentered(pDC, left ? kGlyphArrowLeft : kGlyphArrowRight, rect);
  Frame(pDC, rect, dovoGlobalData.m_colorBarShadow);
}

COLORREF CDovoVisualManagerXP::OnDrawRibbonStatusBarPane(CDC* pDC, CDovoRibbonStatusBar* /*pBar*/,
                                                         CDovoRibbonStatusBarPane* pPane) {
  const CRect rect = pPane->GetRect();
  if (pPane->IsHighlighted()) {
    CRect inner = rect;
    inner.DeflateRect(1, 1);
    OnFillHighlightedArea(pDC, inner, pPane->IsPressed() ? &m_brHighlightDn : &m_brHighlight, nullptr);
    Frame(pDC, inner, m_clrHighlightBorder);
  }
  CBrush shadow(dovoGlobalData.m_colorBarShadow);
  // The divider stands in the column that the deflated highlight leaves free. With rect.right at
  // 100 the highlight ends at column 98 and the divider fills column 99, two pixels short at top
  // and bottom.
  pDC->FillRect(CRect(rect.right - 1, rect.top + 2, rect.right, rect.bottom - 2), &shadow);
  const BOOL highContrast = dovoGlobalData.m_highContrastBlack || dovoGlobalData.m_highContrastWhite;
  return highContrast ? dovoGlobalData.m_colorBarText : kNoColor;
}

COLORREF CDovoVisualManagerXP::GetRibbonSliderColors(CDovoRibbonSlider* /*pSlider*/, BOOL bIsHighlighted,
                                                     BOOL bIsPressed, BOOL bIsDisabled, COLORREF& clrLine,
                                                     COLORREF& clrFill) {
  // The disabled flag decides only the line colour; the fill below follows the mouse states alone.
  if (bIsDisabled) {
    clrLine = dovoGlobalData.m_colorBarShadow;
  } else {
    clrLine = bIsPressed || bIsHighlighted ? m_clrHighlightBorder : dovoGlobalData.m_colorBarDarkShadow;
  }
  // The pressed fill needs the highlight as well. A slider pressed with the mouse elsewhere keeps
  // the bar face fill but still gets the highlight border colour for its line.
  if (bIsPressed && bIsHighlighted) {
    clrFill = m_clrHighlightDn;
  } else {
    clrFill = bIsHighlighted ? m_clrHighlight : dovoGlobalData.m_colorBarFace;
  }
  return clrFill;
}

void CDovoVisualManagerXP::OnDrawRibbonSeparator(CDC* pDC, CDovoRibbonSeparator* /*pSeparator*/, CRect rect) {
  const int x = (rect.left + rect.right) / 2;
  if (CDovoToolBarImages::IsDrawingOnGlass()) {
    CDovoDrawManager(*pDC).DrawLine(x, rect.top, x, rect.bottom - 1, m_clrSeparator);
    return;
  }
  CPen* previous = pDC->SelectObject(&m_penSeparator);
  // MoveTo returns the old position, which is put back below along with the pen, so the DC leaves
  // here as it came.
  const CPoint position = pDC->MoveTo(x, rect.top);
  pDC->LineTo(x, rect.bottom - 1);
  pDC->MoveTo(position);
  pDC->SelectObject(previous);
}
