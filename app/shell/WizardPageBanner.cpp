/*
 * Draws a page's banner and makes part of it act as a link. The picture is loaded anew at each
 * paint, and the pointer shape and the click share one hit test, so they agree on where the link
 * is.
 */
#include "app/shell/WizardPageBanner.h"

#include "app/shell/BannerLinkPoint.h"
#include "app/shell/LookPictureId.h"
#include "app/shell/ProgramWebPage.h"

void WizardPageBanner::Paint(CDC& dc) const {
  CBitmap banner;
  if (!banner.LoadBitmap(LookPictureId(m_bitmapId))) return;
  BITMAP size = {};
  banner.GetBitmap(&size);
  CDC source;
  source.CreateCompatibleDC(&dc);
  CBitmap* previous = source.SelectObject(&banner);
  dc.BitBlt(2, 0, size.bmWidth, size.bmHeight, &source, 0, 0, SRCCOPY);
  // A bitmap cannot be deleted while selected into a device context, so the former one goes back
  // first.
  source.SelectObject(previous);
}

void WizardPageBanner::OnMouseMove(CPoint point) const {
  if (IsBannerLinkPoint(point)) ::SetCursor(::LoadCursor(nullptr, IDC_HAND));
}

void WizardPageBanner::OnLButtonDown(CPoint point) const {
  if (IsBannerLinkPoint(point)) OpenProgramWebPage();
}
