/*
 * Draws separator lines for popup menus and for statics in backstage mode, and leaves the others
 * to the 2007 look. Both kinds end in DrawTiledSeparatorLine when the line is horizontal, which
 * repeats a small image across the width. OnDrawSeparator first fits the rectangle to the menu
 * and, for a menu bar placed on a dialog, draws with two pens instead.
 */
#include "ui/controls/CDovoStatic.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/classic/ClassicDialogBar.h"
#include "ui/looks/office2007/MenuSeparatorFit.h"
#include "ui/looks/office2010/CDovoVisualManager2010.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

COLORREF PenColour(CPen& pen) {
  // Zeroed first, so a pen that cannot be read gives black and not a random colour.
  LOGPEN logPen = {};
  pen.GetLogPen(&logPen);
  return logPen.lopnColor;
}

}  // namespace

void CDovoVisualManager2010::DrawTiledSeparatorLine(CDC* pDC, const CRect& rect, int lineTop) {
  const int width = m_RibbonBsSeparatorHorz.GetImageSize().cx;
  // Without a loaded image the width is 0, and the division below would fail.
  if (width <= 0) return;
  const int whole = rect.Width() / width;
  CRect cell(rect.left, lineTop, rect.left + width, lineTop + 1);
  for (int i = 0; i < whole; ++i) {
    m_RibbonBsSeparatorHorz.DrawEx(pDC, cell, 0, 0, 1);
    cell.OffsetRect(width, 0);
  }
  // The rest is narrower than one image: a width of 100 with an image of 30 gives three whole
  // cells and a last one cut to 10.
  if (whole * width < rect.Width()) {
    cell.right = rect.right;
    m_RibbonBsSeparatorHorz.DrawEx(pDC, cell, 0, 0, 1);
  }
}

void CDovoVisualManager2010::DrawPopupMenuSeparator(CDC* pDC, CRect rect, BOOL bHorz) {
  if (!CanDrawImage() || !bHorz) {
    DrawStandardSeparator(pDC, rect, bHorz);
    return;
  }
  const COLORREF colour = PenColour(m_penSeparator2);
  // GDI fills leave the alpha channel empty, which glass shows through.
  if (CDovoToolBarImages::IsDrawingOnGlass()) {
    CDovoDrawManager(*pDC).DrawRect(rect, colour, static_cast<COLORREF>(-1));
  } else {
    CBrush brush(colour);
    pDC->FillRect(rect, &brush);
  }
  // The line lies just above the middle: a top of 10 and a height of 8 put it at 13.
  DrawTiledSeparatorLine(pDC, rect, rect.top + rect.Height() / 2 - 1);
}

void CDovoVisualManager2010::OnDrawSeparator(CDC* pDC, CDovoBaseControlBar* pBar, CRect rect, BOOL bIsHoriz) {
  auto* popupBar = dynamic_cast<CDovoPopupMenuBar*>(pBar);
  // Only menu separators differ from the 2007 look's.
  if (!CanDrawImage() || popupBar == nullptr || bIsHoriz || IsClassicDialogBar(pBar)) {
    CDovoVisualManager2007::OnDrawSeparator(pDC, pBar, rect, bIsHoriz);
    return;
  }
  FitPopupMenuSeparator(*popupBar, rect, GetMenuImageGutterMargin());
  if (dynamic_cast<CDialog*>(popupBar->GetParent()) != nullptr) {
    DrawSeparator(pDC, rect, m_penToolBarBottomLineLight, m_penSeparator2, TRUE);
    return;
  }
  // bIsHoriz is FALSE by now, though the line itself runs across the menu, so TRUE is passed in
  // its place.
  DrawPopupMenuSeparator(pDC, rect, TRUE);
}

void CDovoVisualManager2010::OnDrawEtchedSeparator(CDC* pDC, CDovoStatic* pStatic, CRect rect, BOOL bHorz) {
  if (!CanDrawImage() || pStatic == nullptr || !pStatic->IsBackstageMode()) {
    CDovoVisualManager2007::OnDrawEtchedSeparator(pDC, pStatic, rect, bHorz);
    return;
  }
  // A static without a window is the one a list box draws its rules through: it keeps its background.
  if (pStatic->GetSafeHwnd() != nullptr)
    pDC->FillRect(rect, CBrush::FromHandle(static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH))));
  if (!bHorz) {
    // A wider rectangle shrinks to its middle column: left 0 and width 9 leave the column from 4
    // to 5.
    if (rect.Width() > 1) {
      rect.left += rect.Width() / 2;
      rect.right = rect.left + 1;
    }
    m_RibbonBsSeparatorVert.DrawEx(pDC, rect, 0, 1, 3);
    return;
  }
  DrawTiledSeparatorLine(pDC, rect, rect.Height() > 1 ? rect.top + rect.Height() / 2 : rect.top);
}
