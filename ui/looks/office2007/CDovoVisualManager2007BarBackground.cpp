/*
 * Paints control bar backgrounds in the Office 2007 look. OnFillBarBackground first offers the bar
 * to the glass or rebar fill, then to FillStyledBar, which picks a fill by the bar's class, and
 * hands whatever is left to the Office 2003 look. FillStyledBar's result carries that decision:
 * FALSE means it painted nothing, so the older look can still paint the whole area. The helpers
 * keep no state and take their colours, brushes and skins from the visual manager passed to them.
 */
#include "ui/bars/CDovoOutlookBarToolBar.h"
#include "ui/bars/CDovoReBar.h"
#include "ui/bars/CDovoStatusBar.h"
#include "ui/pickers/CDovoToolBox.h"
#include "ui/docking/CDovoToolBoxEx.h"
#include "ui/bars/CDovoToolBoxPage.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/classic/WindowKind.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/classic/ClassicDialogBar.h"
#include "ui/looks/office2007/SkinHasImage.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/pickers/CDovoCalculator.h"
#include "ui/pickers/CDovoCalendarBar.h"
#include "ui/pickers/CDovoColorBar.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

namespace {

// A calculator, or a colour bar placed in a dialog.
BOOL IsDialogPicker(CDovoBaseControlBar* pBar) {
  return Is<CDovoCalculator>(pBar) || (Is<CDovoColorBar>(pBar) && Is<CDialog>(pBar->GetParent()));
}

void FillMenuBar(CDovoVisualManager2007& look, CDC* pDC, CDovoMenuBar& bar, const CRect& rect) {
  CDovoDrawManager dm(*pDC);
  // Across a horizontal bar the colours run dark, light, light, dark; a vertical bar reverses the
  // order and is light at both ends.
  if ((bar.GetCurrentAlignment() & CBRS_ORIENT_HORZ) != 0) {
    dm.Fill4ColorsGradient(rect, look.m_clrMenuBarGradientDark, look.m_clrMenuBarGradientLight,
                           look.m_clrMenuBarGradientLight, look.m_clrMenuBarGradientDark, FALSE);
  } else {
    dm.Fill4ColorsGradient(rect, look.m_clrMenuBarGradientVertLight, look.m_clrMenuBarGradientVertDark,
                           look.m_clrMenuBarGradientVertDark, look.m_clrMenuBarGradientVertLight, TRUE);
  }
}

void FillPopupMenuBar(CDovoVisualManager2007& look, CDC* pDC, CDovoPopupMenuBar& bar, const CRect& rect) {
  pDC->FillRect(rect, &look.m_brMenuLight);
  // The light fill above is all that a bar without a gutter, or a colour bar, receives.
  if (bar.m_bNoGutter || Is<CDovoColorBar>(&bar)) return;
  CRect gutter(rect.left, rect.top, rect.left + bar.GetGutterWidth(), rect.bottom);
  if (!bar.m_bSeparatorInside) gutter.DeflateRect(0, 1);
  pDC->FillRect(gutter, &look.m_brBarBkgnd);
  // The separator is 2 pixels wide. With rect.left 0 and a gutter of 24 it covers 22 to 24 when it
  // lies inside, otherwise 24 to 26, just past the gutter.
  const int separatorLeft = bar.m_bSeparatorInside ? gutter.right - 2 : gutter.right;
  look.DrawStandardSeparator(pDC, CRect(separatorLeft, gutter.top, separatorLeft + 2, gutter.bottom), FALSE);
}

CSize StatusBarFrameBorders(CDovoBaseControlBar& bar) {
  CSize border = CDovoGlobalUtils::GetSystemBorders(bar.GetParent());
  // A parent without borders of its own gives zero, so the main window is measured instead, or the
  // top-level frame if there is no main window.
  if (border != CSize(0, 0)) return border;
  CWnd* main = AfxGetMainWnd();
  return CDovoGlobalUtils::GetSystemBorders(main != nullptr ? main : bar.GetTopLevelFrame());
}

void FillStatusBar(CDovoVisualManager2007& look, CDC* pDC, CDovoBaseControlBar& bar, CRect rect) {
  CRect extended;
  BOOL hasExtended = FALSE;
  BOOL bottomFrame = FALSE;
  if (auto* ribbonStatus = dynamic_cast<CDovoRibbonStatusBar*>(&bar)) {
    hasExtended = ribbonStatus->GetExtendedArea(extended);
    bottomFrame = ribbonStatus->m_bBottomFrame;
  } else {
    // The cast relies on FillStyledBar passing in only the two status bar classes; a new caller
    // must keep to that.
    hasExtended = static_cast<CDovoStatusBar&>(bar).GetExtendedArea(extended);
  }
  const CSize border = StatusBarFrameBorders(bar);
  const UINT frame = look.IsWindowActive(bar.GetParent()) ? 0 : 1;
  // The skins reach over the frame's border, which the strip of the frame continues.
  const int bottom = bottomFrame ? 0 : border.cy;
  // With an extended area the main skin stops where that area starts, apart from the border added
  // below. For a left edge at 400 and a border of 8, it ends at 408.
  if (hasExtended) rect.right = extended.left;
  rect.InflateRect(border.cx, 0, border.cx, bottom);
  look.m_ctrlStatusBarBack.Draw(pDC, rect, frame);
  if (!hasExtended) return;
  // Widening by the skin's left corner makes the extended part overlap the main one, so it has to
  // be drawn second. With a corner of 4 and a left edge at 400 it starts at 396.
  extended.InflateRect(look.m_ctrlStatusBarBackExt.GetParams().m_rectCorners.left, 0, border.cx, bottom);
  look.m_ctrlStatusBarBackExt.Draw(pDC, extended, frame);
}

// The look's own fills; FALSE leaves the bar to the Office 2003 look.
BOOL FillStyledBar(CDovoVisualManager2007& look, CDC* pDC, CDovoBaseControlBar* pBar, const CRect& rect) {
  // This test comes first because a colour bar can also reach the popup menu branch, which would
  // give it the menu colour instead of the dialog's.
  if (IsDialogPicker(pBar)) {
    // Without a dialog brush nothing has been painted yet, so FALSE passes the bar on intact.
    if (look.m_brDlgBackground.GetSafeHandle() == nullptr) return FALSE;
    pDC->FillRect(rect, &look.m_brDlgBackground);
  } else if (auto* menuBar = dynamic_cast<CDovoMenuBar*>(pBar)) {
    FillMenuBar(look, pDC, *menuBar, rect);
  } else if (auto* popupBar = dynamic_cast<CDovoPopupMenuBar*>(pBar)) {
    FillPopupMenuBar(look, pDC, *popupBar, rect);
  } else if (Is<CDovoStatusBar>(pBar) || Is<CDovoRibbonStatusBar>(pBar)) {
    FillStatusBar(look, pDC, *pBar, rect);
  } else if (Is<CDovoOutlookBarToolBar>(pBar)) {
    if (SkinHasImage(look.m_ctrlOutlookWndBar)) {
      look.m_ctrlOutlookWndBar.Draw(pDC, rect, 0);
    } else {
      CDovoDrawManager(*pDC).FillGradient(rect, look.m_clrToolBarGradientDark, look.m_clrToolBarGradientLight, TRUE);
    }
  } else if (Is<CDovoToolBoxPage>(pBar) || Is<CDovoToolBox>(pBar) || Is<CDovoToolBoxEx>(pBar)) {
    CDovoDrawManager(*pDC).FillGradient(rect, look.m_clrToolBarGradientLight, look.m_clrToolBarGradientDark, FALSE);
  } else {
    return FALSE;
  }
  return TRUE;
}

}  // namespace

void CDovoVisualManager2007::OnFillBarBackground(CDC* pDC, CDovoBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                                                 BOOL bNCArea) {
  if (pBar == nullptr) {
    CDovoVisualManager2003::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
    return;
  }
  // This runs before CanDrawImage is asked, so it also takes effect when the skins cannot be
  // drawn.
  if (FillGlassOrRebarBackground(pDC, pBar, rectClient)) return;
  const BOOL styled = CanDrawImage() && !IsClassicDialogBar(pBar) && !Is<CDovoCalendarBar>(pBar);
  // FillStyledBar runs only for a styled bar, so either it or the Office 2003 look paints, never
  // both.
  if (!styled || !FillStyledBar(*this, pDC, pBar, rectClient)) {
    CDovoVisualManager2003::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
  }
}
