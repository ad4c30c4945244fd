#include "app/shell/WizardPageBanner.h"

#include "app/shell/ProgramWebPage.h"

namespace {

bool IsOnLink(int x, int y) { return x > 500 && x < 750 && y < 70; }

}  // namespace

void WizardPageBanner::Paint(CDC& dc) const {
  CBitmap banner;
  if (!banner.LoadBitmap(m_bitmapId)) return;
  BITMAP size = {};
  banner.GetBitmap(&size);
  CDC source;
  source.CreateCompatibleDC(&dc);
  CBitmap* previous = source.SelectObject(&banner);
  dc.BitBlt(2, 0, size.bmWidth, size.bmHeight, &source, 0, 0, SRCCOPY);
  source.SelectObject(previous);
}

void WizardPageBanner::OnMouseMove(CPoint point) {
  m_lastMouseX = point.x;
  if (IsOnLink(point.x, point.y)) ::SetCursor(::LoadCursor(nullptr, IDC_HAND));
}

void WizardPageBanner::OnLButtonDown(CPoint point) const {
  if (IsOnLink(m_lastMouseX, point.y)) OpenProgramWebPage();
}
