/*
 * Draws grid parts and Gantt items and supplies colours for both, largely from the palette and
 * pens made by the colour derivation. Expanding boxes, grid colours and Gantt items yield to the
 * inherited look in fallback mode, whereas the row header border, select-all marker and data
 * border have no such test. Methods that select a pen or set a clip here restore the device
 * context before they return.
 */
#include <algorithm>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/grid/CDovoGridColors.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"
#include "ui/looks/core/ClipShapes.h"

namespace {

void DrawLine(CDC* pDC, int x1, int y1, int x2, int y2) {
  pDC->MoveTo(x1, y1);
  pDC->LineTo(x2, y2);
}

void FrameOnce(CDC* pDC, const CRect& rect, COLORREF clr) { DrawClassicFrame(pDC, rect, clr, clr); }

COLORREF ContrastingText(COLORREF fill) {
  // One low channel is enough to count as dark: RGB(49, 106, 197) gets white text because of its
  // 49, while RGB(251, 230, 148) gets black.
  const BOOL dark = GetRValue(fill) < 101 || GetGValue(fill) < 101 || GetBValue(fill) < 101;
  return dark ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

}  // namespace

void CDovoVisualManager2003::OnDrawGridExpandingBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF colorBox) {
  if (IsFallback()) {
    CDovoVisualManager::OnDrawGridExpandingBox(pDC, rect, bIsOpened, colorBox);
    return;
  }
  // An even box centres its sign.
  if (rect.Width() % 2 != 0) ++rect.right;
  if (rect.Height() % 2 != 0) ++rect.bottom;
  // Starts one pixel in, which leaves the left and top lines to the frame.
  CDovoDrawManager(*pDC).FillGradientAngle(CRect(rect.left + 1, rect.top + 1, rect.right, rect.bottom),
                                           RGB(255, 255, 255), m_clrToolBarGradientDark, 45);
  // LineTo leaves out its end point and the frame lines start one pixel late, so the four corner
  // pixels stay unpainted and the box looks slightly rounded. The right and bottom lines lie at
  // rect.right and rect.bottom, just outside the rectangle.
  CPen* oldPen = pDC->SelectObject(&m_penGridExpandBoxLight);
  DrawLine(pDC, rect.left + 1, rect.top, rect.right, rect.top);
  DrawLine(pDC, rect.left, rect.top + 1, rect.left, rect.bottom);
  pDC->SelectObject(&m_penGridExpandBoxDark);
  DrawLine(pDC, rect.left + 1, rect.bottom, rect.right, rect.bottom);
  DrawLine(pDC, rect.right, rect.top + 1, rect.right, rect.bottom);
  // A 9 by 9 box at 0, 0 has grown to 10 by 10 by now. Its arms are 10 / 2 - 3 = 2 long, so the
  // sign covers pixels 3 to 7 around the centre at 5. At a size of 6 the arms are zero and one
  // pixel is left.
  const int dx = rect.Width() / 2 - 3;
  const int dy = rect.Height() / 2 - 3;
  const int cx = (rect.left + rect.right) / 2;
  const int cy = (rect.top + rect.bottom) / 2;
  DrawLine(pDC, cx - dx, cy, cx + dx + 1, cy);
  // The upright stroke turns the minus of an open item into the plus of a closed one.
  if (!bIsOpened) DrawLine(pDC, cx, cy - dy, cx, cy + dy + 1);
  pDC->SelectObject(oldPen);
}

// Leaves the bottom side open and looks the same whether pressed or not.
BOOL CDovoVisualManager2003::OnDrawGridRowHeaderItemBorder(CDovoGridCtrl* /*pGrid*/, CDC* pDC, CRect rect,
                                                           BOOL /*bPressed*/) {
  CPen* oldPen = pDC->SelectObject(&dovoGlobalData.m_penBarShadow);
  DrawLine(pDC, rect.left, rect.top, rect.left, rect.bottom);
  DrawLine(pDC, rect.right - 1, rect.top, rect.right - 1, rect.bottom);
  DrawLine(pDC, rect.left, rect.top, rect.right - 1, rect.top);
  pDC->SelectObject(oldPen);
  return TRUE;
}

void CDovoVisualManager2003::OnDrawGridSelectAllMarker(CDovoGridCtrl* /*pGrid*/, CDC* pDC, CRect rect, int /*nPadding*/,
                                                       BOOL bPressed) {
  // The lower right half of the rectangle, cut along the diagonal; the fill below covers the whole
  // rectangle and relies on this clip.
  const POINT corner[3] = {{rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
  // Within the caller's clip, which stays the caller's.
  const int saved = pDC->SaveDC();
  ClipToPolygon(pDC, corner, 3, WINDING);
  FillClassicSolid(pDC, rect, bPressed ? m_clrGridSelectAllAreaPressed : m_clrSeparator);
  pDC->RestoreDC(saved);
}

void CDovoVisualManager2003::OnDrawGridGroupUnderline(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect) {
  // A null grid is treated like one that does not follow the visual manager.
  if (pGrid == nullptr || !pGrid->IsVisualManagerStyle()) {
    CDovoVisualManager::OnDrawGridGroupUnderline(pGrid, pDC, rect);
    return;
  }
  FillClassicSolid(pDC, rect, m_clrToolBarBottomLine);
}

void CDovoVisualManager2003::OnDrawGridDataBorder(CDovoGridCtrl* /*pGrid*/, CDC* pDC, CRect rect) {
  FrameOnce(pDC, rect, m_clrHighlightGradientDark);
  // Two nested frames in one colour make a border two pixels thick.
  rect.DeflateRect(1, 1);
  FrameOnce(pDC, rect, m_clrHighlightGradientDark);
}

BOOL CDovoVisualManager2003::GetGridColors(CDovoGridCtrl* pGrid, CDovoGridColors& colors) {
  // The header theme is required as well; without it the XP colours are used even outside fallback
  // mode.
  if (IsFallback() || m_hThemeHeader == nullptr) return CDovoVisualManagerXP::GetGridColors(pGrid, colors);
  const COLORREF barText = dovoGlobalData.m_colorBarText;
  colors.m_clrHorzLine = colors.m_clrVertLine = m_clrToolBarGradientDark;
  colors.m_EvenColors.m_clrBackground = m_clrToolBarGradientLight;
  colors.m_EvenColors.m_clrText = barText;
  colors.m_OddColors.m_clrBackground =
      CDovoDrawManager::SmartMixColors(m_clrToolBarGradientDark, m_clrToolBarGradientLight, 1, 1, 1);
  colors.m_OddColors.m_clrText = barText;
  if (m_bIsStandardWinXPTheme) {
    colors.m_SelColors.m_clrBackground = m_clrHighlightMenuItem;
    colors.m_SelColors.m_clrText = ContrastingText(m_clrHighlightMenuItem);
  } else {
    colors.m_SelColors.m_clrBackground = static_cast<COLORREF>(-1);
    colors.m_SelColors.m_clrText = RGB(0, 0, 0);
  }
  colors.m_GroupColors.m_clrBackground = m_clrToolBarGradientDark;
  colors.m_GroupColors.m_clrGradient = m_clrToolBarGradientLight;
  colors.m_GroupColors.m_clrText = barText;
  colors.m_GroupSelColors.m_clrBackground = m_clrHighlightGradientDark;
  colors.m_GroupSelColors.m_clrGradient = m_clrHighlightGradientLight;
  colors.m_GroupSelColors.m_clrText = barText;
  colors.m_LeftOffsetColors.m_clrBackground = GetGridLeftOffsetColor(pGrid);
  // Reads back the line colour assigned at the top of this method, so that assignment has to stay
  // ahead of it.
  colors.m_LeftOffsetColors.m_clrBorder = colors.m_clrVertLine;
  return TRUE;
}

void CDovoVisualManager2003::GetGanttColors(CWnd* pChart, COLORREF (&colors)[12], COLORREF clrBase) {
  // The base call comes first because colors[6] and colors[7] are scaled from the colors[2] it
  // leaves behind. Entries 0 to 5 and 9 are not touched below and keep their base values.
  CDovoVisualManager::GetGanttColors(pChart, colors, clrBase);
  if (IsFallback()) return;
  colors[6] = CDovoDrawManager::ScaleColorPercent(colors[2], 85);
  colors[7] = CDovoDrawManager::ScaleColorPercent(colors[2], 95);
  colors[8] = dovoGlobalData.m_colorWindowFrame;
  colors[10] = colors[11] = dovoGlobalData.m_colorSelection;
}

void CDovoVisualManager2003::OnFillGanttItem(CWnd* pChart, CDC* pDC, CRect rect, COLORREF clrFill, double dSplitRatio) {
  if (IsFallback()) {
    CDovoVisualManager::OnFillGanttItem(pChart, pDC, rect, clrFill, dSplitRatio);
    return;
  }
  // The factors are single precision, widened.
  const double kUpperBottom = static_cast<double>(0.3f);
  // Widening keeps the float's rounding error: 0.3f becomes about 0.30000001, so a plain 0.3 in
  // its place could round a channel differently.
  const double kUpperTop = static_cast<double>(0.15f);
  const double kLowerBottom = static_cast<double>(0.2f);
  // Clamped so that the split stays inside the rectangle. A height of 20 at 0.25 puts it 5 below
  // the top; a height of 15 at 0.5 gives 7, as the cast drops the fraction.
  const double ratio = std::min(1.0, std::max(0.0, dSplitRatio));
  const int split = rect.top + static_cast<int>(rect.Height() * ratio);
  CDovoDrawManager draw(*pDC);
  const COLORREF white = RGB(255, 255, 255);
  // The upper band blends the fill with white and the lower one with black, so they meet in a step
  // at the split. A ratio of 0 leaves the upper band empty, a ratio of 1 the lower.
  draw.FillGradient(CRect(rect.left, rect.top, rect.right, split),
                    CDovoDrawManager::InterpolateColors(clrFill, white, kUpperBottom),
                    CDovoDrawManager::InterpolateColors(clrFill, white, kUpperTop), TRUE, 0, 0);
  draw.FillGradient(CRect(rect.left, split, rect.right, rect.bottom),
                    CDovoDrawManager::InterpolateColors(clrFill, RGB(0, 0, 0), kLowerBottom), clrFill, TRUE, 0, 0);
}
