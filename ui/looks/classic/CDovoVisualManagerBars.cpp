/*
 * Paints the backgrounds, borders, grippers and separators of control bars in the classic look. A
 * background is settled by the first case that matches, from glass and rebar through the special
 * bar kinds down to a plain face brush. The other painters draw thin lines and frames in a
 * highlight and shadow pair, normally taken from GetClassicBarColours. OnDrawBarBorder also
 * shrinks the caller's rectangle by the borders it drew.
 */
#include "ui/bars/CDovoCaptionBar.h"
#include "ui/bars/CDovoOutlookBarPane.h"
#include "ui/bars/CDovoReBar.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/looks/classic/ClassicBarColours.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/classic/WindowKind.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

// Message bar mode and high contrast both override the bar's own colour; otherwise -1 means none
// was set and the bar shadow colour is used.
void FillCaptionBar(CDC* pDC, const CDovoCaptionBar& bar, const CRect& rect) {
  if (bar.IsMessageBarMode() || dovoGlobalData.IsHighContrast()) {
    pDC->FillRect(rect, &dovoGlobalData.m_brushBarFace);
    return;
  }
  const COLORREF colour = bar.m_clrBarBackground;
  FillClassicSolid(pDC, rect, colour == static_cast<COLORREF>(-1) ? dovoGlobalData.m_colorBarShadow : colour);
}

// One etched gripper bar, with the corner pixel that joins the two bars of the classic gripper.
void DrawGripperBar(CDC* pDC, const CRect& rect, const ClassicBarColours& colours, const CPoint* corner) {
  DrawClassicFrame(pDC, rect, colours.highlight, colours.shadow);
  if (corner != nullptr) pDC->SetPixel(*corner, colours.highlight);
}

// A bar shown as a tab floats when its tab may be dragged out.
BOOL CanBarFloat(const CDovoBaseControlBar& bar) {
  // Only a direct parent that is a tab window counts; any other bar answers for itself through
  // CanFloat.
  const auto* tabs = dynamic_cast<const CDovoTabWnd*>(bar.GetParent());
  if (tabs == nullptr) return bar.CanFloat();
  return tabs->IsTabDetachable(tabs->GetTabFromHwnd(bar.GetSafeHwnd()));
}

}  // namespace

// TRUE means the background is painted and the caller must stop. Glass is tested before rebar, so
// a rebar on glass turns black too.
BOOL CDovoVisualManager::FillGlassOrRebarBackground(CDC* pDC, CDovoBaseControlBar* pBar, const CRect& rect) {
  if (pBar == nullptr) return FALSE;
  // Composition shows black as glass.
  if (pBar->IsOnGlass()) {
    FillClassicSolid(pDC, rect, RGB(0, 0, 0));
    return TRUE;
  }
  if (Is<CDovoReBar>(pBar) || Is<CDovoReBar>(pBar->GetParent())) {
    FillRebarBackground(pDC, pBar, rect);
    return TRUE;
  }
  return FALSE;
}

void CDovoVisualManager::OnFillBarBackground(CDC* pDC, CDovoBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                                             BOOL /*bNCArea*/) {
  if (FillGlassOrRebarBackground(pDC, pBar, rectClient)) return;
  if (Is<CDovoOutlookBarPane>(pBar) && !dovoGlobalData.IsHighContrast()) {
    FillClassicSolid(pDC, rectClient, dovoGlobalData.m_colorShadow);
    return;
  }
  if (auto* captionBar = dynamic_cast<CDovoCaptionBar*>(pBar)) {
    FillCaptionBar(pDC, *captionBar, rectClip);
    return;
  }
  auto* popupBar = dynamic_cast<CDovoPopupMenuBar*>(pBar);
  if (popupBar != nullptr && popupBar->m_bPaletteMode) {
    pDC->FillRect(rectClip, &dovoGlobalData.m_brushWindow);
    return;
  }
  CBrush& brush = IsClassicDialogBar(pBar) ? dovoGlobalData.m_brushFace : dovoGlobalData.m_brushBarFace;
  // An empty clip rectangle stands for the whole client area in this last case.
  pDC->FillRect(rectClip.IsRectEmpty() ? rectClient : rectClip, &brush);
}

void CDovoVisualManager::OnDrawBarBorder(CDC* pDC, CDovoBaseControlBar* pBar, CRect& rect) {
  const DWORD style = pBar->m_dwBarStyle;
  // Leaving here keeps rect untouched, so a floating or borderless bar loses no client space.
  if (pBar->IsFloating() || (style & CBRS_BORDER_ANY) == 0) return;
  const ClassicBarColours colours = pBar->IsOnGlass() ? ClassicBarColours{0, 0} : GetClassicBarColours(pBar);
  const int width = rect.Width();
  const int height = rect.Height();
  // FillSolidRect changes the context's background colour, so it is saved here and put back at the
  // end.
  const COLORREF clrBack = pDC->GetBkColor();
  if (style & CBRS_BORDER_LEFT) pDC->FillSolidRect(0, 0, 1, height - 1, colours.highlight);
  if (style & CBRS_BORDER_TOP) pDC->FillSolidRect(0, 0, width - 1, 1, colours.highlight);
  // A negative width fills leftwards from rect.right, which puts the line on the last column
  // inside the rectangle. The bottom line does the same upwards.
  if (style & CBRS_BORDER_RIGHT) pDC->FillSolidRect(rect.right, 0, -1, height, colours.shadow);
  if (style & CBRS_BORDER_BOTTOM) pDC->FillSolidRect(0, rect.bottom, width - 1, -1, colours.shadow);
  // A bar that stays docked is set apart by an etched line along its top.
  if (!CanBarFloat(*pBar)) {
    // Drawn after the borders because it replaces whatever they left on the top two pixel rows.
    pDC->FillSolidRect(0, 0, width, 1, colours.shadow);
    pDC->FillSolidRect(0, 1, width, 1, colours.highlight);
  }
  if (style & CBRS_BORDER_LEFT) ++rect.left;
  if (style & CBRS_BORDER_TOP) ++rect.top;
  if (style & CBRS_BORDER_RIGHT) --rect.right;
  if (style & CBRS_BORDER_BOTTOM) --rect.bottom;
  pDC->SetBkColor(clrBack);
}

void CDovoVisualManager::OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorz, CDovoBaseControlBar* pBar) {
  const ClassicBarColours colours = GetClassicBarColours(pBar);
  // Look2000 has one bar; the classic gripper two, 4 pixels apart.
  const int bars = m_bLook2000 ? 1 : 2;
  const int gap = m_bLook2000 ? 0 : 1;
  const int inset = m_bLook2000 ? 3 : 2;
  CRect rect = rectGripper;
  if (bHorz) {
    rect.DeflateRect(0, inset);
    // Centres the bars across the gripper. For x from 0 to 10 the centre is 5: the classic pair
    // starts at 5 + 1 - 7 / 2 = 3 and covers 3 to 6 and 7 to 10, while Look2000 starts at 5 - 3 /
    // 2 = 4 and covers 4 to 7.
    rect.left = rect.CenterPoint().x + gap - (3 * bars + (bars - 1) * gap) / 2;
    rect.right = rect.left + 3;
  } else {
    rect.top += gap;
    rect.DeflateRect(inset, 0);
    rect.top = rect.CenterPoint().y + gap - (4 * bars - 1) / 2;
    rect.bottom = rect.top + 3;
  }
  for (int i = 0; i < bars; ++i) {
    const CPoint corner = bHorz ? CPoint(rect.left, rect.bottom - 1) : CPoint(rect.right - 1, rect.top);
    DrawGripperBar(pDC, rect, colours, m_bLook2000 ? nullptr : &corner);
    rect.OffsetRect(bHorz ? 4 : 0, bHorz ? 0 : 4);
  }
}

void CDovoVisualManager::OnDrawSeparator(CDC* pDC, CDovoBaseControlBar* pBar, CRect rect, BOOL bIsHoriz) {
  const ClassicBarColours colours = GetClassicBarColours(pBar);
  const CPoint centre((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  // On glass a single shadow line replaces the two-tone groove drawn below.
  if (CDovoToolBarImages::IsDrawingOnGlass()) {
    CDovoDrawManager draw(*pDC);
    if (bIsHoriz) {
      draw.DrawLine(centre.x, rect.top, centre.x, rect.bottom - 1, colours.shadow);
    } else {
      draw.DrawLine(rect.left, centre.y, rect.right, centre.y, colours.shadow);
    }
    return;
  }
  if (bIsHoriz) {
    // Narrows the rectangle to two pixels about its middle, so the frame is just a shadow line
    // beside a highlight line. From 10 to 16 it becomes 12 to 14.
    rect.left += rect.Width() / 2 - 1;
    rect.right = rect.left + 2;
  } else {
    rect.top += rect.Height() / 2 - 1;
    rect.bottom = rect.top + 2;
  }
  DrawClassicFrame(pDC, rect, colours.shadow, colours.highlight);
}
