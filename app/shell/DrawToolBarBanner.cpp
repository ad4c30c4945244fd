/*
 * Paints a bar's background from two pictures: the banner at its right end and a strip stretched
 * over the rest. Both are loaded before anything is drawn, so a failed load leaves the bar
 * untouched. The banner's height sets the height of every copy, and later copies cover earlier
 * ones.
 */
#include "app/shell/DrawToolBarBanner.h"

#include "app/shell/LookPictureId.h"
#include "resources/app/ShellResourceIds.h"

namespace {

// The strip's copy on the left reaches this far.
constexpr int kLeftStripWidth = 217;

CSize BitmapSize(CBitmap& bitmap) {
  BITMAP info = {};
  if (bitmap.GetSafeHandle() == nullptr || bitmap.GetBitmap(&info) == 0) return CSize(0, 0);
  return CSize(info.bmWidth, info.bmHeight);
}

// A memory DC showing the bitmap for as long as it lives.
class SelectedBitmap {
 public:
  // The bitmap must outlive this object, whose destructor takes it out of the DC again; the
  // function below therefore declares its bitmaps first.
  SelectedBitmap(CDC* target, CBitmap& bitmap) {
    m_dc.CreateCompatibleDC(target);
    m_previous = m_dc.SelectObject(&bitmap);
  }
  ~SelectedBitmap() { m_dc.SelectObject(m_previous); }
  SelectedBitmap(const SelectedBitmap&) = delete;
  SelectedBitmap& operator=(const SelectedBitmap&) = delete;
  CDC& dc() { return m_dc; }

 private:
  CDC m_dc;
  CBitmap* m_previous = nullptr;
};

}  // namespace

void DrawToolBarBanner(CDC* pDC, const CRect& area) {
  CBitmap banner;
  CBitmap strip;
  if (!banner.LoadBitmap(LookPictureId(IDB_TOOLBAR_BANNER)) ||
      !strip.LoadBitmap(LookPictureId(IDB_TOOLBAR_BANNER_STRIP))) {
    return;
  }
  const CSize bannerSize = BitmapSize(banner);
  const CSize stripSize = BitmapSize(strip);
  SelectedBitmap bannerDc(pDC, banner);
  SelectedBitmap stripDc(pDC, strip);
  const int top = area.bottom - bannerSize.cy;
  pDC->BitBlt(area.right - bannerSize.cx, top + 1, bannerSize.cx, bannerSize.cy, &bannerDc.dc(), 0, 0, SRCCOPY);
  pDC->StretchBlt(0, top, area.right - bannerSize.cx, bannerSize.cy, &stripDc.dc(), 0, 0, stripSize.cx, bannerSize.cy,
                  SRCCOPY);
  // A banner 300 wide in a bar 400 wide starts at x 100, and this second copy of the strip then
  // covers x 0 to 216, the banner's left part included. A bar narrower than the banner gets the
  // strip across its whole width instead.
  if (area.right >= bannerSize.cx) {
    pDC->StretchBlt(0, top + 1, kLeftStripWidth, bannerSize.cy, &stripDc.dc(), 0, 0, stripSize.cx, bannerSize.cy,
                    SRCCOPY);
  } else {
    pDC->StretchBlt(0, top, area.right, bannerSize.cy, &stripDc.dc(), 0, 0, stripSize.cx, bannerSize.cy, SRCCOPY);
  }
}
