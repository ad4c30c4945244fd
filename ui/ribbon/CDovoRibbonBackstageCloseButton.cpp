/*
 * Draws the close image in two parts while a clip rectangle is set: the shared image inside it and
 * a greyed copy to its right. OnDraw makes that copy through PrepareGreyImage on the first clipped
 * draw and keeps it in m_imageGrey for later ones. Without a clip rectangle the shared image is
 * drawn whole and the copy is not needed.
 */
#include "ui/ribbon/CDovoRibbonBackstageCloseButton.h"

#include <cstdlib>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"

IMPLEMENT_DYNCREATE(CDovoRibbonBackstageCloseButton, CDovoRibbonButton)

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGreyedWhite = RGB(157, 157, 157);
constexpr BYTE kHighlightedAlpha = 127;
constexpr BYTE kOpaque = 255;
constexpr int kCentred = 1;

// Turns white into grey in a 32-bit premultiplied bitmap, keeping each
// pixel's alpha: a white pixel of alpha a holds a in each colour.
BOOL GreyWhitePixels(HBITMAP bitmap) {
  DIBSECTION dib = {};
  // GetObject fills a whole DIBSECTION only for a bitmap with directly reachable bits; for others
  // the caller falls back to MapTo3dColors.
  if (::GetObject(bitmap, sizeof(dib), &dib) != sizeof(dib) || dib.dsBm.bmBits == nullptr ||
      dib.dsBm.bmBitsPixel != 32) {
    return FALSE;
  }
  ::GdiFlush();
  auto* pixels = static_cast<RGBQUAD*>(dib.dsBm.bmBits);
  const size_t count = static_cast<size_t>(dib.dsBm.bmWidth) * static_cast<size_t>(std::abs(dib.dsBm.bmHeight));
  for (size_t index = 0; index < count; ++index) {
    RGBQUAD& pixel = pixels[index];
    const BYTE alpha = pixel.rgbReserved;
    if (alpha == 0 || pixel.rgbRed != alpha || pixel.rgbGreen != alpha || pixel.rgbBlue != alpha) continue;
    // The grey is premultiplied as well: alpha 128 gives 157 * 128 / 255 = 78.
    const BYTE grey = static_cast<BYTE>(GetRValue(kGreyedWhite) * alpha / 255);
    pixel.rgbRed = pixel.rgbGreen = pixel.rgbBlue = grey;
  }
  return TRUE;
}

}  // namespace

void CDovoRibbonBackstageCloseButton::OnDraw(CDC* pDC) {
  if (m_rect.IsRectEmpty() || m_pImage == nullptr) return;
  if (dovoGlobalData.IsHighContrast()) pDC->FillRect(m_rect, &dovoGlobalData.m_brushDarkShadow);
  const BOOL clipped = !m_rectClip.IsRectEmpty();
  CRgn clip;
  if (clipped) {
    clip.CreateRectRgnIndirect(m_rectClip);
    pDC->SelectClipRgn(&clip);
  }
  DrawImage(*pDC, *m_pImage);
  if (!clipped) return;
  CRect rest = m_rect;
  // With the button at 0 to 40 and a clip ending at 15, the grey part covers 15 to 40.
  rest.left = m_rectClip.right;
  CRgn restClip;
  restClip.CreateRectRgnIndirect(rest);
  pDC->SelectClipRgn(&restClip);
  if (m_imageGrey.GetCount() == 0) PrepareGreyImage();
  DrawImage(*pDC, m_imageGrey);
  pDC->SelectClipRgn(nullptr);
}

void CDovoRibbonBackstageCloseButton::DrawImage(CDC& dc, CDovoToolBarImages& image) {
  image.DrawEx(&dc, m_rect, 0, kCentred, kCentred, CRect(0, 0, 0, 0), IsHighlighted() ? kHighlightedAlpha : kOpaque);
}

// On a light background a white image would glare.
void CDovoRibbonBackstageCloseButton::PrepareGreyImage() {
  m_imageGrey.Clear();
  if (m_pImage == nullptr || !m_pImage->CopyTo(m_imageGrey)) return;
  if (!CDovoVisualManager::GetInstance()->IsLightBackground()) return;
  if (!GreyWhitePixels(m_imageGrey.GetImageWell())) m_imageGrey.MapTo3dColors(FALSE, kWhite, kGreyedWhite);
}
