/*
 * Paints the bar backgrounds of the program's look. Bars the program singles out, and a null bar,
 * go to the base look; the rest get the banner, whose place GetBannerRect works out from the bar's
 * client rectangle.
 */
#include "app/shell/CBroviDOVOVisualManager2007.h"

#include "app/shell/DrawToolBarBanner.h"
#include "app/shell/ShellBars.h"
#include "resources/app/ShellResourceIds.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

IMPLEMENT_DYNCREATE(CBroviDOVOVisualManager2007, CDovoVisualManager2007)

namespace {

constexpr COLORREF kToolBarFill = RGB(238, 238, 244);

}  // namespace

CRect CBroviDOVOVisualManager2007::GetBannerRect(const CRect& barClient) {
  // The image is loaded just to read its size. A 300 x 50 image in a 1000 x 60 client gives left
  // 700 and top 11, so its last row falls one pixel below the client.
  CBitmap banner;
  banner.LoadBitmap(IDB_TOOLBAR_BANNER);
  BITMAP info = {};
  if (banner.GetSafeHandle() == nullptr || banner.GetBitmap(&info) == 0) return CRect();
  const CPoint topLeft(barClient.right - info.bmWidth, barClient.bottom - info.bmHeight + 1);
  return CRect(topLeft, CSize(info.bmWidth, info.bmHeight));
}

void CBroviDOVOVisualManager2007::OnFillBarBackground(CDC* pDC, CDovoBaseControlBar* pBar, CRect rectClient,
                                                      CRect rectClip, BOOL bNCArea) {
  if (pBar == nullptr || pBar == ShellMenuBar || pBar == ShellStatusBar || pBar == ShellListToolBar) {
    CDovoVisualManager2007::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
    return;
  }
  CRect area;
  // The banner is placed by the bar's whole client area, not by the rectangle passed in, which the
  // fill uses.
  pBar->GetClientRect(&area);
  if (pBar == ShellToolBar) pDC->FillSolidRect(rectClient, kToolBarFill);
  DrawToolBarBanner(pDC, area);
}
